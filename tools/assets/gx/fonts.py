"""Bitmap fonts rendered from DejaVu Sans Bold (fonts-dejavu-core), plus the star symbol fonts.

Every glyph frame is exactly design-size tall, bottom-aligned on a shared baseline, with its side
bearings inside its width (the game draws glyphs edge to edge). Fills are light with a dark outline
so the red and green tints of the game still read.
"""

from PIL import Image, ImageDraw, ImageFont

from .core import FONT_SANS, OUTLINE, render_many, svg_doc, write_atlas, write_json

DARK = (0x2A, 0x1C, 0x12, 255)
SHADOW = (0x14, 0x0C, 0x08, 170)
TOP = (0xFF, 0xFB, 0xEE)
BOTTOM = (0xFF, 0xE0, 0x8A)


def _gradient(w, h):
    img = Image.new("RGBA", (w, h))
    px = img.load()
    for y in range(h):
        t = y / max(1, h - 1)
        c = tuple(int(TOP[i] + (BOTTOM[i] - TOP[i]) * t) for i in range(3)) + (255,)
        for x in range(w):
            px[x, y] = c
    return img


def glyphs(chars, design, fixed_width=None, scale=0.86, stroke_ratio=0.075, shadow=0):
    """Renders each character into a design-tall frame; returns [(char, image)]. `shadow` drops
    a dark copy of the outlined glyph that many pixels down and to the right."""
    stroke = max(2, round(design * stroke_ratio))
    size = round(design * scale)
    font = ImageFont.truetype(FONT_SANS, size)
    ascent, descent = font.getmetrics()
    # baseline so the tallest glyph (with its outline) just fits the frame
    tallest = 0
    for ch in chars:
        if ch.strip():
            l, t, r, b = font.getbbox(ch, anchor="ls", stroke_width=stroke)
            tallest = max(tallest, -t)
    lowest = max((font.getbbox(ch, anchor="ls", stroke_width=stroke)[3] for ch in chars if ch.strip()),
                 default=0)
    baseline = design - max(1, lowest) - 1 - shadow
    if baseline - tallest < 0:
        baseline = tallest
    out = []
    for ch in chars:
        adv = font.getlength(ch)
        w = fixed_width or int(round(adv + 2 * stroke + design * 0.04))
        if not ch.strip():
            out.append((ch, Image.new("RGBA", (max(1, int(design * 0.3)), design))))
            continue
        l, t, r, b = font.getbbox(ch, anchor="ls", stroke_width=stroke)
        x = (w - (r - l)) / 2 - l
        outline = Image.new("RGBA", (w, design))
        if shadow:
            ImageDraw.Draw(outline).text((x + shadow, baseline + shadow), ch, font=font,
                                         anchor="ls", fill=SHADOW, stroke_width=stroke,
                                         stroke_fill=SHADOW)
        ImageDraw.Draw(outline).text((x, baseline), ch, font=font, anchor="ls", fill=DARK,
                                     stroke_width=stroke, stroke_fill=DARK)
        mask = Image.new("L", (w, design))
        ImageDraw.Draw(mask).text((x, baseline), ch, font=font, anchor="ls", fill=255)
        fill = _gradient(w, design)
        outline.paste(fill, (0, 0), mask)
        out.append((ch, outline))
    return out


def star_svg(size, earned):
    s = size / 60.0
    import math

    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = 27 if k % 2 == 0 else 12.5
        pts.append((30 + r * math.cos(a), 32 + r * math.sin(a)))
    d = "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in pts) + " Z"
    if earned:
        body = (
            f'<path d="{d}" fill="#ffc629" stroke="{OUTLINE}" stroke-width="3.2" stroke-linejoin="round"/>'
            '<path d="M30,12 L24,28 L12,29 Z" fill="#fff2a8"/>'
            '<circle cx="22" cy="24" r="2.4" fill="#ffffff"/>'
        )
    else:
        body = (
            f'<path d="{d}" fill="#5a4a3a" fill-opacity="0.45" stroke="#8a7a6a" stroke-width="3" '
            'stroke-linejoin="round"/>'
        )
    return svg_doc(size, size, f'<g transform="scale({s:.4f})">{body}</g>', (0, 0, size, size))


DIGITS = "0123456789"
TITLE = DIGITS + "ABCDEFGHIJKLMNOPQRSTUVWXYZ -.!?"


def build():
    # counter: digits and separators, also used as DEFAULT_60 for the countdown
    write_atlas("fonts/counter-p60", glyphs(DIGITS + ":/,+-. ", 60), trim=False, gutter=1)
    # The maze's floating numbers are drawn small over any wall or sand: a heavy outline and a
    # drop shadow keep them readable there.
    score = dict(scale=0.82, stroke_ratio=0.11, shadow=3)
    write_atlas("fonts/score-p60", glyphs(DIGITS, 60, fixed_width=50, **score)
                + glyphs(",", 60, **score), trim=False, gutter=1)
    write_atlas("fonts/title-p60", glyphs(TITLE, 60, scale=0.8), trim=False, gutter=1)
    for size in (60, 135):
        on, off = render_many([star_svg(size, True), star_svg(size, False)])
        write_atlas(f"fonts/symbols-p{size}", [("1", on), ("0", off)], trim=False, gutter=1)
    write_json("fonts/fonts.json", {
        "default": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "laCartoonerie": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
        "SF Slapstick Comic": "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    })
