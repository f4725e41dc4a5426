"""Screen pictures: backdrops, the sitting dog, tiles, chapter titles, final and credits pictures,
rewards pictures, popups, hint pictures and tutorials."""

import math
import os
import random

from . import chars, pieces
from .core import ASSETS, OUTLINE, circle, ellipse, g, lin_grad, mix, path, poly, rad_grad, rect, svg_doc, text
from .widgets import arrow_shape, lettering, panel, pictures, plate

W2, H2 = 1600, 960  # the 800 x 480 design canvas at 2x


def cell(x, y, size, body, view=128):
    return (f'<svg x="{x:.1f}" y="{y:.1f}" width="{size:.1f}" height="{size:.1f}" '
            f'viewBox="0 0 {view} {view}">{body}</svg>')


def glow(x, y, r, col, op, gid):
    return (f"<defs>{rad_grad(gid, [(0, col, op), (1, col, 0)])}</defs>"
            f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="url(#{gid})"/>')


def lava_lake(y0, w, h, seed=1, bright=1.0, top="#f7a53a", bottom="#a8320a"):
    """A lava lake from y0 down, kept deep and warm rather than glaring, so what stands on it
    still reads; its outline runs only along the shore."""
    rnd = random.Random(seed)
    out = (f"<defs>{lin_grad('lv', top, bottom)}</defs>"
           + path(f"M-10,{y0 + 20} Q{w * 0.25},{y0 - 10} {w * 0.5},{y0 + 10} T{w + 10},{y0} "
                  f"L{w + 10},{h + 10} L-10,{h + 10} Z", "url(#lv)", sw=6))
    for k in range(14):
        x = rnd.uniform(0, w)
        y = rnd.uniform(y0 + 40, h - 20)
        out += ellipse(x, y, rnd.uniform(40, 120), rnd.uniform(6, 14), "#ffe08a", sw=0,
                       extra=f'opacity="{0.3 * bright:.2f}"')
        out += ellipse(x + 60, y + 20, rnd.uniform(30, 80), rnd.uniform(5, 10), "#8a2a08", sw=0,
                       extra='opacity="0.35"')
    return out


def cave_backdrop(seed, top="#3a2a3a", bottom="#1c1420", w=W2, h=H2):
    rnd = random.Random(seed)
    out = f"<defs>{lin_grad('cv', top, bottom)}</defs>" + rect(0, 0, w, h, "url(#cv)", sw=0)
    for k in range(3):
        col = mix(top, "#000000", 0.15 + 0.12 * k)
        yb = h * (0.3 + 0.12 * k)
        d = f"M0,0 L0,{yb:.0f}"
        for i in range(1, 9):
            d += f" Q{w * (i - 0.5) / 8:.0f},{yb + rnd.uniform(-80, 80):.0f} {w * i / 8:.0f},{yb + rnd.uniform(-40, 40):.0f}"
        out += path(d + f" L{w},0 Z", col, stroke="none", sw=0, extra='opacity="0.5"')
    for _ in range(14):
        x = rnd.uniform(0, w)
        ww = rnd.uniform(20, 60)
        hh = rnd.uniform(60, 200)
        out += path(f"M{x - ww:.0f},0 Q{x:.0f},{hh * 0.5:.0f} {x:.0f},{hh:.0f} Q{x:.0f},{hh * 0.5:.0f} {x + ww:.0f},0 Z",
                    mix(top, "#ffffff", 0.12), sw=4)
        out += path(f"M{x - ww * 0.5:.0f},0 Q{x - ww * 0.15:.0f},{hh * 0.45:.0f} {x - ww * 0.05:.0f},{hh * 0.8:.0f}",
                    "none", stroke=mix(top, "#ffffff", 0.3), sw=4)
    return out


def lava_background():
    body = cave_backdrop(3, "#4a2e2a", "#24161a")
    body += glow(800, 700, 900, "#ff7a1a", 0.45, "g1")
    body += lava_lake(560, W2, H2, 1)
    # rocks framing the lake
    for x, y, r in ((80, 620, 130), (1520, 600, 150), (300, 940, 90), (1350, 950, 110)):
        body += path(pieces.blob(x, y, r, 9, int(x), 0.2), "#3a2624", sw=6)
        body += path(pieces.blob(x - r * 0.2, y - r * 0.3, r * 0.5, 7, int(y), 0.2), "#5a3a34",
                     sw=0)
    return svg_doc(W2, H2, body)


def first_background():
    body = cave_backdrop(7, "#2e3a52", "#161c2a")
    # far wall of the cavern the menu opens onto, warm with the lava's light
    body += path("M520,700 Q600,380 900,330 Q1250,290 1420,420 Q1560,520 1600,600 L1600,760 L520,760 Z",
                 "#3a2e3a", stroke="none", sw=0, extra='opacity="0.7"')
    body += glow(1200, 820, 700, "#ff8c1a", 0.5, "g2")
    body += (f"<defs>{lin_grad('lv2', '#ffd24a', '#e8560f')}</defs>"
             + path("M480,770 Q900,700 1200,720 T1600,700 L1600,960 L480,960 Z", "url(#lv2)", sw=6))
    for k in range(8):
        body += ellipse(720 + k * 110, 800 + (k % 3) * 40, 60, 8, "#fff2a8", sw=0, extra='opacity="0.4"')
    # rocks standing in the lava
    for x, y, r in ((1480, 740, 70), (900, 735, 40)):
        body += path(pieces.blob(x, y, r, 8, int(x), 0.25), "#3a2a2a", sw=6)
        body += path(pieces.blob(x - r * 0.25, y - r * 0.3, r * 0.45, 6, int(y), 0.2), "#5a4040", sw=0)
    # foreground rock on the left where the buttons sit, with a few faint crystals
    body += path("M0,520 Q200,480 420,560 Q600,640 660,960 L0,960 Z", "#2a2a3a", sw=6)
    body += path("M0,600 Q180,560 360,620", "none", stroke="#3e3e54", sw=10)
    for k, (x, y) in enumerate(((120, 560), (330, 600), (520, 800))):
        body += g(cell(0, 0, 128, pieces.crystal(pieces.GEMS[(k * 3 + 4) % 8], "a")),
                  f"translate({x - 64} {y - 100}) scale(0.9)", extra='opacity="0.55"')
    body += path("M1600,0 L1600,420 Q1450,380 1380,260 Q1320,120 1400,0 Z", "#20222e", sw=6)
    return svg_doc(W2, H2, body)


def level_background():
    body = cave_backdrop(11, "#3a4a5e", "#1e2836")
    body += glow(800, 480, 800, "#8fb3e6", 0.25, "g3")
    rnd = random.Random(4)
    for k in range(10):
        x, y = rnd.uniform(0, W2), rnd.uniform(600, 900)
        body += g(cell(0, 0, 128, pieces.crystal(rnd.choice(pieces.GEMS), "a")),
                  f"translate({x:.0f} {y:.0f}) scale(0.9)", extra='opacity="0.35"')
    body += path("M0,860 Q400,800 800,850 T1600,830 L1600,960 L0,960 Z", "#1a222e", sw=6)
    return svg_doc(W2, H2, body)


def sitting_dog(size, mood="happy", tail=True, wag=0.0, blink=0.0):
    return svg_doc(size, size, chars.dog_sitting(blink, wag, mood, tail), (0, 0, 128, 128))


def loading_image():
    out = ""
    for k in range(8):
        a = 2 * math.pi * k / 8
        x, y = 96 + 62 * math.cos(a), 96 + 62 * math.sin(a)
        col = mix("#ff9f43", "#fff4dc", k / 8)
        out += g(ellipse(0, 4, 11, 9, col, sw=3) + circle(-9, -8, 4.5, col, sw=2.5)
                 + circle(0, -12, 4.5, col, sw=2.5) + circle(9, -8, 4.5, col, sw=2.5),
                 f"translate({x:.1f} {y:.1f}) rotate({math.degrees(a) + 90:.0f})")
    return svg_doc(192, 192, out)


def splash():
    w, h = 1024, 768
    body = (f"<defs>{lin_grad('sp', '#fff4dc', '#ffd9a0')}</defs>" + rect(0, 0, w, h, "url(#sp)", sw=0)
            + circle(512, 300, 150, "#4f79b8", sw=10)
            + path("M420,300 Q512,160 604,300 Q512,440 420,300 Z", "#8fb3e6", sw=8)
            + circle(512, 300, 40, "#ffd24a", sw=8)
            + text(512, 560, "VELDRIN", 110, fill="#4f79b8", sw=16)
            + text(512, 640, "games for curious minds", 40, fill="#fff8e6", sw=8))
    return svg_doc(w, h, body)


CHAPTERS = ["Blue Caves", "Golden Mines", "Deep Roots", "Fire Halls", "Lava Core"]
CHAPTER_COL = ["#8fb3e6", "#f3d27e", "#a8d890", "#ffa36a", "#ff7a5a"]


def chapter_text(i):
    body = lettering(300, 50, CHAPTERS[i], 580, 70, fill=CHAPTER_COL[i])
    return svg_doc(600, 100, body)


def tiles():
    shadow = ellipse(110, 110, 100, 84, "#000000", sw=0, extra='opacity="0.3"')
    slab = (rect(8, 8, 204, 184, "#9a8f86", rx=34, sw=7)
            + rect(20, 16, 180, 50, "#c9beb4", rx=22, sw=0, extra='opacity="0.7"')
            + rect(8, 150, 204, 42, "#7d7269", rx=20, sw=0, extra='opacity="0.5"')
            + rect(8, 8, 204, 184, "none", rx=34, sw=7))
    plate_body = (rect(10, 10, 380, 200, "#6b4a34", rx=60, sw=10)
                  + rect(28, 26, 344, 60, "#8a6446", rx=30, sw=0, extra='opacity="0.8"'))
    lock = (path("M42,76 L42,48 Q42,14 76,14 Q110,14 110,48 L110,76", "none", sw=22)
            + path("M42,76 L42,48 Q42,14 76,14 Q110,14 110,48 L110,76", "none", stroke="#b9c1cc", sw=12)
            + rect(20, 70, 112, 82, "#ffcf3d", rx=16, sw=6)
            + rect(30, 78, 92, 18, "#fff0a8", rx=9, sw=0)
            + circle(76, 106, 11, OUTLINE, sw=0) + rect(71, 106, 10, 26, OUTLINE, rx=4, sw=0))
    return [("Shadow", "images/tiles/Shadow.png", svg_doc(220, 200, shadow)),
            ("Background", "images/tiles/Background.png", svg_doc(220, 200, slab)),
            ("IndexBackground", "images/tiles/IndexBackground.png", svg_doc(400, 220, plate_body)),
            ("LevelLocked", "images/tiles/LevelLocked.png", svg_doc(152, 160, lock))]


def chapter_select_background():
    w, h = 1600, 3000
    body = cave_backdrop(21, "#2e3a52", "#3a1c14", w, h)
    rnd = random.Random(8)
    for k in range(5):
        y = 300 + k * 560
        body += glow(rnd.uniform(300, 1300), y, 500, CHAPTER_COL[k], 0.25, f"cg{k}")
    # a winding path from the bottom to the top
    d = "M800,3000"
    for k in range(10):
        y = 3000 - (k + 1) * 300
        d += f" Q{300 if k % 2 else 1300},{y + 150} 800,{y}"
    body += path(d, "none", stroke="#2a1c12", sw=70) + path(d, "none", stroke="#b08456", sw=54)
    body += path(d, "none", stroke="#d2a45a", sw=8, extra='stroke-dasharray="30 40"')
    return svg_doc(w, h, body)


def chapter_select_lava():
    body = (f"<defs>{lin_grad('cl', '#ffd24a', '#e8560f')}</defs>"
            + path("M0,80 Q200,40 400,70 T800,60 T1200,70 T1600,50 L1600,240 L0,240 Z", "url(#cl)", sw=6)
            + "".join(ellipse(100 + k * 200, 150 + (k % 2) * 30, 60, 8, "#fff2a8", sw=0,
                              extra='opacity="0.45"') for k in range(8)))
    return svg_doc(1600, 240, body)


def final_background():
    w, h = 1600, 960
    rnd = random.Random(2)
    body = (f"<defs>{lin_grad('sky2', '#8fd0ff', '#e6f6ff')}</defs>" + rect(0, 0, w, h, "url(#sky2)", sw=0)
            + circle(1300, 180, 110, "#ffe066", sw=8) + circle(1300, 180, 160, "#fff2a8", sw=0,
                                                               extra='opacity="0.35"'))
    for k in range(5):
        x, y = rnd.uniform(100, 1500), rnd.uniform(80, 360)
        body += "".join(circle(x + dx, y + dy, r, "#ffffff", sw=0) for dx, dy, r in
                        ((0, 0, 50), (50, -20, 60), (100, 0, 45), (50, 15, 50)))
    body += path("M0,620 Q400,520 800,600 T1600,560 L1600,960 L0,960 Z", "#7ccf6a", sw=6)
    body += path("M0,760 Q500,680 1000,760 T1600,720 L1600,960 L0,960 Z", "#5cb44c", sw=6)
    for k in range(40):
        x, y = rnd.uniform(0, w), rnd.uniform(640, 940)
        body += circle(x, y, 7, rnd.choice(["#ff6fb5", "#ffd93d", "#ffffff"]), sw=2.5)
    # the cave the dog came out of
    body += path("M60,700 Q60,480 260,480 Q460,480 460,700 Z", "#8a7a6a", sw=8)
    body += path("M140,700 Q140,560 260,560 Q380,560 380,700 Z", "#2a1c12", sw=0)
    return svg_doc(w, h, body)


def final_content():
    w, h = 1200, 760
    body = panel(w, h, r=60)
    body += lettering(600, 110, "The End – well done!", 1000, 90)
    body += cell(330, 150, 540, chars.dog_sitting(0, 18, "happy"))
    for k, (x, y) in enumerate(((200, 400), (1000, 380), (260, 620), (940, 620))):
        body += g(cell(0, 0, 128, pieces.crystal(pieces.GEMS[k * 2], "")),
                  f"translate({x - 64} {y - 64})")
    return svg_doc(w, h, body)


def controls_back():
    body = cave_backdrop(33, "#2a3a4a", "#141c26")
    body += (rect(200, 120, 1200, 720, "#2a2a36", rx=80, sw=10)
             + rect(260, 170, 1080, 620, "#4a6a8a", rx=30, sw=6)
             + circle(1370, 480, 24, "#5a5a6a", sw=5)
             + rect(270, 180, 1060, 100, "#ffffff", rx=20, sw=0, extra='opacity="0.12"'))
    return svg_doc(W2, H2, body)


def credits_text():
    w, h = 1120, 3200
    lines = [("Gorvix", 120, "#ffd24a"), ("", 60, None),
             ("Game design", 56, "#ffd24a"), ("The Gorvix team", 48, "#fff8e6"), ("", 40, None),
             ("Programming", 56, "#ffd24a"), ("The Gorvix team", 48, "#fff8e6"), ("", 40, None),
             ("Art and animation", 56, "#ffd24a"), ("Drawn as SVG by our own generators", 40, "#fff8e6"),
             ("", 40, None),
             ("Sound and music", 56, "#ffd24a"), ("Synthesised with numpy, sox and oggenc", 40, "#fff8e6"),
             ("", 40, None),
             ("Fonts", 56, "#ffd24a"), ("DejaVu Sans and DejaVu Serif", 44, "#fff8e6"),
             ("(fonts-dejavu-core)", 40, "#fff8e6"), ("", 40, None),
             ("Tools", 56, "#ffd24a"), ("SDL2, librsvg, Pillow, NumPy", 44, "#fff8e6"),
             ("sox, vorbis-tools", 44, "#fff8e6"), ("", 40, None),
             ("Starring", 56, "#ffd24a"), ("Kivo the dog", 48, "#fff8e6"), ("", 40, None),
             ("Thank you for playing!", 64, "#ffd24a")]
    body = ""
    y = 200
    for s, size, col in lines:
        if s:
            body += lettering(w / 2, y, s, w - 80, size, fill=col)
        y += size * 2.3
    body += cell(w / 2 - 200, y + 40, 400, chars.dog_sitting(0, 10))
    return svg_doc(w, h, body)


def rewards():
    items = []
    back = (f"<defs>{lin_grad('rb', '#ffe7b8', '#ffb870')}</defs>" + rect(0, 0, 960, 1600, "url(#rb)", sw=0)
            + "".join(circle(120 + (k % 4) * 240, 200 + (k // 4) * 300, 60, "#ffffff", sw=0,
                             extra='opacity="0.18"') for k in range(20)))
    items.append(("BackgroundImage", svg_doc(960, 1600, back), None))
    sign = (rect(10, 10, 580, 200, "#4f79b8", rx=40, sw=8) + lettering(300, 110, "Veldrin", 500, 110))
    items.append(("QVSignImage", svg_doc(600, 220, sign), None))
    top = rect(0, 0, 960, 128, "#d9731c", sw=0) + rect(0, 0, 960, 24, "#ff9f43", sw=0) + rect(0, 118, 960, 10, OUTLINE, sw=0)
    items.append(("TopBarImage", svg_doc(960, 128, top), None))
    present = (rect(50, 130, 220, 170, "#e84a5f", rx=10, sw=7) + rect(36, 100, 248, 50, "#ff6f7f", rx=10, sw=7)
               + rect(140, 100, 40, 200, "#ffd24a", sw=6)
               + path("M160,100 C120,40 70,60 100,100 Z M160,100 C200,40 250,60 220,100 Z", "#ffd24a", sw=6))
    items.append(("PresentImage", svg_doc(320, 320, present), None))
    pot = (ellipse(160, 120, 110, 36, "#ffd24a", sw=7)
           + "".join(circle(90 + k * 30, 110 - (k % 2) * 16, 20, "#ffcf3d", sw=5) for k in range(6))
           + path("M52,130 Q40,280 160,290 Q280,280 268,130 Z", "#2d3440", sw=7)
           + ellipse(160, 130, 116, 26, "#3e4656", sw=7))
    items.append(("GoldPotImage", svg_doc(320, 320, pot), None))
    coins = "".join(ellipse(70 + (k % 5) * 45, 200 - (k // 5) * 30, 34, 14, "#ffcf3d", sw=5) for k in range(12))
    items.append(("GoldCoinsImage", svg_doc(320, 240, coins), None))
    opened = (rect(50, 150, 220, 150, "#e84a5f", rx=10, sw=7) + rect(140, 150, 40, 150, "#ffd24a", sw=6)
              + g(rect(36, 100, 248, 50, "#ff6f7f", rx=10, sw=7), "rotate(-25 40 140)")
              + "".join(circle(100 + k * 40, 110 - (k % 2) * 30, 10, c, sw=3) for k, c in
                        enumerate(["#ffd93d", "#4cd97b", "#3ed6e0", "#ff6fb5", "#ffd93d"])))
    items.append(("OpenedPresentImage", svg_doc(320, 320, opened), None))
    bubble = (path("M60,20 L540,20 Q590,20 590,70 L590,250 Q590,300 540,300 L200,300 L120,350 L140,300 L60,300 "
                   "Q10,300 10,250 L10,70 Q10,20 60,20 Z", "#ffffff", sw=7))
    items.append(("TalkBubbleImage", svg_doc(600, 360, bubble), None))
    girl = (rect(130, 330, 140, 250, "#4a7dff", rx=50, sw=7) + circle(200, 220, 110, "#7a4a2c", sw=7)
            + circle(200, 240, 84, "#f6d3b0", sw=6) + circle(170, 230, 10, OUTLINE, sw=0)
            + circle(230, 230, 10, OUTLINE, sw=0) + path("M170,280 Q200,305 230,280", "none", sw=6)
            + rect(140, 570, 40, 60, "#f6d3b0", rx=14, sw=6) + rect(220, 570, 40, 60, "#f6d3b0", rx=14, sw=6))
    items.append(("QVGirlImage", svg_doc(400, 640, girl), None))
    items.append(("IdleTobbitImage", sitting_dog(400), None))
    for state, pressed in (("Up", False), ("Down", True)):
        b, cy = plate(540, 186, "green", pressed)
        items.append((f"GetItemSkin{state}", svg_doc(540, 186, b + lettering(270, cy, "Get Item", 440, 80)),
                      None))
    from .ui import _icon_close, round_button
    for state, pressed in (("up", False), ("down", True)):
        items.append((f"IncentivesClose_{state}", round_button(118, 118, "red", pressed, _icon_close), None))
    items.append(("VeldrinPreviewBack", svg_doc(1260, 1140, panel(1260, 1140, r=60)), None))
    items.append(("VeldrinInfoBack", svg_doc(800, 620, panel(800, 620, "#ffffff", "#4f79b8", r=40)),
                  None))
    return [(n, f"images/rewards/{n}.png", s) for n, s, _ in items]


# ---------------------------------------------------------------- hints, popups and tutorials

PIECE = {
    "#": lambda: pieces.wall_unbreakable("blue", 1), "%": lambda: pieces.wall_breakable("blue", 1),
    ".": lambda: pieces.sand("#9fb4c9", "#7b90a8", 1, 1), "!": lambda: chars.dog_idle_frame(0),
    "o": lambda: pieces.boulder(0, *pieces.BOULDERS["blue_ball"]),
    "i": lambda: pieces.iron_ball(0, None), "s": lambda: pieces.bomb(0), "v": lambda: pieces.exit_idle("blue", 0),
    "V": lambda: pieces.exit_win(0), "l": lambda: pieces.lever(-45, False), "L": lambda: pieces.lever(45, True),
    "d": lambda: pieces.door(0), "D": lambda: pieces.door(1), "1": lambda: pieces.crystal(pieces.GEMS[0], ""),
    "3": lambda: pieces.crystal(pieces.GEMS[2], ""), "5": lambda: pieces.crystal(pieces.GEMS[4], ""),
    "S": lambda: chars.stingy(0), "K": lambda: chars.kitty_idle(0), "X": lambda: pieces.explosion(8),
    "G": lambda: chars.drago(0),
}


def mini_maze(rows, x0, y0, cs, arrows=()):
    """A small maze drawn from characters, with arrows [(col, row, direction)] over it."""
    out = rect(x0 - 8, y0 - 8, len(rows[0]) * cs + 16, len(rows) * cs + 16, "#2e3a4a", rx=14, sw=6)
    for r, line in enumerate(rows):
        for c, ch in enumerate(line):
            if ch == " ":
                continue
            fn = PIECE[ch]
            view = 256 if ch == "X" else (126 if ch in "#%.13 5" else 128)
            out += cell(x0 + c * cs, y0 + r * cs, cs, fn(), view)
    for c, r, d in arrows:
        out += arrow_shape(x0 + (c + 0.5) * cs, y0 + (r + 0.5) * cs, cs * 0.7, d, fill="#ffd24a")
    return out


# The hint pictures draw a part of the real level (its own characters, read from assets/levels)
# as the player meets it, changed by "set" where the picture shows a moment of play ("set" may use
# ">" for the dog facing right), with the level's key idea laid over it. Overlays use level
# coordinates (col, row); an optional last (dx, dy) shifts a line by that part of a cell, so two
# ways along the same shaft stay apart:
#   ("route", [cells])        the dog's way, arrowhead at its end (an optional fourth value
#                             says how far before the last cell's centre the tip stops)
#   ("move", [cells])         a piece's travel (pushed, falling)
#   ("push", cell, dir)       the dog pushes the piece in that cell that way
#   ("ghost", cell, ch)       a faded piece where it stood before
#   ("blast", cell, (w, h))   the w x h cells a blast centred there reaches
#   ("burst", cell)           a small explosion on that cell
#   ("ring", cell)            marks pieces that belong together (a lever and its door)
#   ("no", cell)              a cell the player must leave alone
#   ("badge", cell, n)        step number n on that cell
HINT_ART = {
    "!": lambda: chars.dog_idle_frame(0), ">": lambda: g(chars.dog_idle_frame(0), "translate(128 0) scale(-1 1)"),
    "#": lambda: pieces.wall_unbreakable("blue", 1), "%": lambda: pieces.wall_breakable("blue", 1),
    ".": lambda: pieces.sand("#9fb4c9", "#7b90a8", 1, 1),
    "o": lambda: pieces.boulder(0, *pieces.BOULDERS["blue_ball"]), "i": lambda: pieces.iron_ball(0, None),
    "s": lambda: pieces.bomb(0), "l": lambda: pieces.lever(-45, False), "d": lambda: pieces.door(0),
    "S": lambda: chars.stingy(0), "D": lambda: chars.drago(0), "K": lambda: chars.kitty_idle(0),
    "v": lambda: pieces.exit_idle("blue", 0), "V": lambda: pieces.exit_win(0),
}
for _k in range(8):
    HINT_ART[str(_k + 1)] = (lambda c: lambda: pieces.crystal(c, ""))(pieces.GEMS[_k])
HINT_VIEW = {ch: 126 for ch in "#%.12345678"}
# creatures leave room in their frames for bobbing and flying; drawn larger they read at this size
HINT_GROW = {"!": 1.3, ">": 1.3, "S": 1.5, "D": 1.5, "K": 1.35}
CREATURES = "!>SDK"
# overlays are drawn in this order whatever order the table gives; creatures go over the routes
HINT_LAYERS = ("ghost", "blast", "ring", "route", "creatures", "burst", "move", "push", "no", "badge")

HINTS = {
    1: dict(crop=(0, 0, 15, 9), set={(1, 1): ">"},
            caption="Dig through the sand and step down into the exit.",
            over=[("route", [(1, 1), (9, 1), (9, 3), (13, 3), (13, 8)])]),
    2: dict(crop=(0, 0, 15, 8), caption="Dig under the boulders: they fall into the pits.",
            set={(1, 1): " ", (1, 2): " ", (2, 2): " ", (3, 2): " ", (4, 2): " ", (5, 2): " ", (6, 2): " ",
                 (7, 2): " ", (8, 2): " ", (9, 2): " ", (10, 2): ">",
                 (5, 1): " ", (5, 4): "o", (9, 1): " ", (9, 4): "o"},
            over=[("ghost", (5, 1), "o"), ("move", [(5, 1), (5, 4)]), ("ghost", (9, 1), "o"),
                  ("move", [(9, 1), (9, 4)]), ("move", [(13, 1), (13, 4)]),
                  ("route", [(10, 2), (14, 2), (14, 8)])]),
    3: dict(crop=(0, 0, 15, 8), caption="Push each boulder into a pit to clear the way.",
            set={(1, 1): " ", (2, 1): " ", (3, 1): " ", (4, 1): " ", (4, 3): "o", (5, 1): ">"},
            over=[("ghost", (3, 1), "o"), ("move", [(3, 1), (4, 1), (4, 3)]),
                  ("push", (6, 1), "right"), ("move", [(6, 1), (8, 1), (8, 3)]),
                  ("push", (11, 1), "right"), ("move", [(11, 1), (12, 1), (12, 3)]),
                  ("route", [(12, 1), (14, 1), (14, 8)])]),
    4: dict(crop=(0, 0, 15, 9), set={(1, 1): ">"},
            caption="Push the iron ball down the shaft: it opens the exit.",
            over=[("push", (4, 1), "right"), ("move", [(4, 1), (10, 1), (10, 8)])]),
    5: dict(crop=(0, 0, 15, 8), set={(1, 1): ">"},
            caption="Push the bomb down: its blast breaks the cracked wall.",
            over=[("push", (3, 1), "right"), ("move", [(3, 1), (4, 1), (4, 6)]), ("ghost", (4, 6), "s"),
                  ("blast", (4, 6), (3, 3)), ("route", [(6, 6), (12, 6), (12, 8)])]),
    6: dict(crop=(0, 0, 15, 8), caption="First pull the lever below: it opens the door.",
            over=[("route", [(1, 1), (1, 4)], (-0.2, 0), 0.6), ("route", [(1, 4), (1, 1)], (0.2, 0)),
                  ("route", [(2, 1), (14, 1), (14, 8)]), ("ring", (1, 4)), ("ring", (7, 1)),
                  ("badge", (0, 2), 1), ("badge", (2, 2), 2), ("badge", (4, 1), 3)]),
    7: dict(crop=(0, 0, 16, 8), set={(1, 1): ">"},
            caption="Drop the boulder on the wasp, then take its shaft.",
            over=[("push", (4, 1), "right"), ("move", [(4, 1), (5, 1), (5, 3)], (-0.2, 0)),
                  ("blast", (5, 4), (3, 1)), ("burst", (5, 4)),
                  ("route", [(5, 2), (5, 7), (14, 7), (14, 8)], (0.2, 0))]),
    8: dict(crop=(0, 0, 16, 8), caption="A boulder for each monster; the lever opens the door.",
            over=[("push", (5, 1), "left"), ("move", [(5, 1), (4, 1), (4, 3)], (0.2, 0)),
                  ("blast", (4, 4), (3, 1)), ("burst", (4, 4)),
                  ("route", [(4, 2), (4, 6), (2, 6)], (-0.2, 0), 0.58),
                  ("push", (9, 1), "right"), ("move", [(9, 1), (10, 1), (10, 3)], (-0.2, 0)),
                  ("blast", (10, 4), (3, 1)), ("burst", (10, 4)),
                  ("route", [(10, 2), (10, 6), (14, 6), (14, 8)], (0.2, 0)),
                  ("ring", (2, 6)), ("ring", (11, 6)), ("badge", (6, 1), 1), ("badge", (8, 1), 2)]),
    9: dict(crop=(0, 0, 15, 8), set={(1, 1): ">"}, caption="The cat is shut in by sand: never dig it free.",
            over=[("no", (6, 2)), ("route", [(1, 1), (14, 1), (14, 5), (10, 5), (10, 7), (12, 7), (12, 8)])]),
    10: dict(crop=(0, 0, 16, 8), caption="Fill the hole with the boulder first, then the ball.",
             set={(5, 1): " ", (4, 2): "o", (1, 1): ">"},
             over=[("route", [(1, 1), (1, 7), (11, 7), (11, 1), (5, 1)], (0, 0.16)), ("ghost", (5, 1), "o"),
                   ("move", [(5, 1), (4, 1), (4, 2)], (0, 0.2)),
                   ("push", (3, 1), "right"), ("move", [(3, 1), (9, 1), (9, 8)], (0, -0.2)),
                   ("badge", (12, 1), 1), ("badge", (2, 2), 2)]),
    15: dict(crop=(0, 0, 15, 8), caption="Dig under the boulder, step aside: it drops on the bombs.",
             set={(1, 2): " ", (2, 2): " ", (3, 2): " ", (4, 2): "!", (5, 2): " ", (6, 2): " "},
             over=[("route", [(1, 2), (6, 2)], (0, 0.28)), ("ghost", (6, 2), ">"),
                   ("push", (4, 2), "left"),
                   ("move", [(6, 1), (6, 5)]), ("blast", (6, 6), (3, 3)), ("blast", (7, 6), (3, 3)),
                   ("burst", (6, 5)), ("route", [(9, 6), (13, 6), (13, 8)])]),
}

ROUTE = "#ffd24a"
MOVE = "#ffffff"
RING = "#3ed6e0"
DIRS = {"right": (1, 0), "left": (-1, 0), "down": (0, 1), "up": (0, -1)}


def level_rows(n):
    """The grid rows of level n as the game reads them (the header line skipped)."""
    with open(os.path.join(ASSETS, "levels", f"level_{n:02d}.txt"), encoding="ascii") as fh:
        return fh.read().split("\n")[1:11]


def _trim(pts, start, end):
    """pts with the first point moved start and the last point moved end along their segments."""
    pts = list(pts)
    for i, j, k in ((0, 1, start), (-1, -2, end)):
        (xa, ya), (xb, yb) = pts[i], pts[j]
        ln = math.hypot(xb - xa, yb - ya) or 1
        pts[i] = (xa + (xb - xa) / ln * k, ya + (yb - ya) / ln * k)
    return pts


def _line(pts, colour, width, dash=None):
    """A thick outlined line through pts with an arrowhead at its end."""
    (xa, ya), (xb, yb) = pts[-2], pts[-1]
    ln = math.hypot(xb - xa, yb - ya) or 1
    ux, uy = (xb - xa) / ln, (yb - ya) / ln
    hl = width * 2.6
    # the line stops short of the tip so the head stays sharp
    d = ("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts[:-1])
         + f" L{xb - ux * hl * 0.6:.1f},{yb - uy * hl * 0.6:.1f}")
    dash_attr = f'stroke-dasharray="{dash}"' if dash else ""
    out = path(d, "none", stroke=OUTLINE, sw=width + 8, extra=dash_attr)
    out += path(d, "none", stroke=colour, sw=width, extra=dash_attr)
    px, py = -uy, ux
    tip = (xb + ux * width * 0.4, yb + uy * width * 0.4)
    base = (xb - ux * hl, yb - uy * hl)
    out += poly([tip, (base[0] + px * hl * 0.75, base[1] + py * hl * 0.75),
                 (base[0] - px * hl * 0.75, base[1] - py * hl * 0.75)], colour, sw=4)
    return out


def hint_maze(n, x0, y0, cs):
    spec = HINTS[n]
    c0, r0, c1, r1 = spec["crop"]
    level = level_rows(n)
    grid = [list(row) for row in level]
    for (c, r), ch in spec.get("set", {}).items():
        grid[r][c] = ch
    has_ball = any("i" in row for row in level)
    cols, rows = c1 - c0 + 1, r1 - r0 + 1
    frame = rect(x0 - 8, y0 - 8, cols * cs + 16, rows * cs + 16, "#2e3a4a", rx=14, sw=6)

    def piece(c, r, ch, extra=""):
        if ch == "v" and not has_ball:
            ch = "V"  # with no iron ball to sink the exit is open from the start
        if ch not in HINT_ART:
            return ""
        k = HINT_GROW.get(ch, 1.0)
        x = x0 + (c - c0 + 0.5 - k / 2) * cs
        # the dog stands on its cell's floor, the others keep their centre
        y = y0 + (r - r0 + (1 - k if ch in "!>" else 0.5 - k / 2)) * cs
        return g(cell(x, y, cs * k, HINT_ART[ch](), HINT_VIEW.get(ch, 128)), extra=extra)

    def at(c, r, off=(0, 0)):
        return x0 + (c - c0 + 0.5 + off[0]) * cs, y0 + (r - r0 + 0.5 + off[1]) * cs

    layers = {name: "" for name in HINT_LAYERS}
    cells = ""
    for r in range(r0, r1 + 1):
        for c in range(c0, c1 + 1):
            if grid[r][c] in CREATURES:
                layers["creatures"] += piece(c, r, grid[r][c])
            else:
                cells += piece(c, r, grid[r][c])
    lw = cs * 0.16
    for item in spec["over"]:
        kind, out = item[0], ""
        if kind == "ghost":
            out = piece(*item[1], item[2], 'opacity="0.5"')
        elif kind == "blast":
            (c, r), (bw, bh) = item[1], item[2]
            x, y = x0 + (c - c0 - (bw - 1) / 2) * cs + 4, y0 + (r - r0 - (bh - 1) / 2) * cs + 4
            w, h = bw * cs - 8, bh * cs - 8
            out = (rect(x, y, w, h, "#ff7a1a", rx=cs * 0.25, sw=0, extra='opacity="0.22"')
                   + rect(x, y, w, h, "none", rx=cs * 0.25, stroke="#ff7a1a", sw=6,
                          extra=f'stroke-dasharray="{cs * 0.3:.0f} {cs * 0.18:.0f}"'))
        elif kind == "burst":
            x, y = at(*item[1])
            out = g(cell(x - cs * 0.6, y - cs * 0.95, cs * 1.2, pieces.explosion(5), 256), extra='opacity="0.85"')
        elif kind in ("route", "move"):
            off = item[2] if len(item) > 2 else (0, 0)
            pts = [at(c, r, off) for c, r in item[1]]
            if kind == "route":
                # a last step of one cell keeps enough shaft to read as a turn
                last = math.hypot(pts[-1][0] - pts[-2][0], pts[-1][1] - pts[-2][1])
                end = item[3] if len(item) > 3 else (0.2 if last < cs * 1.5 else 0.42)
                out = _line(_trim(pts, cs * 0.38, cs * end), ROUTE, lw)
            else:
                out = _line(_trim(pts, cs * 0.3, cs * 0.3), MOVE, lw * 0.7, dash=f"{lw * 1.2:.0f} {lw * 1.1:.0f}")
        elif kind == "push":
            x, y = at(*item[1])
            dx, dy = DIRS[item[2]]
            # on the side the dog pushes from, so the piece stays in view
            out = arrow_shape(x - dx * cs * 0.5, y - dy * cs * 0.5, cs * 0.6, item[2], fill=ROUTE)
        elif kind == "ring":
            x, y = at(*item[1])
            out = (circle(x, y, cs * 0.5, "none", stroke=OUTLINE, sw=lw * 0.6 + 6)
                   + circle(x, y, cs * 0.5, "none", stroke=RING, sw=lw * 0.6))
        elif kind == "no":
            x, y = at(*item[1])
            rr = cs * 0.42
            out = (circle(x, y, rr, "none", stroke=OUTLINE, sw=lw + 8)
                   + circle(x, y, rr, "none", stroke="#e84a5f", sw=lw)
                   + path(f"M{x - rr * 0.7:.1f},{y + rr * 0.7:.1f} L{x + rr * 0.7:.1f},{y - rr * 0.7:.1f}", "none",
                          stroke="#e84a5f", sw=lw))
        elif kind == "badge":
            x, y = at(*item[1])
            rb = cs * 0.32
            out = circle(x, y, rb, "#ff9f43", sw=5) + text(x, y + rb * 0.5, str(item[2]), rb * 1.4, sw=rb * 0.25)
        layers[kind] += out
    return frame + cells + "".join(layers[name] for name in HINT_LAYERS)


def hint_popup(n):
    w, h = 1400, 880
    c0, r0, c1, r1 = HINTS[n]["crop"]
    cols, rows = c1 - c0 + 1, r1 - r0 + 1
    cs = int(min(110, 1100 / cols, 560 / rows))  # whole pixels: tiles meet without seams
    mw, mh = cols * cs, rows * cs
    body = panel(w, h, r=60)
    body += lettering(w / 2, 110, f"Hint - level {n}", 900, 80, fill="#ffd24a")
    body += hint_maze(n, (w - mw) / 2, 190 + (560 - mh) / 2, cs)
    body += lettering(w / 2, 800, HINTS[n]["caption"], 1200, 56)
    return svg_doc(w, h, body)


def message_popup(title, line, with_dog=True):
    w, h = 1400, 880
    body = panel(w, h, r=60)
    body += lettering(w / 2, 150, title, 1200, 96, fill="#ffd24a")
    body += lettering(w / 2, 290, line, 1200, 60)
    if with_dog:
        body += cell(w / 2 - 200, 340, 400, chars.dog_sitting(0, 14))
    return svg_doc(w, h, body)


def more_games_background():
    w, h = 1300, 740
    body = (rect(6, 6, w - 12, h - 12, "#fff4dc", rx=40, sw=8)
            + rect(6, 6, w - 12, 120, "#4f79b8", rx=40, sw=8)
            + rect(6, 80, w - 12, 46, "#4f79b8", sw=0)
            + path(f"M6,126 L{w - 6},126", "none", sw=8))
    return svg_doc(w, h, body)


TUTORIAL_STEPS = {
    "digging": [
        (["#####", "#!..#", "#..v#", "#####"], [(2, 1, "right")], "Move the dog: it digs through sand."),
        (["#####", "#.!.#", "#..v#", "#####"], [(2, 2, "down")], "Dug cells stay open behind you."),
        (["#####", "#...#", "#..V#", "#####"], [], "Reach the open exit to win the level."),
    ],
    "boulders": [
        (["#####", "#.o.#", "#.!.#", "#####"], [(2, 2, "left")], "A boulder rests on the dog's head..."),
        (["#####", "#.o.#", "#!. #", "#####"], [(2, 2, "down")], "...and falls once the cell below is free."),
        (["#####", "#!o #", "#...#", "#####"], [(2, 1, "right")], "Push boulders sideways into gaps."),
    ],
    "iron_balls": [
        (["######", "#!i v#", "#....#", "######"], [(2, 1, "right")], "Iron balls roll like boulders."),
        (["######", "#. !i#", "#....#", "######"], [(4, 1, "right")], "Push them into the lava exit."),
        (["######", "#...V#", "#....#", "######"], [], "When all balls are in, the exit opens."),
    ],
    "bombs": [
        (["#####", "#!s.#", "#%%.#", "#####"], [(2, 1, "down")], "Bombs explode when they fall."),
        (["#####", "#!. #", "#%X.#", "#####"], [], "The blast breaks cracked walls..."),
        (["#####", "#!...", "#.  #", "#####"], [], "...and hurts the dog too: keep clear!"),
    ],
    "levers_doors": [
        (["#####", "#!ld#", "#...#", "#####"], [(2, 1, "up")], "Walk into a lever to pull it."),
        (["#####", "#!LD#", "#...#", "#####"], [(3, 1, "right")], "Its doors open..."),
        (["#####", "#.L!#", "#...#", "#####"], [], "...and you can pass."),
    ],
    "monsters": [
        (["#####", "#!.S#", "#...#", "#####"], [], "Wasps and dragons wander the caves."),
        (["#####", "#!..#", "#..K#", "#####"], [(3, 2, "left")], "The cat hunts the dog."),
        (["#####", "#.o.#", "#!S.#", "#####"], [(2, 1, "down")], "Drop boulders on them!"),
    ],
}


def tutorial_picture(rows, arrows, caption, step, name):
    w, h = 800, 480
    body = (f"<defs>{lin_grad('tb', '#3a4a5e', '#1e2836')}</defs>" + rect(0, 0, w, h, "url(#tb)", sw=0))
    cs = min(90, 700 / len(rows[0]), 320 / len(rows))
    mw, mh = len(rows[0]) * cs, len(rows) * cs
    body += mini_maze(rows, (w - mw) / 2, 30 + (330 - mh) / 2, cs, arrows)
    body += rect(30, 380, 740, 80, "#fff4dc", rx=24, sw=5)
    body += lettering(400, 420, caption, 700, 36, fill="#ffd24a")
    body += circle(740, 40, 26, "#ff9f43", sw=4) + text(740, 53, str(step), 36, sw=6)
    return svg_doc(w, h, body)


def tutorial_items():
    out = []
    for name, steps in TUTORIAL_STEPS.items():
        for k, (rows, arrows, caption) in enumerate(steps, 1):
            out.append((None, f"tutorials/{name}_{k}.png", tutorial_picture(rows, arrows, caption, k, name)))
    return out


def build():
    scr = "images/screens/"
    items = [
        ("LavaBackground", scr + "LavaBackground.png", lava_background()),
        ("FirstBackground", scr + "FirstBackground.png", first_background()),
        ("LevelBackground", scr + "LevelBackground.png", level_background()),
        ("StaticTobbit", scr + "StaticTobbit.png", sitting_dog(600)),
        ("LoadingImage", "images/common/LoadingImage.png", loading_image()),
        ("ChapterSelectBackground", scr + "ChapterSelectBackground.png", chapter_select_background()),
        ("ChapterSelectLava", scr + "ChapterSelectLava.png", chapter_select_lava()),
        ("SadDog", scr + "SadDog.png", sitting_dog(520, "sad")),
        ("FinalContent", scr + "FinalContent.png", final_content()),
        ("ControlsOptionsBack", scr + "ControlsOptionsBack.png", controls_back()),
        ("DogNoTail", scr + "DogNoTail.png", sitting_dog(300, tail=False)),
        ("CreditsText", "images/credits/CreditsText.png", credits_text()),
        ("GameScreenMask", scr + "GameScreenMask.png", svg_doc(1120, 600, rect(0, 0, 1120, 600, "#ffffff", sw=0))),
        ("GameScreen", scr + "GameScreen.png", svg_doc(
            1200, 680, path("M0,40 Q0,0 40,0 L1160,0 Q1200,0 1200,40 L1200,640 Q1200,680 1160,680 L40,680 "
                            "Q0,680 0,640 Z M40,40 L40,640 L1160,640 L1160,40 Z", "#6b4a34", sw=6,
                            extra='fill-rule="evenodd"'))),
        ("CreditsBack", scr + "CreditsBack.png", lava_background()),
        ("CreditsBgMask", scr + "CreditsBgMask.png", svg_doc(W2, H2, rect(0, 0, W2, H2, "#ffffff", sw=0))),
        ("MoreGamesTitle", "popups/MoreGamesTitle.png", svg_doc(600, 100, lettering(300, 50, "More Games", 580, 76))),
        ("more_games_background", "popups/more_games_background.png", more_games_background()),
        ("repopup_ads_free", "popups/repopup_ads_free.png",
         message_popup("Play without ads!", "Get the ad-free edition.")),
        ("rate_it_back", "popups/rate_it_back.png",
         message_popup("Enjoying the game?", "Please rate it!")),
    ]
    items += [(f"chapter{i + 1}_text", f"{scr}chapter{i + 1}_text.png", chapter_text(i)) for i in range(5)]
    items += [(None, f"popups/level{n}.png", hint_popup(n)) for n in HINTS]
    items += tiles() + rewards()
    pictures(items, 2)
    pictures([("VeldrinSplash", "images/splash/splash.png", splash())], 1)
    pictures([("FinalBackground", scr + "FinalBackground.jpg", final_background())], 2)
    pictures(tutorial_items(), 1)
