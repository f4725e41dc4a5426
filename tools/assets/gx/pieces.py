"""Maze pieces other than the characters: boulders, iron ball, bomb, lever, door, exits, the static
cells (walls, sand, crystals) and the explosion."""

import math
import random

from .core import OUTLINE, circle, ellipse, g, mix, path, poly, rad_grad, rect

THEMES = {
    "blue": dict(wall="#4f79b8", shade="#34578f", hi="#8fb3e6", sand="#9fb4c9", sand2="#7b90a8"),
    "yellow": dict(wall="#d9a441", shade="#a8772a", hi="#f3d27e", sand="#e8c98a", sand2="#c9a15e"),
    "lava": dict(wall="#4a3434", shade="#2f2121", hi="#6e4d4a", sand="#8a5a4a", sand2="#6b4234",
                 glow="#ff7a1a"),
}


def rot(a, x, y):
    return f"rotate({a:.2f} {x:.2f} {y:.2f})"


def blob(cx, cy, r, n, seed, jag=0.12, angle=0.0):
    """An irregular rounded outline (rocks, chips): points on a circle with seeded radius noise."""
    rnd = random.Random(seed)
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n + math.radians(angle)
        rr = r * (1 - jag * rnd.random())
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    # smooth closed curve through the points (quadratic midpoints)
    d = ""
    m = [((pts[k][0] + pts[(k + 1) % n][0]) / 2, (pts[k][1] + pts[(k + 1) % n][1]) / 2)
         for k in range(n)]
    d = f"M{m[-1][0]:.2f},{m[-1][1]:.2f}"
    for k in range(n):
        d += f" Q{pts[k][0]:.2f},{pts[k][1]:.2f} {m[k][0]:.2f},{m[k][1]:.2f}"
    return d + " Z"


# ---------------------------------------------------------------- boulders


def boulder(angle, fill, shade, hi, seed):
    """A heavy chipped boulder; angle turns its chips and spots as it rolls (the light stays)."""
    cx, cy, r = 64, 66, 54
    rnd = random.Random(seed)
    n = 18
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n + math.radians(angle)
        chip = 0.1 if k % 5 == 2 else 0.025 * rnd.random()
        pts.append((cx + r * (1 - chip) * math.cos(a), cy + r * (1 - chip) * math.sin(a)))
    m = [((pts[k][0] + pts[(k + 1) % n][0]) / 2, (pts[k][1] + pts[(k + 1) % n][1]) / 2)
         for k in range(n)]
    d = f"M{m[-1][0]:.2f},{m[-1][1]:.2f}"
    for k in range(n):
        if k % 5 == 2:
            # a chip: a sharp corner instead of a curve
            d += f" L{pts[k][0]:.2f},{pts[k][1]:.2f} L{m[k][0]:.2f},{m[k][1]:.2f}"
        else:
            d += f" Q{pts[k][0]:.2f},{pts[k][1]:.2f} {m[k][0]:.2f},{m[k][1]:.2f}"
    d += " Z"
    spots = ""
    for k in range(5):
        a = rnd.random() * 2 * math.pi + math.radians(angle)
        rr = rnd.uniform(10, 38)
        x, y = cx + rr * math.cos(a), cy + rr * math.sin(a)
        s = rnd.uniform(4, 8)
        spots += ellipse(x, y, s, s * 0.7, shade, sw=0, extra=f'transform="{rot(math.degrees(a), x, y)}"')
    a = math.radians(angle + 40)
    crack_x, crack_y = cx + 30 * math.cos(a), cy + 30 * math.sin(a)
    crack = path(
        f"M{cx + 48 * math.cos(a):.1f},{cy + 48 * math.sin(a):.1f} L{crack_x:.1f},{crack_y:.1f} "
        f"L{cx + 22 * math.cos(a + 0.3):.1f},{cy + 22 * math.sin(a + 0.3):.1f}",
        "none", sw=2.5,
    )
    return (
        f'<defs><clipPath id="bc"><path d="{d}"/></clipPath></defs>'
        + ellipse(64, 118, 40, 6, "#000000", sw=0, extra='opacity="0.18"')
        + path(d, shade, sw=0)
        + g(circle(cx - 7, cy - 8, r - 6, fill, sw=0) + spots + crack
            + ellipse(cx - 22, cy - 26, 16, 10, hi, sw=0, extra=f'transform="{rot(-35, cx - 22, cy - 26)}"')
            + circle(cx - 30, cy - 32, 4, "#ffffff", sw=0, extra='opacity="0.8"'),
            extra='clip-path="url(#bc)"')
        + path(d, "none", sw=4)
    )


# Each boulder is coloured against the themes it is used in, not after them: the "blue" one lies
# on blue walls and sand (and in the lava halls) and is pale limestone; the "yellow" one lies on
# yellow walls and sand and is slate blue. A boulder of its walls' colour vanishes among them.
BOULDERS = {
    "blue_ball": ("#eedc9a", "#c9b071", "#fff6d8", 11),
    "yellow_ball": ("#8aa8d0", "#6685b0", "#c9dbf2", 23),
}


# ---------------------------------------------------------------- iron ball


def iron_ball(angle=0.0, glint=None, dy=0.0, scale=1.0):
    """The iron ball: dark steel with a seam band that turns when it rolls, and a specular glint.

    glint: None or 0..1, the position of the travelling sparkle along the top of the ball."""
    cx, cy, r = 64, 66 + dy, 50 * scale
    defs = (
        "<defs>"
        + rad_grad("st", [(0, "#9aa5b1"), (0.55, "#5d6670"), (1, "#39404a")], cx=0.38, cy=0.35,
                   r=0.7)
        + f'<clipPath id="ic"><circle cx="{cx}" cy="{cy}" r="{r}"/></clipPath>'
        + "</defs>"
    )
    a = math.radians(angle)
    dx, dyy = math.cos(a) * r * 1.2, math.sin(a) * r * 1.2
    band = path(f"M{cx - dx:.1f},{cy - dyy:.1f} L{cx + dx:.1f},{cy + dyy:.1f}", "none",
                stroke="#3b424b", sw=9 * scale)
    band += path(f"M{cx - dx:.1f},{cy - dyy:.1f} L{cx + dx:.1f},{cy + dyy:.1f}", "none",
                 stroke="#7f8994", sw=2.5 * scale)
    bolts = ""
    for s in (-0.55, 0.55):
        bx, by = cx + math.cos(a) * r * s, cy + math.sin(a) * r * s
        bolts += circle(bx, by, 4.5 * scale, "#8c96a1", sw=1.5)
    body = (
        defs
        + (ellipse(64, 118, 36, 6, "#000000", sw=0, extra='opacity="0.2"') if dy == 0 else "")
        + circle(cx, cy, r, "url(#st)", sw=0)
        + g(band + bolts, extra='clip-path="url(#ic)"')
        + ellipse(cx - r * 0.36, cy - r * 0.42, r * 0.24, r * 0.13, "#ffffff", sw=0,
                  extra=f'opacity="0.85" transform="{rot(-35, cx - r * 0.36, cy - r * 0.42)}"')
        + circle(cx, cy, r, "none", sw=4)
    )
    if glint is not None and 0 <= glint <= 1:
        ga = math.radians(200 + 140 * glint)
        gx, gy = cx + r * 0.8 * math.cos(ga), cy + r * 0.8 * math.sin(ga)
        s = 9 * math.sin(math.pi * glint) + 2
        body += path(
            f"M{gx:.1f},{gy - s:.1f} L{gx + s * 0.25:.1f},{gy:.1f} L{gx:.1f},{gy + s:.1f} "
            f"L{gx - s * 0.25:.1f},{gy:.1f} Z M{gx - s:.1f},{gy:.1f} L{gx:.1f},{gy - s * 0.25:.1f} "
            f"L{gx + s:.1f},{gy:.1f} L{gx:.1f},{gy + s * 0.25:.1f} Z",
            "#ffffff", sw=0,
        )
    return body


def iron_splash(i, n=16):
    """The ball plunging into lava: it sinks out of the cell while lava drops leap and fall back.
    The last frame is empty: the ball is gone."""
    t = i / (n - 1)
    out = ""
    if i < n - 1:
        sink = min(1.0, t * 1.6)
        out += iron_ball(dy=80 * sink * sink)
        rnd = random.Random(5)
        if t > 0.15:
            u = (t - 0.15) / 0.85
            for k in range(7):
                vx = rnd.uniform(-40, 40)
                vy = rnd.uniform(60, 100)
                x = 64 + vx * u
                y = 60 - vy * u + 120 * u * u
                rr = rnd.uniform(4, 8) * (1 - 0.6 * u)
                col = "#ffd24a" if k % 2 else "#ff8c1a"
                out += circle(x, y, rr, col, sw=2, extra=f'opacity="{1 - u * 0.7:.2f}"')
            out += ellipse(64, 62, 30 + 20 * u, 8 * (1 - u) + 1, "#ff8c1a", sw=2,
                           extra=f'opacity="{1 - u:.2f}"')
    return out


# ---------------------------------------------------------------- bomb


def bomb(i, n=20):
    t = i / n
    cx, cy, r = 60, 72, 44
    spark_r = 9 + 4 * math.sin(2 * math.pi * 3 * t)
    sx, sy = 104, 18
    rays = ""
    for k in range(8):
        a = 2 * math.pi * k / 8 + 2 * math.pi * t
        ln = spark_r * (1.0 if k % 2 == 0 else 0.6)
        rays += path(f"M{sx},{sy} L{sx + ln * math.cos(a):.1f},{sy + ln * math.sin(a):.1f}", "none",
                     stroke="#ffd93d", sw=3)
    sparks = ""
    rnd = random.Random(i * 7 + 1)
    for k in range(3):
        a = rnd.random() * 2 * math.pi
        d = rnd.uniform(8, 16)
        sparks += circle(sx + d * math.cos(a), sy + d * math.sin(a), 1.8, "#fff4c0", sw=0)
    # Cherry red, not black: a black bomb vanishes in dark tunnels and on the lava walls.
    defs = "<defs>" + rad_grad("bb", [(0, "#ff7a6b"), (0.6, "#e53935"), (1, "#a3211c")], cx=0.35,
                                      cy=0.3, r=0.75) + "</defs>"
    return (
        defs
        + ellipse(62, 118, 34, 6, "#000000", sw=0, extra='opacity="0.2"')
        + path("M84,40 C92,28 96,22 104,18", "none", sw=7)
        + path("M84,40 C92,28 96,22 104,18", "none", stroke="#c9a36b", sw=3.5)
        + circle(cx, cy, r, "url(#bb)", sw=4)
        + g(rect(74, 30, 22, 16, "#6b7585", rx=3, sw=3), rot(40, 85, 38))
        + ellipse(cx - 17, cy - 20, 12, 7, "#ffc2b8", sw=0, extra=f'opacity="0.8" transform="{rot(-35, cx - 17, cy - 20)}"')
        + circle(cx - 22, cy - 24, 3, "#ffffff", sw=0)
        + rays
        + circle(sx, sy, 5, "#fff4c0", stroke="#ff9f43", sw=2.5)
        + sparks
    )


# ---------------------------------------------------------------- lever


def lever(angle, lamp_on):
    """A floor lever: a stone base with a lamp and a handle swinging from -45 (off) to 45 (on)."""
    px, py = 64, 96
    handle = g(
        rect(px - 5, py - 62, 10, 64, "#b0763c", rx=5, sw=3)
        + circle(px, py - 64, 11, "#e84a5f", sw=3)
        + circle(px - 4, py - 68, 3.5, "#ffc2cb", sw=0),
        rot(angle, px, py),
    )
    lamp = "#4cd97b" if lamp_on else "#7a2f36"
    return (
        ellipse(64, 118, 44, 6, "#000000", sw=0, extra='opacity="0.2"')
        + handle
        + path("M20,118 L26,96 Q64,80 102,96 L108,118 Z", "#8d8a8f", sw=3.5)
        + path("M30,100 Q64,88 98,100", "none", stroke="#b9b6bb", sw=3)
        + circle(px, py, 8, "#5d6670", sw=3)
        + circle(40, 108, 6, lamp, sw=2.5)
        + (circle(40, 108, 11, "#4cd97b", sw=0, extra='opacity="0.35"') if lamp_on else "")
        + circle(88, 108, 3, "#5d6670", sw=2)
    )


def ease(t):
    return 0.5 - 0.5 * math.cos(math.pi * max(0.0, min(1.0, t)))


# ---------------------------------------------------------------- door


def door(openness):
    """An iron gate in a stone frame; openness 0..1 slides the gate up into the lintel.
    Fully open only the frame remains, so the cell reads as a passage."""
    lift = 96 * openness
    gate = ""
    if openness < 1:
        bars = "".join(rect(x, 20 - lift, 9, 100, "#6b7585", rx=4, sw=2.5) for x in (26, 44, 62, 80, 98))
        cross = rect(20, 52 - lift, 94, 12, "#4d5563", rx=3, sw=2.5) + rect(
            20, 92 - lift, 94, 12, "#4d5563", rx=3, sw=2.5
        )
        rivets = "".join(circle(x + 4.5, y - lift, 2.2, "#b9c1cc", sw=0) for x in (26, 44, 62, 80, 98)
                         for y in (58, 98))
        spikes = "".join(poly([(x, 120 - lift), (x + 4.5, 127 - lift), (x + 9, 120 - lift)],
                              "#6b7585", sw=2) for x in (26, 44, 62, 80, 98))
        gate = (
            '<defs><clipPath id="dc"><rect x="0" y="18" width="128" height="110"/></clipPath></defs>'
            + g(rect(18, 20 - lift, 92, 100, "#2a2430", sw=0, extra='opacity="0.55"') + spikes
                + bars + cross + rivets, extra='clip-path="url(#dc)"')
        )
    frame = (
        rect(4, 14, 16, 112, "#9a8f86", rx=4, sw=3)
        + rect(108, 14, 16, 112, "#9a8f86", rx=4, sw=3)
        + rect(2, 4, 124, 20, "#b3a89e", rx=5, sw=3)
        + path("M8,30 h8 M8,60 h8 M8,90 h8 M112,44 h8 M112,76 h8 M112,106 h8", "none",
               stroke="#6f655d", sw=2.5)
        + path("M20,14 h28 M70,14 h34", "none", stroke="#d9d0c8", sw=3)
        + circle(64, 14, 6, "#e84a5f" if openness < 1 else "#4cd97b", sw=2.5)
    )
    return gate + frame


# ---------------------------------------------------------------- exits

NEUTRAL_RING = dict(wall="#8f877f", shade="#6a625b", hi="#bdb4ab")


def _exit_base(ring, pool):
    """A stone well with its lava pool on top; everything below y = 36 is opaque so whatever goes
    down vanishes behind the front rim."""
    w, s, h = ring["wall"], ring["shade"], ring["hi"]
    stones = ""
    for k, (x, y, ww) in enumerate([(4, 82, 40), (46, 82, 36), (84, 82, 40), (4, 104, 26),
                                    (32, 104, 40), (74, 104, 50)]):
        stones += rect(x, y, ww, 20, s if k % 2 else w, rx=5, sw=2.5)
    if "glow" in ring:
        # the lava halls' stones glow in their cracks, like the walls around them
        for d in ("M14,92 L22,88 L30,94", "M90,90 L100,95 L112,89", "M44,112 L52,108 L60,114",
                  "M88,112 L96,116 L108,110"):
            stones += path(d, "none", stroke=ring["glow"], sw=2.5)
    return (
        path("M0,40 Q0,26 16,26 L112,26 Q128,26 128,40 L128,128 L0,128 Z", s, sw=0)
        + stones
        + path("M0,40 Q0,26 16,26 L112,26 Q128,26 128,40 L128,128 L0,128 Z", "none", sw=3.5)
        + ellipse(64, 58, 60, 22, w, sw=3.5)
        + path("M10,52 Q20,40 44,38", "none", stroke=h, sw=3.5)
        + '<defs><clipPath id="pc"><ellipse cx="64" cy="60" rx="48" ry="15"/></clipPath></defs>'
        + ellipse(64, 60, 48, 15, "#c24a0e", sw=3)
        + g(pool, extra='clip-path="url(#pc)"')
        + ellipse(64, 60, 48, 15, "none", sw=3)
    )


def _crust(glow, crack=0.0, seed=3):
    """Dark crust plates over glowing lava; crack 0..1 drifts them apart and sinks them."""
    rnd = random.Random(seed)
    lava = mix("#ff8c1a", "#ffd24a", glow)
    out = rect(10, 40, 108, 40, lava, sw=0)
    plates = [(34, 56), (58, 52), (84, 56), (46, 66), (74, 66), (100, 63), (24, 64)]
    for k, (x, y) in enumerate(plates):
        dx, dy = (x - 64) * crack * 0.5, (y - 60) * crack * 0.8
        r = rnd.uniform(10, 14) * (1 - 0.7 * crack)
        out += path(blob(x + dx, y + dy, r, 7, seed * 10 + k, 0.3), mix("#4a3434", "#a8400e", crack),
                    sw=2, extra=f'transform="translate(0 0) scale(1 1)" opacity="{1 - 0.6 * crack:.2f}"')
    return out


def _swirl(angle, bright=1.0, depth=1.0):
    """Lava spiralling into the opened pit: three arms turned, then flattened onto the pool."""
    arms = ""
    for k in range(3):
        a = angle + k * 120
        arm = (path("M64,60 C76,40 104,40 112,62", "none", stroke="#d9530c", sw=9,
                    extra=f'opacity="{0.9 * bright:.2f}"')
               + path("M68,54 C80,42 100,44 106,58", "none", stroke="#fff6c0", sw=4,
                      extra=f'opacity="{0.9 * bright:.2f}"'))
        arms += g(arm, f"translate(64 60) scale(1 0.34) translate(-64 -60) rotate({a:.1f} 64 60)")
    centre = (ellipse(64, 60, 17 * depth, 6 * depth, "#7a1e05", sw=0)
              + ellipse(64, 59, 9 * depth, 3 * depth, "#3a0e02", sw=0))
    return (
        rect(10, 40, 108, 40, mix("#ff8c1a", "#ffd24a", 0.5 * bright), sw=0)
        + ellipse(64, 60, 38, 12, "#ffd24a", sw=0, extra=f'opacity="{0.6 * bright:.2f}"')
        + arms + centre
    )


def exit_idle(theme, i, n=40):
    glow = 0.5 + 0.5 * math.sin(2 * math.pi * i / n)
    ring = THEMES[theme]
    return _exit_base(ring, _crust(glow)) + ellipse(
        64, 60, 44, 12, "#ffd24a", sw=0, extra=f'opacity="{0.12 + 0.12 * glow:.2f}"'
    )


def exit_opening(i, n=30, theme=None):
    """The crust breaking up; in the ring of the theme's walls (a neutral stone one without)."""
    t = i / (n - 1)
    crust = _crust(1.0, crack=min(1.0, t * 1.4))
    swirl = _swirl(360 * t * 0.6, bright=t, depth=t)
    ring = THEMES[theme] if theme else NEUTRAL_RING
    return _exit_base(ring, crust + g(swirl, extra=f'opacity="{min(1.0, t * 1.2):.2f}"'))


def exit_win(i, n=40, theme=None):
    # three arms: a third of a turn per loop joins the last frame to the first
    pulse = 0.5 + 0.5 * math.sin(2 * math.pi * i / n)
    ring = THEMES[theme] if theme else NEUTRAL_RING
    body = _exit_base(ring, _swirl(360 * 0.6 + 120 * i / n, 1.0, 1.0))
    return body + ellipse(64, 56, 54, 20, "#ffe98a", sw=0, extra=f'opacity="{0.15 + 0.15 * pulse:.2f}"')


# ---------------------------------------------------------------- static cells (126 x 126)

S = 126


def wall_unbreakable(theme, var):
    """Solid rock: rounded stones set well inside the cell on a uniform bed, so any two cells tile
    seamlessly."""
    th = THEMES[theme]
    rnd = random.Random(hash((theme, var)) & 0xFFFF if False else (len(theme) * 31 + var * 7))
    bed = th["shade"]
    out = rect(0, 0, S, S, bed, sw=0)
    layouts = {
        1: [(34, 34, 26), (92, 30, 24), (30, 94, 24), (88, 90, 28)],
        2: [(64, 34, 28), (28, 92, 22), (84, 94, 30)],
        3: [(36, 62, 30), (94, 36, 22), (94, 94, 22)],
    }
    for k, (x, y, r) in enumerate(layouts[var]):
        d = blob(x, y, r, 9, var * 13 + k, 0.18)
        hd = blob(x - 5, y - 6, r * 0.55, 7, var * 17 + k, 0.2)
        out += path(d, th["wall"], sw=3)
        out += path(hd, th["hi"], sw=0, extra='opacity="0.55"')
        if theme == "lava":
            cx = x + rnd.uniform(-6, 6)
            out += path(f"M{cx - r * 0.6:.1f},{y + 2:.1f} L{cx - 4:.1f},{y + 6:.1f} L{cx + 3:.1f},{y - 4:.1f} "
                        f"L{cx + r * 0.55:.1f},{y + 4:.1f}", "none", stroke="#ff7a1a", sw=3)
            out += path(f"M{cx - r * 0.6:.1f},{y + 2:.1f} L{cx - 4:.1f},{y + 6:.1f} L{cx + 3:.1f},{y - 4:.1f} "
                        f"L{cx + r * 0.55:.1f},{y + 4:.1f}", "none", stroke="#ffd24a", sw=1)
    for k in range(10):
        x, y = rnd.uniform(6, S - 6), rnd.uniform(6, S - 6)
        out += circle(x, y, 1.8, mix(bed, "#000000", 0.3), sw=0)
    return out


def wall_breakable(theme, var):
    """Bricks with cracks: clearly weaker than rock, so blasts are expected to take them."""
    th = THEMES[theme]
    rnd = random.Random(100 + var * 5 + len(theme))
    out = rect(0, 0, S, S, th["shade"], sw=0)
    rows = 3
    h = S / rows
    for r in range(rows):
        off = (r % 2) * 31 + (var - 1) * 10
        x = -62 + off
        while x < S:
            w = 62
            out += rect(x + 2, r * h + 2, w - 4, h - 4, th["wall"], rx=6, sw=2.5)
            out += rect(x + 7, r * h + 6, w - 20, 6, th["hi"], rx=3, sw=0, extra='opacity="0.6"')
            x += w
    # cracks
    for k in range(2 + var % 2):
        x, y = rnd.uniform(20, 106), rnd.uniform(20, 106)
        d = f"M{x:.1f},{y:.1f}"
        for _ in range(4):
            x += rnd.uniform(-16, 16)
            y += rnd.uniform(6, 14)
            d += f" L{x:.1f},{y:.1f}"
        out += path(d, "none", stroke=OUTLINE, sw=3)
        if theme == "lava":
            out += path(d, "none", stroke="#ff7a1a", sw=1.5)
        else:
            out += path(d, "none", stroke=th["hi"], sw=1, extra='transform="translate(1.5 1)"')
    return out


def sand(fill, dots, var, seed):
    """Soft diggable earth: dots and little pebbles wrapped round the cell edges so cells tile."""
    rnd = random.Random(seed * 97 + var)
    out = rect(0, 0, S, S, fill, sw=0)
    light = mix(fill, "#ffffff", 0.35)
    for k in range(46):
        x, y = rnd.uniform(0, S), rnd.uniform(0, S)
        r = rnd.uniform(1.5, 3.6)
        col = dots if k % 3 else light
        for ox in (-S, 0, S):
            for oy in (-S, 0, S):
                if -6 < x + ox < S + 6 and -6 < y + oy < S + 6:
                    out += circle(x + ox, y + oy, r, col, sw=0)
    for k in range(3):
        x, y = rnd.uniform(18, S - 18), rnd.uniform(18, S - 18)
        out += ellipse(x, y, rnd.uniform(5, 8), rnd.uniform(3.5, 5.5), dots, sw=2,
                       stroke=mix(dots, "#000000", 0.45))
    return out


GEMS = ["#e84a5f", "#ff9f43", "#ffd93d", "#4cd97b", "#3ed6e0", "#4a7dff", "#a55eea", "#ff6fb5"]


def crystal(col, cut):
    """A gem on a transparent cell; cut "" is a faceted brilliant, "a" a tall shard cluster."""
    sh = mix(col, "#1a1030", 0.35)
    hi = mix(col, "#ffffff", 0.55)
    glow = ellipse(63, 112, 34, 6, "#000000", sw=0, extra='opacity="0.18"')
    if cut == "":
        top = [(30, 50), (46, 30), (80, 30), (96, 50)]
        out = glow + poly(top + [(63, 108)], col, sw=0)
        out += poly([(30, 50), (96, 50), (63, 108)], sh, sw=0)
        out += poly([(46, 50), (63, 108), (80, 50)], col, sw=0)
        out += poly([(46, 30), (80, 30), (74, 50), (52, 50)], hi, sw=0)
        out += poly([(30, 50), (46, 30), (52, 50)], mix(col, "#ffffff", 0.25), sw=0)
        out += path("M30,50 L96,50 M52,50 L63,108 M74,50 L63,108 M46,30 L52,50 M80,30 L74,50",
                    "none", stroke=mix(col, "#2a1c12", 0.5), sw=1.8)
        out += poly(top + [(63, 108)], "none", sw=3.5)
        out += path("M50,36 L60,36", "none", stroke="#ffffff", sw=3)
    else:
        out = glow
        for x, y, w, hgt, a in ((44, 104, 18, 56, -22), (84, 104, 18, 52, 20), (63, 106, 24, 82, 0)):
            pts = [(x - w / 2, y), (x - w / 2, y - hgt * 0.75), (x, y - hgt), (x + w / 2, y - hgt * 0.75),
                   (x + w / 2, y)]
            body = poly(pts, col, sw=0) + poly([(x, y - hgt), (x + w / 2, y - hgt * 0.75),
                                                (x + w / 2, y), (x, y)], sh, sw=0)
            body += poly([(x - w / 2 + 3, y - 6), (x - w / 2 + 3, y - hgt * 0.72), (x - 1, y - hgt + 8),
                          (x - 1, y - 6)], hi, sw=0, extra='opacity="0.7"')
            body += poly(pts, "none", sw=3.5)
            out += g(body, rot(a, x, y))
        out += path("M58,40 L58,60", "none", stroke="#ffffff", sw=3)
    return out


# ---------------------------------------------------------------- explosion (256 x 256)


def explosion(i, n=28):
    t = i / (n - 1)
    if i == n - 1:
        return ""
    rnd = random.Random(42)
    cx = cy = 128
    out = ""
    fade = 1.0 if t < 0.55 else max(0.0, 1 - (t - 0.55) / 0.42)
    # smoke puffs drifting outwards
    for k in range(9):
        a = 2 * math.pi * k / 9 + rnd.uniform(-0.2, 0.2)
        d = 30 + 80 * ease(min(1, t * 1.3))
        r = (14 + rnd.uniform(0, 10)) * (0.4 + 1.2 * min(1, t * 2))
        out += circle(cx + d * math.cos(a), cy + d * math.sin(a) - 20 * t, r,
                      mix("#9a9590", "#d9d4cf", rnd.random()), sw=3,
                      extra=f'opacity="{fade * 0.9:.2f}"')
    if t < 0.7:
        u = t / 0.7
        size = 40 + 80 * math.sin(math.pi * min(1, u * 1.1) * 0.5)
        op = 1 - max(0, (u - 0.6) / 0.4)
        pts = []
        for k in range(22):
            a = 2 * math.pi * k / 22 + u * 0.6
            rr = size * (1.0 if k % 2 == 0 else 0.62) * (0.9 + 0.2 * rnd.random())
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        out += poly(pts, "#ff7a1a", sw=4, extra=f'opacity="{op:.2f}"')
        pts2 = [(cx + (x - cx) * 0.68, cy + (y - cy) * 0.68) for x, y in pts]
        out += poly(pts2, "#ffb03a", sw=0, extra=f'opacity="{op:.2f}"')
        core = size * 0.42 * (1 - 0.5 * u)
        out += circle(cx, cy, core, "#fff27a", sw=0, extra=f'opacity="{op:.2f}"')
        out += circle(cx - core * 0.3, cy - core * 0.3, core * 0.35, "#ffffff", sw=0,
                      extra=f'opacity="{op * 0.8:.2f}"')
    # flying debris
    for k in range(8):
        a = 2 * math.pi * (k + 0.5) / 8
        d = 20 + 110 * t
        out += rect(cx + d * math.cos(a) - 4, cy + d * math.sin(a) - 4 + 60 * t * t, 8, 8,
                    "#6b4a34", sw=2, extra=f'opacity="{fade:.2f}" transform="{rot(k * 40 + 300 * t, cx + d * math.cos(a), cy + d * math.sin(a))}"')
    return out
