"""The ten maze backgrounds: calm, low-contrast cave scenes shown through dug cells."""

import random

from .core import g, lin_grad, mix, path, rad_grad, rect, render_many, save_jpg, svg_doc

W, H = 1280, 768


def _layer(rnd, base_y, amp, col, n=9, op=1.0):
    """A ridge of rock across the picture: a smooth wavy top edge, filled down to the bottom."""
    pts = [(x, base_y + rnd.uniform(-amp, amp)) for x in [i * W / (n - 1) for i in range(n)]]
    d = f"M0,{H} L0,{pts[0][1]:.1f}"
    for k in range(1, n):
        x0, y0 = pts[k - 1]
        x1, y1 = pts[k]
        d += f" C{x0 + (x1 - x0) / 2:.1f},{y0:.1f} {x0 + (x1 - x0) / 2:.1f},{y1:.1f} {x1:.1f},{y1:.1f}"
    d += f" L{W},{H} Z"
    return path(d, col, stroke="none", sw=0, extra=f'opacity="{op}"')


def _ceiling(rnd, col, n=14, depth=120):
    d = "M0,0"
    for k in range(n + 1):
        x = k * W / n
        y = rnd.uniform(depth * 0.3, depth) if k % 2 else rnd.uniform(0, depth * 0.3)
        d += f" L{x:.1f},{y:.1f}"
    d += f" L{W},0 Z"
    return path(d, col, stroke="none", sw=0)


def _stalactites(rnd, col, count=10, ln=160):
    out = ""
    for _ in range(count):
        x = rnd.uniform(0, W)
        w = rnd.uniform(20, 50)
        h = rnd.uniform(ln * 0.4, ln)
        out += path(f"M{x - w:.1f},0 Q{x - w * 0.2:.1f},{h * 0.6:.1f} {x:.1f},{h:.1f} "
                    f"Q{x + w * 0.2:.1f},{h * 0.6:.1f} {x + w:.1f},0 Z", col, stroke="none", sw=0)
    return out


def _glow(x, y, r, col, op, gid):
    return (f"<defs>{rad_grad(gid, [(0, col, op), (1, col, 0)])}</defs>"
            f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#{gid})"/>')


def scene(name):
    rnd = random.Random(sum(map(ord, name)))
    spec = {
        "bg_orange": ("#7a4a2c", "#4e2e1c", "#8a5634", "#6a3e24"),
        "bg_new_orange": ("#80502e", "#5a3420", "#93603a", "#70462a"),
        "bg_small_orange": ("#7c4e30", "#553422", "#8c5a38", "#6c4428"),
        "bg_new_waterfall": ("#2e5066", "#1c3444", "#3a6078", "#28485c"),
        "bg_new_purple": ("#4a3466", "#2c1e42", "#5a4078", "#3e2c58"),
        "bg_nature": ("#3e4a2c", "#262e1a", "#4c5a34", "#344026"),
        "bg_abstract": ("#4a4466", "#2e2a44", "#5a5478", "#3c3858"),
        "bg_blue": ("#35587a", "#203850", "#43688c", "#2c4a68"),
        "bg_green2": ("#2e5246", "#1c342c", "#3a6254", "#28463a"),
        "bg_green1": ("#3c5a36", "#243a22", "#4a6a40", "#30482c"),
    }[name]
    top, bottom, light, mid = spec
    body = f"<defs>{lin_grad('sky', top, bottom)}</defs>" + rect(0, 0, W, H, "url(#sky)", sw=0)
    body += _glow(W * rnd.uniform(0.3, 0.7), H * 0.45, 520, light, 0.55, "gl")
    # far, middle and near rock ridges, each a little darker
    body += _layer(rnd, H * 0.55, 60, mix(mid, top, 0.5), op=0.8)
    if name == "bg_new_waterfall":
        x = W * 0.62
        body += rect(x - 70, 0, 140, H, "#6f9fb8", sw=0, extra='opacity="0.45"')
        for k in range(14):
            xx = x - 60 + k * 9
            body += path(f"M{xx},0 L{xx + rnd.uniform(-4, 4):.1f},{H}", "none", stroke="#a8cbdc", sw=2,
                         extra='opacity="0.35"')
        body += f'<ellipse cx="{x}" cy="{H * 0.8}" rx="220" ry="40" fill="#8fb8cc" opacity="0.3"/>'
    if name == "bg_new_purple":
        for _ in range(16):
            x, y = rnd.uniform(0, W), rnd.uniform(H * 0.3, H)
            h = rnd.uniform(50, 160)
            a = rnd.uniform(-25, 25)
            body += g(path(f"M{x - 18:.1f},{y:.1f} L{x - 18:.1f},{y - h * 0.7:.1f} L{x:.1f},{y - h:.1f} "
                           f"L{x + 18:.1f},{y - h * 0.7:.1f} L{x + 18:.1f},{y:.1f} Z",
                           "#7a5aa8", stroke="#8e70bc", sw=3, extra='opacity="0.45"'),
                      f"rotate({a:.1f} {x:.1f} {y:.1f})")
    if name == "bg_blue":
        for _ in range(12):
            x = rnd.uniform(0, W)
            body += path(f"M{x - 40:.1f},{H} L{x:.1f},{H - rnd.uniform(150, 380):.1f} L{x + 40:.1f},{H} Z",
                         "#5c84a8", stroke="#7aa2c4", sw=3, extra='opacity="0.45"')
    body += _layer(rnd, H * 0.72, 50, mid, op=0.85)
    if name == "bg_nature":
        for _ in range(12):
            x = rnd.uniform(0, W)
            d = f"M{x:.1f},0"
            y = 0
            while y < H * 0.8:
                y += rnd.uniform(60, 120)
                x += rnd.uniform(-50, 50)
                d += f" Q{x + rnd.uniform(-40, 40):.1f},{y - 40:.1f} {x:.1f},{y:.1f}"
            body += path(d, "none", stroke="#5a4630", sw=rnd.uniform(6, 14), extra='opacity="0.55"')
        for _ in range(30):
            body += f'<ellipse cx="{rnd.uniform(0, W):.0f}" cy="{rnd.uniform(0, H):.0f}" rx="{rnd.uniform(20, 60):.0f}" ry="{rnd.uniform(10, 26):.0f}" fill="#5e7a3a" opacity="0.35"/>'
    if name == "bg_abstract":
        for _ in range(18):
            body += f'<circle cx="{rnd.uniform(0, W):.0f}" cy="{rnd.uniform(0, H):.0f}" r="{rnd.uniform(40, 200):.0f}" fill="{rnd.choice(["#6a6490", "#54507a", "#7a5a8a"])}" opacity="0.28"/>'
    if name == "bg_small_orange":
        for yy in range(0, H, 48):
            for xx in range(0, W, 48):
                ox = 24 if (yy // 48) % 2 else 0
                body += f'<circle cx="{xx + ox}" cy="{yy}" r="9" fill="#9a6642" opacity="0.35"/>'
    if name in ("bg_orange", "bg_new_orange"):
        for _ in range(8):
            y = rnd.uniform(H * 0.2, H)
            body += path(f"M0,{y:.0f} C{W * 0.3:.0f},{y - 40:.0f} {W * 0.7:.0f},{y + 40:.0f} {W},{y - 10:.0f}",
                         "none", stroke="#9a6440", sw=rnd.uniform(6, 16), extra='opacity="0.3"')
    if name in ("bg_green1", "bg_green2"):
        for _ in range(40):
            x, y = rnd.uniform(0, W), rnd.uniform(H * 0.2, H)
            body += path(f"M{x:.0f},{y:.0f} q-6,-30 4,-50 M{x:.0f},{y:.0f} q10,-24 22,-34", "none",
                         stroke="#6a9a5a", sw=5, extra='opacity="0.35"')
    body += _layer(rnd, H * 0.88, 40, mix(mid, bottom, 0.6), op=0.9)
    body += _ceiling(rnd, mix(bottom, top, 0.3))
    body += _stalactites(rnd, mix(bottom, top, 0.3))
    # soft vignette keeps the edges quiet
    body += (f"<defs>{rad_grad('vg', [(0.55, '#000000', 0), (1, '#000000', 0.35)], r=0.75)}</defs>"
             + rect(0, 0, W, H, "url(#vg)", sw=0))
    return svg_doc(W, H, body)


NAMES = ["bg_orange", "bg_new_waterfall", "bg_new_orange", "bg_new_purple", "bg_nature",
         "bg_abstract", "bg_blue", "bg_small_orange", "bg_green2", "bg_green1"]


def build():
    imgs = render_many([scene(n) for n in NAMES])
    for n, im in zip(NAMES, imgs):
        save_jpg(im, f"images/backgrounds/{n}.jpg", 85)
