"""Buttons, HUD pictures and HUD atlas (assets/images/buttons, assets/images/hud, atlases/ui/hud)."""

import math

from .core import (circle, ellipse, lin_grad, mix, path, poly, rect, render_many, svg_doc, text,
                   write_atlas)
from .widgets import arrow_shape, button_svg, lettering, pictures, plate

# name stem, nominal w, h, label, colour, scale (2 = authored at twice the nominal size)
LABELLED = [
    ("ButtonSettings_{}_pause", 250, 77, "Settings", "blue", 2),
    ("ButtonResume_{}", 250, 77, "Resume", "green", 2),
    ("ButtonLevels_{}", 250, 77, "Levels", "orange", 2),
    ("ButtonMainMenu_{}", 288, 78, "Main Menu", "orange", 2),
    ("ButtonAdFree_{}", 288, 78, "Ad-free", "purple", 2),
    ("ButtonAdFree_{}_square", 225, 109, "Ad-free", "purple", 2),
    ("SaveSettings_{}", 430, 117, "Save", "green", 2),
    ("TryAgainHq_{}", 698, 200, "Try again", "green", 1),
    ("LevelHq_{}", 399, 147, "Levels", "orange", 1),
    ("NextHq_{}", 400, 147, "Next", "green", 1),
    ("ReplayHq_{}", 393, 147, "Replay", "blue", 1),
    ("ButtonFxOn_{}", 340, 87, "Sound FX: On", "green", 2),
    ("ButtonFxOff_{}", 340, 87, "Sound FX: Off", "stone", 2),
    ("ButtonMusicOn_{}", 340, 87, "Music: On", "green", 2),
    ("ButtonMusicOff_{}", 340, 87, "Music: Off", "stone", 2),
    ("ButtonCredits_{}", 340, 87, "Credits", "blue", 2),
]


def _icon_arrow(direction, size_k=0.62):
    return lambda w, h, cy: arrow_shape(w / 2, cy, min(w, h) * size_k, direction)


def _icon_back(w, h, cy):
    return arrow_shape(h * 0.5, cy, h * 0.55, "left") + lettering(w * 0.6, cy, "Back", w * 0.55,
                                                                   h * 0.4)


def _icon_reset(w, h, cy):
    r = min(w, h) * 0.24
    cx = w / 2
    a0, a1 = math.radians(-60), math.radians(220)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    arc = f"M{x0:.1f},{y0:.1f} A{r:.1f},{r:.1f} 0 1 1 {x1:.1f},{y1:.1f}"
    sw = min(w, h) * 0.09
    head = poly([(x0 - sw * 1.2, y0 - sw * 0.6), (x0 + sw * 1.6, y0 - sw * 1.4),
                 (x0 + sw * 0.6, y0 + sw * 1.6)], "#fff8e6", sw=sw * 0.45)
    return (path(arc, "none", sw=sw + 6) + path(arc, "none", stroke="#fff8e6", sw=sw) + head)


def _icon_pause(w, h, cy):
    bw, bh = w * 0.14, h * 0.42
    return (rect(w / 2 - bw * 1.5, cy - bh / 2, bw, bh, "#fff8e6", rx=bw * 0.3, sw=3)
            + rect(w / 2 + bw * 0.5, cy - bh / 2, bw, bh, "#fff8e6", rx=bw * 0.3, sw=3))


def _icon_hint(w, h, cy):
    s = min(w, h) / 116
    bulb = (
        circle(w / 2, cy - 8 * s, 26 * s, "#ffe066", sw=4)
        + rect(w / 2 - 12 * s, cy + 12 * s, 24 * s, 16 * s, "#c9c2b8", rx=4 * s, sw=3.5)
        + path(f"M{w / 2 - 10 * s},{cy + 18 * s} h{20 * s} M{w / 2 - 10 * s},{cy + 23 * s} h{20 * s}",
               "none", sw=2)
        + ellipse(w / 2 - 9 * s, cy - 18 * s, 7 * s, 5 * s, "#ffffff", sw=0)
    )
    return bulb + text(w / 2, cy + 1 * s, "?", 30 * s, fill="#d9731c", stroke="#fff8e6", sw=0)


def _icon_close(w, h, cy):
    s = min(w, h) * 0.18
    cx = w / 2
    d = f"M{cx - s},{cy - s} L{cx + s},{cy + s} M{cx + s},{cy - s} L{cx - s},{cy + s}"
    return path(d, "none", sw=s * 0.7 + 6) + path(d, "none", stroke="#fff8e6", sw=s * 0.7)


def _icon_controls(w, h, cy):
    x = h * 0.55
    s = h * 0.16
    pad = (rect(x - s * 1.6, cy - s * 0.5, s * 3.2, s, "#fff8e6", rx=s * 0.3, sw=3)
           + rect(x - s * 0.5, cy - s * 1.6, s, s * 3.2, "#fff8e6", rx=s * 0.3, sw=3))
    return pad + lettering(w * 0.58, cy, "Controls", w * 0.6, h * 0.42)


def round_button(w, h, colour, pressed, icon):
    """A round button (close, pause, replay) drawn as a plate with full radius."""
    return button_svg(w, h, None, colour, pressed, icon, radius=min(w, h) * 0.48)


def build_buttons():
    items = []
    for stem, w, h, label, colour, sc in LABELLED:
        for state, pressed in (("up", False), ("down", True)):
            items.append((stem.format(state), f"images/buttons/{stem.format(state)}.png",
                          button_svg(w * sc, h * sc, label, colour, pressed), 2))
    for state, pressed in (("Up", False), ("Down", True)):
        items.append((f"ButtonControls_{state}", f"images/buttons/ButtonControls_{state}.png",
                      button_svg(680, 174, None, "blue", pressed, _icon_controls), 2))
    icons = [
        ("ButtonBack", 166, 66, "orange", _icon_back, None),
        ("ArrowNext", 63, 60, "orange", _icon_arrow("right"), None),
        ("ArrowPrevious", 63, 60, "orange", _icon_arrow("left"), None),
        ("ResetButton", 64, 59, "blue", _icon_reset, "round"),
        ("PauseButton", 64, 59, "blue", _icon_pause, "round"),
        ("Hint_", 62, 58, "gold", _icon_hint, "round"),
        ("ButtonClose", 90, 90, "red", _icon_close, "round"),
    ]
    for stem, w, h, colour, icon, shape in icons:
        for state, pressed in (("up", False), ("down", True)):
            name = f"{stem}{'' if stem.endswith('_') else '_'}{state}"
            if shape == "round":
                svg = round_button(w * 2, h * 2, colour, pressed, icon)
            else:
                svg = button_svg(w * 2, h * 2, None, colour, pressed, icon)
            items.append((name, f"images/buttons/{name}.png", svg, 2))
    # plain arrows, authored at 1x: a shape, no plate
    for d in ("Right", "Left", "Up", "Down"):
        body = arrow_shape(32, 32, 54, d.lower(), fill="#ffd24a")
        items.append((f"{d}Arrow_up", f"images/buttons/{d}Arrow_up.png", svg_doc(64, 64, body), 1))
    for density in (1, 2):
        pictures([(n, r, s) for n, r, s, d in items if d == density], density)


# ---------------------------------------------------------------- HUD


def pad_cross(size):
    """Controller1: a square pad cut by its diagonals into four triangles, an arrow in each."""
    s = size
    m = 6
    c = s / 2
    tri = {
        "up": [(m, m), (s - m, m), (c, c)],
        "right": [(s - m, m), (s - m, s - m), (c, c)],
        "down": [(m, s - m), (s - m, s - m), (c, c)],
        "left": [(m, m), (m, s - m), (c, c)],
    }
    pos = {"up": (c, s * 0.2), "right": (s * 0.8, c), "down": (c, s * 0.8), "left": (s * 0.2, c)}
    body = rect(m, m, s - 2 * m, s - 2 * m, "#34578f", rx=s * 0.08, sw=6)
    for k, (d, pts) in enumerate(tri.items()):
        body += poly(pts, "#4f79b8" if k % 2 else "#5a86c6", sw=4)
        body += arrow_shape(pos[d][0], pos[d][1], s * 0.2, d, fill="#fff8e6")
    return svg_doc(s, s, body)


def pad_halves(w, h, horizontal):
    m = 6
    body = ""
    if horizontal:
        body += rect(m, m, w / 2 - m, h - 2 * m, "#4f79b8", rx=h * 0.18, sw=6)
        body += rect(w / 2, m, w / 2 - m, h - 2 * m, "#5a86c6", rx=h * 0.18, sw=6)
        body += arrow_shape(w * 0.25, h / 2, h * 0.5, "left") + arrow_shape(w * 0.75, h / 2, h * 0.5,
                                                                           "right")
    else:
        body += rect(m, m, w - 2 * m, h / 2 - m, "#4f79b8", rx=w * 0.18, sw=6)
        body += rect(m, h / 2, w - 2 * m, h / 2 - m, "#5a86c6", rx=w * 0.18, sw=6)
        body += arrow_shape(w / 2, h * 0.25, w * 0.5, "up") + arrow_shape(w / 2, h * 0.75, w * 0.5,
                                                                         "down")
    return svg_doc(w, h, body)


def compass_star(size):
    s = size / 60
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = 27 if k % 2 == 0 else 12
        pts.append((30 * s + r * s * math.cos(a), 31 * s + r * s * math.sin(a)))
    return svg_doc(size, size, poly(pts, "#ffc629", sw=3.2 * s)
                   + poly([(30 * s, 9 * s), (24 * s, 27 * s), (11 * s, 28 * s)], "#fff2a8", sw=0))


def build_hud():
    items = []
    dot_in = circle(36, 36, 26, "#5a4a3a", stroke="#2a1c12", sw=5, extra='fill-opacity="0.55"')
    dot_on = circle(36, 36, 31, "#ff9f43", sw=5) + ellipse(28, 24, 14, 8, "#ffd08a", sw=0)
    items.append(("PagerDot_inactive", "images/hud/PagerDot_inactive.png", svg_doc(72, 72, dot_in), 2))
    items.append(("PagerDot_active", "images/hud/PagerDot_active.png", svg_doc(72, 72, dot_on), 2))
    badge, _ = plate(240, 80, "stone", radius=36)
    items.append(("ScoreBackground", "images/hud/ScoreBackground.png",
                  svg_doc(240, 80, badge.replace(mix("#a89a8a", "#7d6f61", 0), "#a89a8a")), 2))
    items.append(("Controller1", "images/hud/Controller1.png", pad_cross(400), 2))
    items.append(("SemicontrolH", "images/hud/SemicontrolH.png", pad_halves(480, 240, True), 2))
    items.append(("SemicontrolV", "images/hud/SemicontrolV.png", pad_halves(240, 480, False), 2))
    bar = (f"<defs>{lin_grad('ab', '#6b4a34', '#4a3324')}</defs>"
           + rect(0, 0, 1600, 112, "url(#ab)", sw=0)
           + rect(0, 0, 1600, 14, "#8a6446", sw=0)
           + rect(0, 104, 1600, 8, "#2a1c12", sw=0)
           + "".join(circle(40 + 80 * k, 60, 5, "#3a281c", sw=0) for k in range(20)))
    items.append(("ActionBarBackground", "images/hud/ActionBarBackground.png",
                  svg_doc(1600, 112, bar), 2))
    pictures([i[:3] for i in items], 2)
    # progress bar: 1x, three pictures of one size stacked
    w, h = 200, 26
    trough = rect(2, 2, w - 4, h - 4, "#3a2a22", rx=11, sw=0)
    fill = (f"<defs>{lin_grad('pf', '#ffd24a', '#ff8c1a')}</defs>"
            + rect(3, 3, w - 6, h - 6, "url(#pf)", rx=10, sw=0)
            + rect(8, 5, w - 16, 5, "#fff2a8", rx=2.5, sw=0, extra='opacity="0.8"'))
    border = rect(2, 2, w - 4, h - 4, "none", rx=11, sw=3.5)
    pictures([("ProgressBarBackground", "images/hud/ProgressBarBackground.png", svg_doc(w, h, trough)),
              ("ProgressBarFill", "images/hud/ProgressBarFill.png", svg_doc(w, h, fill)),
              ("ProgressBarBorder", "images/hud/ProgressBarBorder.png", svg_doc(w, h, border))], 1)
    star = render_many([compass_star(60)])[0]
    write_atlas("atlases/ui/hud", [("compass", star)], trim=True, gutter=2)


def build():
    build_buttons()
    build_hud()
