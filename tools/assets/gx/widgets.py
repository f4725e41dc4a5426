"""Shared UI drawing: rounded button plates, lettering that fits, panels, arrows, and the picture
registry that becomes assets/data/pictures.json."""

from PIL import ImageFont

from .core import (FONT_SANS, OUTLINE, g, mix, poly, rect, render_many, render_svg, save_jpg,
                   save_png, svg_doc, text)

REGISTRY = {}

PLATES = {
    # fill, shade, highlight
    "orange": ("#ff9f43", "#d9731c", "#ffd08a"),
    "green": ("#5cc46a", "#3a9a48", "#a8ecae"),
    "blue": ("#4f8fe0", "#3465b0", "#9cc4f5"),
    "red": ("#e8545f", "#b8343e", "#ffa3aa"),
    "purple": ("#9a6ad8", "#7448b0", "#cdb0f3"),
    "stone": ("#a89a8a", "#7d6f61", "#d6cbbf"),
    "gold": ("#ffcf3d", "#d9a21c", "#fff0a8"),
}

_font_cache = {}


def fit_size(label, max_w, max_h, weight_font=FONT_SANS):
    """Largest lettering size (SVG px) whose width fits max_w and height max_h."""
    size = max_h
    while size > 6:
        key = (weight_font, int(size))
        if key not in _font_cache:
            _font_cache[key] = ImageFont.truetype(weight_font, int(size))
        if _font_cache[key].getlength(label) * 1.04 <= max_w:
            break
        size -= 1
    return size


def lettering(cx, cy, label, max_w, max_h, fill="#fff8e6", stroke=OUTLINE):
    size = fit_size(label, max_w, max_h)
    return text(cx, cy + size * 0.36, label, size, fill=fill, stroke=stroke, sw=size * 0.18)


def plate(w, h, colour="orange", pressed=False, radius=None, sw=None):
    """A rounded plate with a darker lip below, a highlight band and a dark outline; pressed
    sinks it onto its lip and darkens it."""
    fill, shade, hi = PLATES[colour]
    if pressed:
        fill, hi = mix(fill, shade, 0.45), mix(hi, shade, 0.4)
    sw = sw or max(3, h * 0.05)
    r = radius if radius is not None else min(h * 0.32, w * 0.5)
    lip = h * 0.08
    m = sw / 2 + 1
    top = m + (lip if pressed else 0)
    bh = h - 2 * m - lip
    out = ""
    if not pressed:
        out += rect(m, m + lip, w - 2 * m, bh, shade, rx=r, sw=sw)
    out += rect(m, top, w - 2 * m, bh, fill, rx=r, sw=sw)
    out += rect(m + sw * 1.5, top + sw * 1.2, w - 2 * m - sw * 3, bh * 0.34, hi, rx=min(r, bh * 0.17),
                sw=0, extra='opacity="0.75"')
    return out, top + bh / 2


def button_svg(w, h, label=None, colour="orange", pressed=False, icon=None, radius=None):
    body, cy = plate(w, h, colour, pressed, radius)
    if icon:
        body += icon(w, h, cy)
    if label:
        body += lettering(w / 2, cy, label, w - h * 0.5, h * 0.42)
    return svg_doc(w, h, body)


def arrow_shape(cx, cy, size, direction, fill="#fff8e6"):
    """A chunky arrow pointing right, rotated for the other directions."""
    s = size
    pts = [(-0.45, -0.18), (0.05, -0.18), (0.05, -0.45), (0.5, 0), (0.05, 0.45), (0.05, 0.18),
           (-0.45, 0.18)]
    ang = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    shape = poly([(cx + x * s, cy + y * s) for x, y in pts], fill, sw=max(3, s * 0.08))
    return g(shape, f"rotate({ang} {cx} {cy})")


def register(name, rel, density):
    REGISTRY[name] = {"file": rel, "density": density}


def picture(name, rel, svg, density=2):
    """Renders one SVG picture to rel (a path under assets/) and registers it under name."""
    img = render_svg(svg)
    save_png(img, rel)
    register(name, rel, density)
    return img


def pictures(items, density=2):
    """items: [(name, rel, svg)] rendered in parallel."""
    imgs = render_many([s for _, _, s in items])
    for (name, rel, _), img in zip(items, imgs):
        if rel.endswith(".jpg"):
            save_jpg(img, rel, 85)
        else:
            save_png(img, rel)
        if name:
            register(name, rel, density)
    return imgs


def panel(w, h, fill="#fff4dc", border="#d98c4a", r=40, sw=6):
    return (rect(sw, sw + 8, w - 2 * sw, h - 2 * sw - 8, "#000000", rx=r, sw=0, extra='opacity="0.25"')
            + rect(sw, sw, w - 2 * sw, h - 2 * sw - 8, border, rx=r, sw=sw)
            + rect(sw * 3, sw * 3, w - 6 * sw, h - 6 * sw - 8, fill, rx=r * 0.7, sw=sw * 0.6))
