"""Authored clips: JSON timelines over their own atlases (assets/clips/<Name>.json + .png + .xml).

The format is documented in tools/assets/README.md. Keys are step keys: a key sets the values it
names from its frame on; the generator writes a key wherever a value changes.
"""

import math
import random

from . import chars, pieces
from .core import (OUTLINE, circle, ellipse, g, lin_grad, mix, path, rect, render_many, svg_doc,
                   text, write_atlas, write_json)
from .screens import cave_backdrop, cell, lava_lake
from .widgets import lettering


# ---------------------------------------------------------------- art


def bee(flap):
    """The friendly guide bee, facing left; flap 0..3 is the wing position."""
    wa = [-30, -5, 20, -5][flap]
    wings = ""
    for dx, op in ((10, 0.6), (0, 0.85)):
        wings += g(ellipse(70 + dx, 40, 16, 26, "#e6f6ff", sw=3, extra=f'fill-opacity="{op}"'),
                   f"rotate({wa + 20} {68 + dx} 58)")
    body = (
        '<defs><clipPath id="bb"><ellipse cx="72" cy="74" rx="34" ry="28"/></clipPath></defs>'
        + path("M104,76 L120,80 L104,86 Z", OUTLINE, sw=2)
        + ellipse(72, 74, 34, 28, "#ffd93d", sw=3.5)
        + g("".join(rect(x, 40, 10, 70, OUTLINE, sw=0) for x in (70, 90)), extra='clip-path="url(#bb)"')
        + ellipse(72, 74, 34, 28, "none", sw=3.5)
        + circle(40, 66, 24, "#ffd93d", sw=3.5)
        + ellipse(34, 56, 10, 5, "#fff2a8", sw=0)
        + path("M34,44 Q28,26 20,22 M46,44 Q48,26 42,18", "none", sw=3)
        + circle(20, 22, 4, OUTLINE, sw=0) + circle(42, 18, 4, OUTLINE, sw=0)
        + ellipse(32, 64, 6, 8, OUTLINE, sw=0) + circle(30, 61, 2.2, "#ffffff", sw=0)
        + ellipse(47, 64, 5, 7, OUTLINE, sw=0) + circle(45.5, 61, 2, "#ffffff", sw=0)
        + path("M28,76 Q36,84 46,76", "none", sw=3)
        + circle(24, 74, 4, "#ff9aa8", sw=0, extra='opacity="0.7"')
    )
    return svg_doc(128, 128, wings + body)


def sign(i, locked, down):
    w, h = 600, 280
    wood, dark = ("#c98a4a", "#9a6330") if not locked else ("#9a948e", "#77716b")
    if down:
        wood, dark = mix(wood, "#000000", 0.2), mix(dark, "#000000", 0.2)
    body = (rect(280, 200, 40, 80, dark, sw=5)
            + rect(10, 10, w - 20, 200, wood, rx=30, sw=7)
            + path("M30,80 H570 M30,140 H570", "none", stroke=dark, sw=4)
            + rect(30, 20, w - 60, 40, mix(wood, "#ffffff", 0.3), rx=16, sw=0, extra='opacity="0.6"')
            + circle(70, 110, 50, "#ffd24a" if not locked else "#c9c2b8", sw=6)
            + text(70, 135, str(i + 1), 70, sw=12)
            + lettering(340, 110, ["Blue Caves", "Golden Mines", "Deep Roots", "Fire Halls",
                                   "Lava Core"][i], 400, 64,
                        fill="#fff8e6" if not locked else "#e6e1dc"))
    if locked:
        body += g(path("M-22,0 L-22,-16 Q-22,-38 0,-38 Q22,-38 22,-16 L22,0", "none", sw=14)
                  + path("M-22,0 L-22,-16 Q-22,-38 0,-38 Q22,-38 22,-16 L22,0", "none",
                         stroke="#b9c1cc", sw=7)
                  + rect(-34, -4, 68, 52, "#ffcf3d", rx=10, sw=5) + circle(0, 18, 7, OUTLINE, sw=0),
                  "translate(540 170)")
    return svg_doc(480, 224, body, (0, 0, w, h))


def trel_logo():
    body = (rect(8, 8, 224, 144, "#4cd97b", rx=30, sw=7)
            + rect(22, 20, 196, 40, "#a8ecae", rx=18, sw=0, extra='opacity="0.7"')
            + text(120, 104, "TREL", 64, sw=12)
            + path("M60,124 Q120,146 180,124", "none", stroke="#fff8e6", sw=6))
    return svg_doc(240, 160, body)


def curtain():
    w, h = 1600, 1120
    rnd = random.Random(3)
    body = (f"<defs>{lin_grad('wc', '#4fb3e0', '#1c4a80')}</defs>"
            + path(f"M0,60 Q200,0 400,50 T800,50 T1200,50 T1600,40 L1600,{h} L0,{h} Z", "url(#wc)", sw=8)
            + path("M0,110 Q200,60 400,100 T800,100 T1200,100 T1600,90", "none", stroke="#9fe0ff", sw=10,
                   extra='opacity="0.6"'))
    for _ in range(40):
        x, y, r = rnd.uniform(0, w), rnd.uniform(160, h), rnd.uniform(8, 40)
        body += circle(x, y, r, "#bfefff", sw=4, stroke="#ffffff", extra='fill-opacity="0.15" opacity="0.5"')
    return svg_doc(w, h, body)


def bubble_sprite(r):
    s = int(r * 2 + 12)
    return svg_doc(s, s, circle(s / 2, s / 2, r, "#bfefff", stroke="#ffffff", sw=4,
                                extra='fill-opacity="0.25"')
                   + ellipse(s / 2 - r * 0.35, s / 2 - r * 0.35, r * 0.3, r * 0.18, "#ffffff", sw=0))


def chapter_deco(kind):
    if kind == "rock":
        return svg_doc(240, 180, path(pieces.blob(120, 100, 80, 9, 4, 0.25), "#5a4a44", sw=7)
                       + path(pieces.blob(100, 80, 40, 7, 5, 0.2), "#7a6a62", sw=0))
    # a lava fall
    return svg_doc(120, 600, f"<defs>{lin_grad('lf', '#ffd24a', '#ff7a1a')}</defs>"
                   + path("M30,0 Q10,300 40,600 L90,600 Q110,300 90,0 Z", "url(#lf)", sw=7))


def trailer_backdrop(section):
    w, h = 640, 480
    if section == "intro":
        body = cave_backdrop(40, "#2e3a52", "#161c2a", w, h) + lettering(320, 120, "Gorvix", 500, 120,
                                                                          fill="#ffd24a")
        body += lettering(320, 200, "a dog, a cave, a way out", 560, 34)
    elif section == "maze":
        body = cave_backdrop(41, "#3a4a5e", "#1e2836", w, h)
        for r in range(3):
            for c in range(8):
                if r == 1 and c < 6:
                    continue
                body += cell(c * 80, 240 + r * 80, 80, pieces.sand("#9fb4c9", "#7b90a8", (r + c) % 3 + 1, 1), 126)
        body += lettering(320, 80, "Dig your way through the caves", 600, 40)
    elif section == "crystals":
        body = cave_backdrop(42, "#4a3466", "#2c1e42", w, h)
        body += lettering(320, 80, "Collect the crystals", 600, 44)
        body += rect(0, 400, w, 80, "#3a2a4a", sw=0)
    elif section == "danger":
        body = cave_backdrop(43, "#4a2e2a", "#24161a", w, h)
        body += lettering(320, 80, "Mind the boulders and the monsters!", 600, 36, fill="#ff9f43")
        body += rect(0, 400, w, 80, "#3a2624", sw=0)
    else:
        body = cave_backdrop(44, "#4a2e2a", "#24161a", w, h) + lava_lake(380, w, h, 5)
        body += lettering(320, 80, "Find the way out!", 600, 48, fill="#ffd24a")
    return svg_doc(w, h, body)


# ---------------------------------------------------------------- timeline helpers


class Track:
    """Collects one child's keys, writing a key only where a value changes."""

    def __init__(self, name, atlas):
        self.name = name
        self.atlas = atlas
        self.keys = []
        self.last = {}

    def at(self, frame, **vals):
        vals = {k: (round(v, 1) if isinstance(v, float) else v) for k, v in vals.items()}
        changed = {k: v for k, v in vals.items() if self.last.get(k) != v}
        if changed:
            self.keys.append({"frame": frame, **changed})
            self.last.update(changed)

    def json(self):
        return {"name": self.name, "atlas": self.atlas, "keys": self.keys}


def clip(name, w, h, frames, children, labels=None, scale=0.5, loop=False):
    return {"width": w, "height": h, "atlas": f"clips/{name}", "atlasScale": scale, "frames": frames,
            "loop": loop, "labels": labels or {}, "children": children, "scripts": {}}


def bee_path(track, frames, pos_fn, flap_every=2, closed=False):
    """Keys a bee along pos_fn(t) -> (x, y); it faces its direction of travel. A closed path stops
    one step short of t = 1, so a looping clip does not show its first pose twice."""
    px = None
    for f in range(1, frames + 1):
        t = (f - 1) / (frames if closed else max(1, frames - 1))
        x, y = pos_fn(t)
        face = track.last.get("scaleX", 1)
        if px is not None and abs(x - px) > 0.05:
            face = 1 if x < px else -1
        px = x
        track.at(f, frameName=f"bee_{(f // flap_every) % 4}", x=x, y=y, scaleX=face, alpha=1)


# ---------------------------------------------------------------- clips


def bee_atlas(name, extra=()):
    imgs = render_many([bee(k) for k in range(4)] + [s for _, s in extra])
    frames = [(f"bee_{k}", imgs[k]) for k in range(4)] + [(n, im) for (n, _), im in zip(extra, imgs[4:])]
    write_atlas(f"clips/{name}", frames, trim=True, gutter=2)


def build_bees():
    # TheBee: circles over the menu; 240 frames, the last joins the first
    bee_atlas("TheBee")
    tr = Track("bee", "clips/TheBee")
    bee_path(tr, 240, lambda t: (560 + 150 * math.cos(2 * math.pi * t),
                                 150 + 50 * math.sin(4 * math.pi * t) + 30 * math.sin(2 * math.pi * t)),
             closed=True)
    write_json("clips/TheBee.json", clip("TheBee", 800, 480, 240, [tr.json()], loop=True))
    # GuidedBee: flies in along a curve and settles (stops on its last frame)
    bee_atlas("GuidedBee")
    tr = Track("bee", "clips/GuidedBee")

    def guided(t):
        u = min(1.0, t / 0.8)
        e = 1 - (1 - u) ** 3
        x = 860 - 260 * e
        y = 150 - 110 * e + 40 * math.sin(math.pi * e * 2) * (1 - e)
        if t > 0.8:
            y += 4 * math.sin((t - 0.8) * 30)
        return x, y

    bee_path(tr, 120, guided)
    write_json("clips/GuidedBee.json", clip("GuidedBee", 800, 200, 120, [tr.json()]))
    # GuidedBee2: across the screen and away
    bee_atlas("GuidedBee2")
    tr = Track("bee", "clips/GuidedBee2")
    bee_path(tr, 130, lambda t: (-60 + 920 * t, 100 + 60 * math.sin(2 * math.pi * 1.5 * t)))
    write_json("clips/GuidedBee2.json", clip("GuidedBee2", 800, 200, 130, [tr.json()]))


def build_trel():
    write_atlas("clips/TrelLogo", [("trel_logo", render_many([trel_logo()])[0])], trim=True, gutter=2)
    tr = Track("logo", "clips/TrelLogo")
    tr.at(1, frameName="trel_logo", x=60, y=40, alpha=1)
    write_json("clips/TrelLogo.json", clip("TrelLogo", 120, 80, 1, [tr.json()]))


def build_pause():
    rnd = random.Random(12)
    sizes = [12, 20, 30]
    imgs = render_many([curtain()] + [bubble_sprite(r) for r in sizes])
    write_atlas("clips/PauseScreenBack", [("curtain", imgs[0])] + [(f"bubble_{k}", im) for k, im in
                                                                   enumerate(imgs[1:])],
                trim=True, gutter=2)
    frames = 36
    kids = []
    cur = Track("curtain", "clips/PauseScreenBack")
    for f in range(1, frames + 1):
        t = (f - 1) / (frames - 1)
        e = 1 - (1 - t) ** 3
        # the curtain (800 x 560 units) rises from below until it covers the screen
        cur.at(f, frameName="curtain", x=400, y=480 + 280 - 520 * e, alpha=1)
    kids.append(cur.json())
    for k in range(14):
        b = Track(f"bubble{k}", "clips/PauseScreenBack")
        x0 = rnd.uniform(30, 770)
        start = rnd.randint(1, 12)
        speed = rnd.uniform(14, 26)
        for f in range(start, frames + 1):
            y = 520 - (f - start) * speed
            b.at(f, frameName=f"bubble_{k % 3}", x=x0 + 10 * math.sin(f / 4 + k), y=y,
                 alpha=1 if y > -40 else 0)
        kids.append(b.json())
    write_json("clips/PauseScreenBack.json", clip("PauseScreenBack", 800, 480, frames, kids))


def build_chapters():
    items = []
    for i in range(5):
        for locked in (False, True):
            for down in (False, True):
                items.append((f"sign{i + 1}_{'locked' if locked else 'unlocked'}_{'down' if down else 'up'}",
                              sign(i, locked, down)))
    items += [("rock", chapter_deco("rock")), ("lavafall", chapter_deco("fall"))]
    imgs = render_many([s for _, s in items])
    write_atlas("clips/ChapterSelectBack", [(n, im) for (n, _), im in zip(items, imgs)], trim=True,
                gutter=2)
    atlas = "clips/ChapterSelectBack"
    signs = []
    xs = [400, 560, 260, 540, 300]
    for i in range(5):
        tr = Track("sign", atlas)
        for f, (state, dy) in enumerate((("unlocked_up", 0), ("unlocked_down", 2), ("locked_up", 0),
                                         ("locked_down", 2)), 1):
            tr.at(f, frameName=f"sign{i + 1}_{state}", x=0, y=dy, alpha=1)
        signs.append({"name": f"c_{i + 1}",
                      "clip": {"frames": 4, "loop": False,
                               "labels": {"unlocked_up": 1, "unlocked_down": 2, "locked_up": 3,
                                          "locked_down": 4},
                               "children": [tr.json()]},
                      "keys": [{"frame": 1, "x": xs[i], "y": 220 + i * 270}]})
    chapters_mc = {"name": "chapters_mc", "clip": {"frames": 1, "labels": {}, "children": signs},
                   "keys": [{"frame": 1, "x": 0, "y": 0}]}
    holder = {"name": "signs", "clip": {"frames": 1, "labels": {}, "children": [chapters_mc]},
              "keys": [{"frame": 1, "x": 0, "y": 0}]}
    deco = []
    for k, (kind, x, y) in enumerate((("rock", 90, 420), ("rock", 720, 700), ("lavafall", 60, 1180),
                                      ("lavafall", 750, 1260), ("rock", 100, 960))):
        tr = Track(f"{kind}{k}", atlas)
        tr.at(1, frameName=kind, x=x, y=y, alpha=1)
        deco.append(tr.json())
    write_json("clips/ChapterSelectBack.json",
               clip("ChapterSelectBack", 800, 1500, 1, [holder] + deco))


def build_trailer():
    sections = ["intro", "maze", "crystals", "danger", "escape"]
    lengths = [300, 360, 360, 360, 420]
    starts = [1]
    for ln in lengths[:-1]:
        starts.append(starts[-1] + ln)
    total = sum(lengths)
    sprites = [
        ("dog_walk_0", svg_doc(128, 128, chars.dog_walk_frame(0))),
        ("dog_walk_1", svg_doc(128, 128, chars.dog_walk_frame(6))),
        ("dog_walk_2", svg_doc(128, 128, chars.dog_walk_frame(12))),
        ("dog_walk_3", svg_doc(128, 128, chars.dog_walk_frame(18))),
        ("dog_sit", svg_doc(128, 128, chars.dog_sitting())),
        ("boulder", svg_doc(128, 128, pieces.boulder(0, *pieces.BOULDERS["blue_ball"]))),
        ("wasp_0", svg_doc(128, 128, chars.stingy(0))),
        ("wasp_1", svg_doc(128, 128, chars.stingy(2))),
        ("exit_open", svg_doc(128, 128, pieces.exit_win(0))),
        ("exit_closed", svg_doc(128, 128, pieces.exit_idle("lava", 0))),
        ("sparkle", svg_doc(64, 64, path("M32,4 L38,26 L60,32 L38,38 L32,60 L26,38 L4,32 L26,26 Z",
                                         "#fff6c0", sw=3))),
    ] + [(f"gem_{k}", svg_doc(126, 126, pieces.crystal(pieces.GEMS[k], ""))) for k in range(8)]
    backs = [(f"back_{s}", trailer_backdrop(s)) for s in sections]
    imgs = render_many([s for _, s in backs + sprites])
    write_atlas("clips/Trailer", [(n, im) for (n, _), im in zip(backs + sprites, imgs)], trim=True,
                gutter=2)
    atlas = "clips/Trailer"
    kids = []
    for s, st, ln in zip(sections, starts, lengths):
        tr = Track(f"back_{s}", atlas)
        tr.at(1, frameName=f"back_{s}", x=320, y=240, alpha=1 if st == 1 else 0)
        if st > 1:
            tr.at(st, alpha=1)
        if st + ln <= total:
            tr.at(st + ln, alpha=0)
        kids.append(tr.json())
    dog = Track("dog", atlas)
    dog.at(1, frameName="dog_sit", x=-100, y=330, alpha=0)

    def walk(f0, f1, x0, x1, y, step=2):
        for f in range(f0, f1, step):
            t = (f - f0) / (f1 - f0)
            dog.at(f, frameName=f"dog_walk_{(f // 6) % 4}", x=x0 + (x1 - x0) * t, y=y, scaleX=1 if x1 < x0 else -1,
                   alpha=1)

    walk(40, 200, -80, 320, 330)
    dog.at(200, frameName="dog_sit", scaleX=-1)
    walk(starts[1], starts[1] + 300, 40, 480, 352)
    dog.at(starts[1] + 300, frameName="dog_sit")
    walk(starts[2], starts[2] + 300, 600, 60, 340)
    dog.at(starts[2] + 300, frameName="dog_sit")
    walk(starts[3], starts[3] + 120, 80, 260, 340)
    dog.at(starts[3] + 120, frameName="dog_sit")
    walk(starts[3] + 200, starts[3] + 340, 260, 60, 340)
    walk(starts[4], starts[4] + 200, 40, 300, 300)
    for f in range(starts[4] + 200, starts[4] + 280, 2):
        t = (f - starts[4] - 200) / 80
        dog.at(f, frameName="dog_walk_1", x=300 + 150 * t, y=300 - 120 * math.sin(math.pi * t) + 40 * t,
               alpha=round(1 - max(0, t - 0.7) / 0.3, 2))
    dog.at(starts[4] + 280, alpha=0)
    kids.append(dog.json())
    # crystals to collect
    for k in range(4):
        gem = Track(f"gem{k}", atlas)
        x = 520 - k * 130
        gem.at(1, frameName=f"gem_{k * 2}", x=x, y=340, alpha=0, scaleX=0.6, scaleY=0.6)
        gem.at(starts[2] + 10, alpha=1)
        taken = starts[2] + int((600 - x) / 540 * 300)
        gem.at(taken, alpha=0)
        kids.append(gem.json())
        sp = Track(f"sparkle{k}", atlas)
        sp.at(1, frameName="sparkle", x=x, y=330, alpha=0)
        for f in range(taken, taken + 20, 2):
            sp.at(f, alpha=round(1 - (f - taken) / 20, 2), scaleX=1 + (f - taken) / 20, scaleY=1 + (f - taken) / 20)
        sp.at(taken + 20, alpha=0)
        kids.append(sp.json())
    # danger: a boulder falls, a wasp hovers
    bo = Track("boulder", atlas)
    bo.at(1, frameName="boulder", x=300, y=-80, alpha=0)
    bo.at(starts[3] + 130, alpha=1)
    for f in range(starts[3] + 130, starts[3] + 170, 2):
        t = (f - starts[3] - 130) / 40
        bo.at(f, y=-60 + 400 * t * t)
    bo.at(starts[3] + 170, y=340)
    bo.at(starts[4], alpha=0)
    kids.append(bo.json())
    wasp = Track("wasp", atlas)
    wasp.at(1, frameName="wasp_0", x=520, y=200, alpha=0)
    for f in range(starts[3], starts[4], 2):
        wasp.at(f, frameName=f"wasp_{(f // 2) % 2}", x=520 + 40 * math.sin(f / 30),
                y=200 + 20 * math.sin(f / 11), alpha=1)
    wasp.at(starts[4], alpha=0)
    kids.append(wasp.json())
    ex = Track("exit", atlas)
    ex.at(1, frameName="exit_closed", x=460, y=330, alpha=0, scaleX=1.2, scaleY=1.2)
    ex.at(starts[4], alpha=1)
    ex.at(starts[4] + 120, frameName="exit_open")
    kids.append(ex.json())
    labels = {s: st for s, st in zip(sections, starts)}
    write_json("clips/Trailer.json", clip("Trailer", 640, 480, total, kids, labels, scale=1.0))


def build():
    build_bees()
    build_trel()
    build_pause()
    build_chapters()
    build_trailer()
