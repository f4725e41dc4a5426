"""UI atlases: main menu, level complete, level-failed splash, lava bubble, dog idle and tail, popup
buttons (assets/atlases/ui/...)."""

import math
import random

from . import chars
from .core import (OUTLINE, circle, ellipse, g, mix, path, poly, rect, render_many, svg_doc, text,
                   write_atlas, anim_frames)
from .widgets import button_svg, lettering


def logo(word, w, h, colours, tilt=6):
    """A chunky, playful logotype: each letter its own colour and tilt, fat outline, soft shadow."""
    n = len(word)
    size = h * 0.78
    step = w / (n + 0.3)
    out = ""
    for k, ch in enumerate(word):
        x = step * (k + 0.65)
        y = h * 0.74 + (6 if k % 2 else -6) * h / 260
        a = tilt * (1 if k % 2 else -1)
        col = colours[k % len(colours)]
        depth = "".join(text(x + d * 0.7, y + d, ch, size, fill=OUTLINE, stroke=OUTLINE,
                             sw=size * 0.22) for d in range(2, int(size * 0.09), 2))
        out += g(text(x + 8, y + size * 0.12, ch, size, fill="#000000", stroke="#000000",
                      sw=size * 0.22, extra='opacity="0.25"')
                 + depth
                 + text(x, y, ch, size, fill=mix(col, "#000000", 0.25), sw=size * 0.22)
                 + f'<clipPath id="lc{k}"><rect x="0" y="0" width="{w}" height="{y - size * 0.3:.1f}"/></clipPath>'
                 + text(x, y, ch, size, fill=col, sw=0)
                 + text(x, y, ch, size, fill=mix(col, "#ffffff", 0.45), sw=0,
                        extra=f'clip-path="url(#lc{k})"'),
                 f"rotate({a} {x:.1f} {y - size * 0.3:.1f})")
    return svg_doc(w, h, out)


MENU = [("play", "Play", "green"), ("help", "How to play", "blue"), ("settings", "Settings", "blue"),
        ("moregames", "More games", "orange"), ("buyfull", "Ad-free", "purple"),
        ("reward", "Reward", "gold"), ("book", "Book", "orange"), ("story", "Story", "red")]


def build_mainmenu():
    names, svgs = [], []
    for key, label, col in MENU:
        for state, pressed in (("up", False), ("down", True)):
            names.append(f"{key}_{state}")
            svgs.append(button_svg(300, 120, label, col, pressed))
    names.append("logo_text")
    svgs.append(logo("Gorvix", 900, 260, ["#ff9f43", "#ffd24a", "#4cd97b", "#3ed6e0", "#a55eea",
                                          "#ff6fb5"]))
    names.append("vantry_text")
    svgs.append(svg_doc(600, 120, lettering(300, 60, "Vantry", 560, 96, fill="#ffd24a")))
    write_atlas("atlases/ui/mainmenu", list(zip(names, render_many(svgs))), trim=True, gutter=2)


def ribbon(w, h, label, col="#e84a5f"):
    body = (poly([(0, h * 0.3), (w * 0.12, h * 0.3), (w * 0.12, h * 0.9), (0, h * 0.9), (w * 0.05, h * 0.6)],
                 mix(col, "#000000", 0.25), sw=4)
            + poly([(w, h * 0.3), (w * 0.88, h * 0.3), (w * 0.88, h * 0.9), (w, h * 0.9), (w * 0.95, h * 0.6)],
                   mix(col, "#000000", 0.25), sw=4)
            + rect(w * 0.08, h * 0.12, w * 0.84, h * 0.66, col, rx=10, sw=5)
            + lettering(w / 2, h * 0.45, label, w * 0.74, h * 0.42))
    return svg_doc(w, h, body)


def build_levelcomplete():
    items = [
        ("very_smart0000", svg_doc(640, 130, lettering(320, 65, "Very smart!", 620, 100, fill="#8fe0ff"))),
        ("truly_brainy0000", svg_doc(640, 130, lettering(320, 65, "Truly brainy!", 620, 100, fill="#a8ecae"))),
        ("wow_genius0000", svg_doc(640, 130, lettering(320, 65, "Wow, genius!", 620, 100, fill="#ffd24a"))),
        ("new_highscore0000", ribbon(640, 150, "New high score!")),
        ("label_level", svg_doc(240, 70, lettering(120, 35, "Level", 230, 56))),
        ("label_time", svg_doc(240, 70, lettering(120, 35, "Time", 230, 56))),
        ("label_total", svg_doc(240, 70, lettering(120, 35, "Total", 230, 56))),
    ]
    imgs = render_many([s for _, s in items])
    write_atlas("atlases/ui/levelcomplete", [(n, im) for (n, _), im in zip(items, imgs)], trim=True,
                gutter=2)


def fail_splash(i, n=8):
    """A lava splash bursting behind the dog with "Oops!" (800 x 500 px)."""
    t = i / (n - 1)
    rnd = random.Random(9)
    cx, cy = 400, 300
    out = ""
    grow = min(1.0, t * 1.6)
    pts = []
    for k in range(18):
        a = 2 * math.pi * k / 18
        r = (80 + 150 * grow) * (1.0 if k % 2 == 0 else 0.7) * rnd.uniform(0.85, 1.1)
        pts.append((cx + r * 1.4 * math.cos(a), cy + r * 0.85 * math.sin(a)))
    out += poly(pts, "#ff8c1a", sw=7, extra=f'opacity="{1 - 0.3 * t:.2f}"')
    out += poly([(cx + (x - cx) * 0.6, cy + (y - cy) * 0.6) for x, y in pts], "#ffd24a", sw=0)
    for k in range(12):
        a = 2 * math.pi * (k + 0.3) / 12
        d = 120 + 230 * t
        x = cx + d * 1.3 * math.cos(a)
        y = cy + d * 0.7 * math.sin(a) + 120 * t * t
        out += circle(x, y, 16 * (1 - 0.5 * t) + 4, "#ff7a1a", sw=4)
    if t > 0.3:
        s = min(1.0, (t - 0.3) / 0.4)
        sc = 0.6 + 0.5 * s - 0.1 * max(0, s - 0.8)
        out += g(text(cx, cy + 50, "Oops!", 150, fill="#fff4dc", sw=24),
                 f"translate({cx} {cy}) scale({sc:.3f}) translate({-cx} {-cy})")
    return svg_doc(800, 500, out)


def build_levelfail():
    imgs = render_many([fail_splash(i) for i in range(8)])
    write_atlas("atlases/ui/levelfail_splash", anim_frames("splash", imgs, [3] * 8), trim=False,
                gutter=1)


def lava_bubble(i, n=48):
    """Frame 0 a faint speck; the bubble swells, bursts into drops and is gone (bottom-centred)."""
    out = ""
    if i == 0:
        out = circle(80, 154, 3, "#ffd24a", sw=0, extra='opacity="0.5"')
    elif i < 36:
        t = i / 35
        r = 8 + 52 * t
        out = (circle(80, 158 - r, r, "#ff8c1a", sw=4, extra='fill-opacity="0.85"')
               + ellipse(80 - r * 0.35, 158 - r * 1.4, r * 0.3, r * 0.18, "#fff2a8", sw=0)
               + circle(80, 158 - r, r * 0.7, "#ffb03a", sw=0, extra='opacity="0.5"'))
    else:
        t = (i - 36) / 11
        for k in range(8):
            a = math.pi + math.pi * k / 7
            d = 40 + 60 * t
            out += circle(80 + d * math.cos(a), 100 + d * math.sin(a) + 80 * t * t, 7 * (1 - t) + 1,
                          "#ffb03a", sw=2.5, extra=f'opacity="{1 - t:.2f}"')
        out += ellipse(80, 150, 50 * (1 - t) + 5, 8 * (1 - t) + 1, "#ffd24a", sw=0,
                       extra=f'opacity="{1 - t:.2f}"')
    return svg_doc(160, 160, out)


def build_bubble():
    imgs = render_many([lava_bubble(i) for i in range(48)])
    write_atlas("atlases/ui/lava_bubble", anim_frames("bubble", imgs), trim=False, gutter=1)


def build_dog():
    n = 24
    bodies = []
    tails = []
    for i in range(n):
        t = i / n
        wag = 22 * math.sin(2 * math.pi * 2 * t)
        blink = {16: 0.5, 17: 1, 18: 0.5}.get(i, 0)
        bodies.append(svg_doc(300, 300, chars.dog_sitting(blink, wag, breath=math.sin(2 * math.pi * t)),
                              (0, 0, 128, 128)))
        tails.append(svg_doc(300, 300, chars.dog_tail(wag), (0, 0, 128, 128)))
    write_atlas("atlases/ui/dog_idle", anim_frames("dog_idle", render_many(bodies), [2] * n),
                trim=False, gutter=1)
    write_atlas("atlases/ui/dog_tail", anim_frames("dog_tail", render_many(tails), [2] * n),
                trim=True, gutter=1)


def stars_row():
    out = ""
    for k, (x, y, s) in enumerate(((150, 110, 0.8), (300, 95, 1.0), (450, 110, 0.8))):
        pts = []
        for j in range(10):
            a = -math.pi / 2 + j * math.pi / 5
            r = (80 if j % 2 == 0 else 36) * s
            pts.append((x + r * math.cos(a), y + r * math.sin(a)))
        out += poly(pts, "#ffc629", sw=6) + circle(x - 20 * s, y - 24 * s, 8 * s, "#fff2a8", sw=0)
    for x, y in ((60, 40), (540, 50), (230, 180), (380, 175), (560, 170)):
        out += path(f"M{x},{y - 14} L{x + 4},{y} L{x},{y + 14} L{x - 4},{y} Z M{x - 14},{y} L{x},{y - 4} "
                    f"L{x + 14},{y} L{x},{y + 4} Z", "#ffffff", sw=0)
    return svg_doc(600, 200, out)


def build_popup_buttons():
    items = []
    for key, label, col in (("buy", "Buy", "green"), ("nothanks", "No thanks", "stone"),
                            ("ratenow", "Rate now", "green"), ("remindme", "Remind me later", "blue")):
        for state, pressed in (("up", False), ("down", True)):
            items.append((f"{key}_{state}", button_svg(440, 140, label, col, pressed)))
    items.append(("stars", stars_row()))
    imgs = render_many([s for _, s in items])
    write_atlas("atlases/ui/popups_buttons", [(n, im) for (n, _), im in zip(items, imgs)], trim=True,
                gutter=2)


def build():
    build_mainmenu()
    build_levelcomplete()
    build_levelfail()
    build_bubble()
    build_dog()
    build_popup_buttons()
