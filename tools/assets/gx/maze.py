"""Builds the maze atlases (assets/atlases/<id>.png + .xml)."""

from . import chars, pieces
from .core import anim_frames, render_many, svg_doc, write_atlas

N = 128


def _frames(bodies, size=N, view=N):
    return render_many([svg_doc(size, size, b, (0, 0, view, view)) for b in bodies])


def _atlas(atlas_id, anim, bodies, size=N, holds=None):
    sheet = atlas_id.split("/")[0]
    imgs = _frames(bodies, size, size)
    write_atlas("atlases/" + atlas_id, anim_frames(f"{sheet}_{anim}", imgs, holds), trim=True,
                gutter=2, extrude=True)
    return imgs


def build():
    _atlas("kivo/idle", "idle", [chars.dog_front_frame(i) for i in range(60)])
    _atlas("kivo/left", "left", [chars.dog_walk_frame(i) for i in range(24)])
    _atlas("stingy/idle", "idle", [chars.stingy(i) for i in range(24)])
    _atlas("drago/idle", "idle", [chars.drago(i) for i in range(30)])
    _atlas("kitty/idle", "idle", [chars.kitty_idle(i) for i in range(48)])
    _atlas("kitty/left", "left", [chars.kitty_walk(i) for i in range(30)])
    for name, (fill, shade, hi, seed) in pieces.BOULDERS.items():
        _atlas(f"{name}/idle", "idle", [pieces.boulder(0, fill, shade, hi, seed)])
        # a full turn over 20 frames, counter-clockwise for a roll to the left
        _atlas(f"{name}/left", "left",
               [pieces.boulder(-360 * i / 20, fill, shade, hi, seed) for i in range(20)])
    _atlas("bomb/idle", "idle", [pieces.bomb(i) for i in range(20)])
    glint = [i / 20 if i <= 20 else None for i in range(40)]
    _atlas("iron_ball/idle", "idle", [pieces.iron_ball(0, glint[i]) for i in range(40)])
    # half a turn brings the two-fold seam back to the idle pose on the last frame
    _atlas("iron_ball/left", "left", [pieces.iron_ball(-180 * (i + 1) / 10) for i in range(10)])
    _atlas("iron_ball/splash", "splash", [pieces.iron_splash(i) for i in range(16)])
    _atlas("lever/off", "off", [pieces.lever(-45, False)])
    _atlas("lever/on", "on", [pieces.lever(45, True)])
    _atlas("lever/turnon", "turnon",
           [pieces.lever(-45 + 90 * pieces.ease(i / 15), i == 15) for i in range(16)])
    _atlas("lever/turnoff", "turnoff",
           [pieces.lever(45 - 90 * pieces.ease(i / 15), i != 15) for i in range(16)])
    _atlas("door/closed", "closed", [pieces.door(0)])
    _atlas("door/opening", "opening", [pieces.door(pieces.ease(i / 23)) for i in range(24)])
    _atlas("door/open", "open", [pieces.door(1)])
    # every look of an exit stands in the ring of its theme's walls, open ones too
    for theme, tag in (("blue", "blue"), ("yellow", "dirt"), ("lava", "lava")):
        _atlas(f"exit/{tag}_idle", f"{tag}_idle", [pieces.exit_idle(theme, i) for i in range(40)])
        _atlas(f"exit/{tag}_exit", f"{tag}_exit",
               [pieces.exit_opening(i, theme=theme) for i in range(30)])
        _atlas(f"exit/{tag}_win", f"{tag}_win", [pieces.exit_win(i, theme=theme) for i in range(40)])
    _atlas("effects/explode", "explode", [pieces.explosion(i) for i in range(28)], size=256)
    build_static()


def static_bodies():
    items = []
    for theme in ("blue", "yellow", "lava"):
        for v in (1, 2, 3):
            items.append((f"u_{theme}_{v}", pieces.wall_unbreakable(theme, v)))
    for theme in ("blue", "yellow", "lava"):
        for v in (1, 2, 3):
            items.append((f"b_{theme}_{v}", pieces.wall_breakable(theme, v)))
    for k, theme in enumerate(("blue", "yellow", "lava")):
        th = pieces.THEMES[theme]
        for v in (1, 2, 3):
            items.append((f"s_{theme}_{v}", pieces.sand(th["sand"], th["sand2"], v, k + 1)))
    items.append(("s1", pieces.sand("#b08456", "#8d6640", 1, 7)))
    items.append(("s2", pieces.sand("#c7b48f", "#a8946c", 2, 8)))
    for k, col in enumerate(pieces.GEMS):
        items.append((f"c{k + 1}", pieces.crystal(col, "")))
    for k, col in enumerate(pieces.GEMS):
        items.append((f"c{k + 1}a", pieces.crystal(col, "a")))
    return items


def build_static():
    items = static_bodies()
    imgs = render_many([svg_doc(126, 126, b) for _, b in items])
    write_atlas("atlases/static/idle", [(n, im) for (n, _), im in zip(items, imgs)], trim=True,
                gutter=2, extrude=True)
