"""The characters: the dog Kivo and the three monsters, as SVG drawn for any animation phase.

All of them face left in a 128 x 128 box with the ground at y = 120, so the same drawing serves the
maze atlases and, scaled up, the screens.
"""

import math

from .core import OUTLINE, circle, ellipse, g, path, rect

TAN = "#d98c4a"
TAN_SHADE = "#b86d33"
TAN_DARK = "#9a5527"
CREAM = "#f6e3c4"
COLLAR = "#d23b3b"


def rot(a, x, y):
    return f"rotate({a:.2f} {x:.2f} {y:.2f})"


def _eye(cx, cy, rx, ry, blink=0.0, look=(0, 0), iris=OUTLINE):
    """A big dark cartoon eye with a white glint; blink 1 = closed."""
    if blink > 0.8:
        return path(
            f"M{cx - rx},{cy + 1} Q{cx},{cy + ry * 0.6} {cx + rx},{cy + 1}", "none", sw=3
        )
    h = ry * (1 - blink)
    return (
        ellipse(cx, cy, rx, h, iris, sw=1.5)
        + circle(cx - rx * 0.35 + look[0], cy - h * 0.4 + look[1], rx * 0.38, "#ffffff", sw=0)
        + circle(cx + rx * 0.3 + look[0], cy + h * 0.35, rx * 0.16, "#ffffff", sw=0)
    )


def _leg(x, hip_y, length, angle, fill, width=13):
    body = rect(x - width / 2, hip_y - 4, width, length + 4, fill, rx=width / 2, sw=3)
    paw = ellipse(x - 2, hip_y + length - 1, width / 2 + 2.5, 5, fill, sw=3)
    return g(body + paw, rot(angle, x, hip_y))


def dog(phase=0.0, mode="idle", blink=0.0, tail=0.0, ears=0.0, bob=0.0, breath=0.0,
        legs=(0, 0, 0, 0), mouth="smile", ear_down=0.0, tongue=False):
    """The dog Kivo in side view facing left.

    tail: wag angle in degrees; ears: flap angle; bob: body lift in px; breath: 0..1 chest swell;
    legs: swing angles of (far front, far back, near front, near back); ear_down lowers the ears for
    a sad look.
    """
    by = 80 - bob
    parts = []
    # far legs first, in the shade colour
    parts.append(_leg(52, by + 10, 26 + bob, legs[0], TAN_SHADE))
    parts.append(_leg(92, by + 10, 26 + bob, legs[1], TAN_SHADE))
    # tail behind the body
    tail_d = "M100,{y0} C112,{y1} 118,{y2} 114,{y3}".format(
        y0=by - 8, y1=by - 14, y2=by - 28, y3=by - 38
    )
    parts.append(
        g(
            path(tail_d, "none", sw=12)
            + path(tail_d, "none", stroke=TAN, sw=6.5)
            + circle(114, by - 38, 3.2, CREAM, sw=0),
            rot(tail, 100, by - 8),
        )
    )
    # body with a soft shade and the cream belly
    ry = 23 + breath * 1.6
    parts.append(ellipse(72, by, 34, ry, TAN, sw=3))
    parts.append(
        ellipse(76, by + ry * 0.45, 24, ry * 0.45, CREAM, sw=0)
        + ellipse(64, by - ry * 0.55, 16, 5, "#eaa866", sw=0)
    )
    # near legs
    parts.append(_leg(56, by + 12, 24 + bob, legs[2], TAN))
    parts.append(_leg(90, by + 12, 24 + bob, legs[3], TAN))
    parts.append(dog_head(40, by - 28, blink, ears, mouth, ear_down, tongue))
    return "".join(parts)


def dog_head(hx, hy, blink=0.0, ears=0.0, mouth="smile", ear_down=0.0, tongue=False, collar=True):
    """Kivo's head (facing left) centred at hx, hy, with the collar below it."""
    head = []
    head.append(
        g(
            path(
                f"M{hx + 8},{hy - 18} C{hx + 30},{hy - 22} {hx + 34},{hy + 4} {hx + 26},{hy + 20} "
                f"C{hx + 20},{hy + 26} {hx + 12},{hy + 16} {hx + 10},{hy + 4} Z",
                TAN_DARK,
                sw=3,
            ),
            f"translate({ear_down * 4:.1f} {ear_down * 9:.1f}) " + rot(ears + ear_down * 6, hx + 10, hy - 16),
        )
    )
    head.append(circle(hx, hy, 25, TAN, sw=3))
    head.append(ellipse(hx - 8, hy - 14, 11, 5, "#eaa866", sw=0))
    # collar between head and body
    if collar:
        head.append(
            g(rect(hx + 6, hy + 16, 26, 9, COLLAR, rx=4, sw=2.5), rot(-28, hx + 18, hy + 20))
            + circle(hx + 14, hy + 28, 4.5, "#ffd24a", sw=2)
        )
    # muzzle, nose, mouth
    head.append(ellipse(hx - 16, hy + 9, 16, 11.5, CREAM, sw=3))
    if tongue:
        head.append(path(f"M{hx - 22},{hy + 14} q3,12 9,2 z", "#ff7a8a", sw=2))
    if mouth == "smile":
        head.append(path(f"M{hx - 26},{hy + 12} Q{hx - 19},{hy + 19} {hx - 10},{hy + 13}", "none",
                         sw=2.5))
    elif mouth == "sad":
        head.append(path(f"M{hx - 26},{hy + 17} Q{hx - 18},{hy + 11} {hx - 10},{hy + 16}", "none",
                         sw=2.5))
    elif mouth == "open":
        head.append(path(f"M{hx - 26},{hy + 11} Q{hx - 18},{hy + 26} {hx - 9},{hy + 12} Z",
                         "#8c2b2b", sw=2.5))
    head.append(ellipse(hx - 29, hy + 3, 6.5, 5, OUTLINE, sw=0))
    head.append(circle(hx - 31, hy + 1.5, 1.8, "#ffffff", sw=0))
    head.append(_eye(hx - 8, hy - 4, 6.5, 8, blink))
    # eyebrow gives the mood
    if ear_down > 0.5:
        head.append(path(f"M{hx - 15},{hy - 17} L{hx - 2},{hy - 14}", "none", sw=2.5))
    return "".join(head)


def _idle_pose(i, n, ears):
    """The breathing, tail-wagging and blinking of a dog at rest, frame i of n."""
    t = i / n
    return dict(
        blink={40: 0.5, 41: 1, 42: 1, 43: 0.5}.get(i, 0),
        tail=22 * math.sin(2 * math.pi * 2 * t),
        breath=0.5 + 0.5 * math.sin(2 * math.pi * t),
        ears=ears * math.sin(2 * math.pi * t),
        bob=0.8 * math.sin(2 * math.pi * t),
    )


def dog_idle_frame(i, n=60):
    return dog(**_idle_pose(i, n, ears=2))


def dog_front(blink=0.0, tail=0.0, ears=0.0, bob=0.0, breath=0.0):
    """Kivo standing and facing the player: how the maze shows him at rest, so that a stop after
    walking either way never reads as a turn."""
    by = 94 - bob
    hx, hy = 64, 52 - bob
    tail_d = f"M82,{by - 8} C98,{by - 12} 106,{by - 26} 102,{by - 40}"
    out = g(path(tail_d, "none", sw=12) + path(tail_d, "none", stroke=TAN, sw=6.5)
            + circle(102, by - 40, 3.2, CREAM, sw=0), rot(tail, 82, by - 8))
    # hind paws peeking out at the sides, then the body and the front legs
    out += ellipse(38, 117, 11, 6, TAN_SHADE, sw=3) + ellipse(90, 117, 11, 6, TAN_SHADE, sw=3)
    ry = 24 + breath * 1.6
    out += ellipse(64, by, 30, ry, TAN, sw=3)
    out += ellipse(64, by + 4, 16, ry * 0.7, CREAM, sw=0)
    for x in (53, 75):
        out += rect(x - 7, by, 14, 118 - by, TAN, rx=7, sw=3)
        out += ellipse(x, 118, 9.5, 5.5, CREAM, sw=3)
    # floppy ears hang at both sides of the head and swing a little
    for side in (-1, 1):
        ex = hx + side * 22
        ear = (f"M{ex - side * 4},{hy - 20} C{ex + side * 14},{hy - 22} {ex + side * 16},{hy + 4} "
               f"{ex + side * 8},{hy + 20} C{ex + side * 2},{hy + 24} {ex - side * 6},{hy + 10} "
               f"{ex - side * 6},{hy - 6} Z")
        out += g(path(ear, TAN_DARK, sw=3), rot(side * ears, ex, hy - 18))
    out += circle(hx, hy, 26, TAN, sw=3)
    out += ellipse(hx - 9, hy - 15, 11, 5, "#eaa866", sw=0)
    # the collar under the chin, its tag in the middle
    out += rect(hx - 20, hy + 21, 40, 9, COLLAR, rx=4, sw=2.5)
    out += circle(hx, hy + 32, 4.5, "#ffd24a", sw=2)
    out += _eye(hx - 10, hy - 4, 6, 7.5, blink) + _eye(hx + 10, hy - 4, 6, 7.5, blink)
    out += ellipse(hx, hy + 11, 15, 10.5, CREAM, sw=3)
    out += path(f"M{hx - 8},{hy + 14} Q{hx - 4},{hy + 19} {hx},{hy + 14} "
                f"Q{hx + 4},{hy + 19} {hx + 8},{hy + 14}", "none", sw=2.5)
    out += ellipse(hx, hy + 7, 6.5, 4.8, OUTLINE, sw=0) + circle(hx - 2, hy + 5.5, 1.7, "#ffffff",
                                                                  sw=0)
    return out


def dog_front_frame(i, n=60):
    return dog_front(**_idle_pose(i, n, ears=3))


def dog_walk_frame(i, n=24):
    t = i / n
    s = math.sin(2 * math.pi * t)
    c = math.cos(2 * math.pi * t)
    bob = 3.5 * abs(math.sin(2 * math.pi * t))
    swing = 28
    return dog(
        tail=14 * math.sin(4 * math.pi * t),
        bob=bob,
        ears=-16 * math.sin(4 * math.pi * t + 0.8),
        legs=(swing * s, -swing * s, -swing * s, swing * s),
        breath=0.5 + 0.5 * c,
        mouth="open",
        tongue=True,
    )


# ---------------------------------------------------------------- monsters

WASP = "#f2c12e"
WASP_BROWN = "#6b4226"


def stingy(i, n=24):
    t = i / n
    bob = 4 * math.sin(2 * math.pi * t)
    flap = math.cos(2 * math.pi * 6 * t)
    y = 62 + bob
    wing_a = -25 + 30 * flap
    wings = ""
    for dx, a, op in ((8, wing_a - 12, 0.75), (0, wing_a, 0.9)):
        wings += g(
            ellipse(76 + dx, y - 34, 14, 28, "#d8f1ff", sw=2.5, extra=f'fill-opacity="{op}"')
            + path(f"M{76 + dx},{y - 10} L{76 + dx},{y - 52}", "none", stroke="#9cc6e0", sw=1.5),
            rot(a + 20, 72 + dx, y - 8),
        )
    abd = (
        '<defs><clipPath id="ab"><ellipse cx="82" cy="{y}" rx="30" ry="21"/></clipPath></defs>'
    ).format(y=y + 6)
    stripes = "".join(
        # narrow stripes, so that the yellow carries the wasp over dark walls
        rect(x, y - 20, 5, 60, WASP_BROWN, sw=0) for x in (68, 84, 100)
    )
    body = (
        abd
        + path(f"M108,{y + 8} L124,{y + 14} L108,{y + 16} Z", WASP_BROWN, sw=2.5)
        + ellipse(82, y + 6, 30, 21, WASP, sw=3)
        + g(stripes + ellipse(80, y - 6, 16, 5, "#ffe27a", sw=0), extra='clip-path="url(#ab)"')
        + ellipse(82, y + 6, 30, 21, "none", sw=3)
    )
    legs = "".join(
        path(f"M{x},{y + 20} q-3,10 -8,14", "none", sw=3) for x in (58, 70, 82)
    )
    ant = 6 * math.sin(2 * math.pi * 2 * t)
    head = (
        path(f"M34,{y - 14} Q28,{y - 34} {18 + ant},{y - 40}", "none", sw=3)
        + circle(18 + ant, y - 40, 4, WASP_BROWN, sw=2)
        + path(f"M44,{y - 16} Q44,{y - 38} {36 - ant},{y - 46}", "none", sw=3)
        + circle(36 - ant, y - 46, 4, WASP_BROWN, sw=2)
        + ellipse(56, y + 2, 12, 12, WASP_BROWN, sw=3)
        + circle(38, y + 2, 21, WASP, sw=3)
        + ellipse(32, y - 6, 10, 5, "#ffe27a", sw=0)
        + ellipse(30, y + 2, 7.5, 9, "#ffffff", sw=2)
        + ellipse(44, y + 1, 6, 8, "#ffffff", sw=2)
        + circle(28, y + 4, 4, OUTLINE, sw=0)
        + circle(42, y + 3, 3.5, OUTLINE, sw=0)
        + circle(27, y + 2.5, 1.3, "#ffffff", sw=0)
        + path(f"M22,{y - 10} L34,{y - 5}", "none", sw=3)
        + path(f"M40,{y - 6} L50,{y - 9}", "none", sw=3)
        + path(f"M26,{y + 13} Q32,{y + 18} 38,{y + 13}", "none", sw=2.5)
        + path(f"M28,{y + 14} L30,{y + 18} L32,{y + 15}", "#ffffff", sw=1.5)
    )
    return legs + wings + body + head


DRAGO = "#8a5cc7"
DRAGO_SHADE = "#6a3fa6"
DRAGO_LIGHT = "#b892ec"


def drago(i, n=30):
    t = i / n
    bob = 5 * math.sin(2 * math.pi * t)
    y = 70 + bob
    flap = math.sin(2 * math.pi * 2 * t)
    wing = path(
        f"M78,{y - 14} C84,{y - 50} 104,{y - 54} 118,{y - 44} C110,{y - 38} 112,{y - 30} 104,{y - 28} "
        f"C100,{y - 22} 92,{y - 20} 86,{y - 8} Z",
        DRAGO_LIGHT,
        sw=3,
    ) + path(f"M84,{y - 12} L110,{y - 42} M90,{y - 12} L104,{y - 28}", "none", stroke=DRAGO_SHADE,
             sw=2)
    far_wing = g(wing.replace(DRAGO_LIGHT, DRAGO_SHADE), rot(-20 - 25 * flap, 80, y - 10))
    near_wing = g(wing, rot(10 - 30 * flap, 80, y - 10))
    tail_sw = 8 * math.sin(2 * math.pi * t + 1)
    tail = path(
        f"M88,{y + 14} C104,{y + 22} 112,{y + 10 + tail_sw} 118,{y + tail_sw}", "none", sw=11
    ) + path(
        f"M88,{y + 14} C104,{y + 22} 112,{y + 10 + tail_sw} 118,{y + tail_sw}", "none",
        stroke=DRAGO, sw=5.5
    ) + path(
        f"M116,{y - 8 + tail_sw} L126,{y + 2 + tail_sw} L114,{y + 8 + tail_sw} Z", "#f27ac0", sw=2.5
    )
    body = (
        ellipse(72, y + 8, 24, 22, DRAGO, sw=3)
        + ellipse(66, y + 14, 13, 14, "#f3d9a8", sw=2)
        + path(f"M58,{y + 8} h16 M58,{y + 15} h16 M60,{y + 22} h12", "none", stroke="#d8b27a",
               sw=1.5)
        + ellipse(66, y + 30, 6, 5, DRAGO_SHADE, sw=2.5)
        + ellipse(80, y + 29, 6, 5, DRAGO_SHADE, sw=2.5)
    )
    spikes = "".join(
        path(f"M{x},{y - 12 + k} l5,-9 l4,9 z", "#f27ac0", sw=2) for x, k in ((66, 0), (76, 2),
                                                                             (85, 6))
    )
    hx, hy = 44, y - 12
    head = (
        path(f"M{hx + 4},{hy - 16} l-2,-13 l9,9 z", "#f3d9a8", sw=2.5)
        + path(f"M{hx + 14},{hy - 12} l2,-13 l6,11 z", "#f3d9a8", sw=2.5)
        + circle(hx + 4, hy, 19, DRAGO, sw=3)
        + ellipse(hx - 14, hy + 7, 14, 10, DRAGO, sw=3)
        + ellipse(hx - 2, hy - 9, 9, 4, DRAGO_LIGHT, sw=0)
        + ellipse(hx - 22, hy + 3, 2, 1.6, OUTLINE, sw=0)
        + ellipse(hx - 14, hy + 3, 2, 1.6, OUTLINE, sw=0)
        + path(f"M{hx - 24},{hy + 12} Q{hx - 14},{hy + 17} {hx - 4},{hy + 11}", "none", sw=2.5)
        + path(f"M{hx - 10},{hy + 13} l2,5 l2,-5", "#ffffff", sw=1.5)
        + _eye(hx + 2, hy - 3, 6.5, 8, 1 if 20 <= i <= 22 else 0)
        + path(f"M{hx - 6},{hy - 12} L{hx + 8},{hy - 14}", "none", sw=3)
    )
    return far_wing + tail + body + spikes + near_wing + head


# A mint cat with yellow eyes: a dark one vanished in the tunnels and on the lava walls.
CAT = "#4fc3a1"
CAT_SHADE = "#33a083"
CAT_LIGHT = "#93e3cb"
CAT_EYE = "#ffe14d"


def _cat_head(hx, hy, blink=0.0, ear=0.0, look=0.0):
    eye = ""
    for ex in (hx - 10, hx + 6):
        if blink > 0.8:
            eye += path(f"M{ex - 6},{hy} Q{ex},{hy + 4} {ex + 6},{hy}", "none", stroke=CAT_EYE,
                        sw=2.5)
        else:
            h = 6 * (1 - blink)
            eye += ellipse(ex, hy, 6.5, h, CAT_EYE, sw=2) + ellipse(ex + look - 1, hy, 1.6,
                                                                    h * 0.85, OUTLINE, sw=0)
            eye += circle(ex - 2.5, hy - h * 0.4, 1.4, "#ffffff", sw=0)
    return (
        g(path(f"M{hx - 18},{hy - 8} L{hx - 16},{hy - 30} L{hx - 4},{hy - 16} Z", CAT, sw=3)
          + path(f"M{hx - 15},{hy - 12} L{hx - 14},{hy - 24} L{hx - 8},{hy - 16} Z", "#b56a8c",
                 sw=0), rot(ear, hx - 10, hy - 12))
        + path(f"M{hx + 4},{hy - 16} L{hx + 14},{hy - 32} L{hx + 18},{hy - 8} Z", CAT, sw=3)
        + path(f"M{hx + 7},{hy - 16} L{hx + 13},{hy - 26} L{hx + 15},{hy - 12} Z", "#b56a8c",
               sw=0)
        + ellipse(hx, hy + 2, 22, 18, CAT, sw=3)
        + ellipse(hx - 6, hy - 8, 10, 4, CAT_LIGHT, sw=0)
        + eye
        + path(f"M{hx - 4},{hy + 8} l3,3 l3,-3 z", "#e58aa8", sw=1.5)
        + path(f"M{hx - 8},{hy + 14} Q{hx - 4},{hy + 17} {hx - 1},{hy + 12} "
               f"Q{hx + 2},{hy + 17} {hx + 6},{hy + 14}", "none", stroke="#1f5a49", sw=1.8)
        + path(f"M{hx - 20},{hy + 8} l-14,-3 M{hx - 20},{hy + 12} l-14,2", "none",
               stroke="#1f5a49", sw=1.5)
    )


def kitty_idle(i, n=48):
    t = i / n
    sway = 12 * math.sin(2 * math.pi * t)
    breath = math.sin(2 * math.pi * t)
    blink = {30: 0.5, 31: 1, 32: 1, 33: 0.5}.get(i, 0)
    ear = -10 if 12 <= i <= 15 else 0
    tail_d = (
        f"M100,96 C122,92 118,{64 + sway * 0.3} {108 + sway},{54}"
    )
    tail = path(tail_d, "none", sw=13) + path(tail_d, "none", stroke=CAT, sw=7)
    body = (
        ellipse(52, 110, 11, 7, CAT_SHADE, sw=3)
        + ellipse(74, 98 - breath, 34, 20 + breath, CAT, sw=3)
        + ellipse(66, 88 - breath, 18, 5, CAT_LIGHT, sw=0)
        + ellipse(96, 112, 14, 8, CAT, sw=3)
        + ellipse(40, 114, 12, 6, CAT, sw=3)
        + ellipse(58, 115, 11, 5.5, CAT, sw=3)
    )
    look = 2 * math.sin(2 * math.pi * 2 * t)
    return tail + body + _cat_head(36, 86 - breath * 0.5, blink, ear, look)


def kitty_walk(i, n=30):
    t = i / n
    s = math.sin(2 * math.pi * t)
    bob = 2 * abs(math.sin(2 * math.pi * t))
    sway = 8 * math.sin(2 * math.pi * t)
    tail_d = f"M102,{92 - bob} C124,{90 - sway} 122,{70} {118 + sway * 0.5},{60}"

    def leg(x, a, fill):
        return g(rect(x - 6, 96 - bob, 12, 24 + bob, fill, rx=6, sw=3)
                 + ellipse(x - 2, 119, 8, 4.5, fill, sw=3), rot(a, x, 98 - bob))

    return (
        path(tail_d, "none", sw=13)
        + path(tail_d, "none", stroke=CAT, sw=7)
        + leg(50, 24 * s, CAT_SHADE)
        + leg(92, -24 * s, CAT_SHADE)
        + ellipse(74, 94 - bob, 36, 18, CAT, sw=3)
        + ellipse(66, 84 - bob, 18, 5, CAT_LIGHT, sw=0)
        + leg(56, -24 * s, CAT)
        + leg(96, 24 * s, CAT)
        + _cat_head(34, 84 - bob * 1.3, 0, -4 * s, -1.5)
    )


def dog_tail(wag, x=96, y=104):
    d = f"M{x},{y} C{x + 14},{y - 4} {x + 22},{y - 16} {x + 20},{y - 30}"
    return g(path(d, "none", sw=12) + path(d, "none", stroke=TAN, sw=6.5)
             + circle(x + 20, y - 30, 3.2, CREAM, sw=0), rot(wag, x, y))


def dog_sitting(blink=0.0, wag=0.0, mood="happy", tail=True, breath=0.0):
    """Kivo sitting, side view facing left (screens, not the maze)."""
    sad = mood == "sad"
    out = dog_tail(wag) if tail else ""
    out += ellipse(84, 114, 20, 7, TAN_SHADE, sw=3)
    out += ellipse(80, 96, 25, 22, TAN, sw=3)
    out += g(ellipse(62, 80 - breath, 22, 31 + breath, TAN, sw=3), rot(-12, 62, 80))
    out += g(ellipse(54, 86, 11, 20, CREAM, sw=0), rot(-12, 54, 86))
    out += _leg(48, 88, 28, 0, TAN_SHADE, 12) + _leg(60, 90, 26, 0, TAN, 13)
    out += ellipse(86, 96, 12, 10, "#eaa866", sw=0)
    out += dog_head(44, 42, blink, -6 if sad else 0, "sad" if sad else "smile",
                    1.0 if sad else 0.0, tongue=not sad)
    return out
