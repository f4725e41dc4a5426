#!/usr/bin/python3
"""Contact sheets: every atlas and font of assets/ drawn frame by frame onto PNG pages.

Usage: contact_sheet.py [assets-dir] [out-dir]
Writes <out-dir>/contact-<group>.png pages (not committed) and docs/assets-preview.png (committed,
small): one look at everything to see that the art belongs together.
"""

import os
import sys
import xml.etree.ElementTree as ET

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
FONT = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 11)
BOLD = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 15)


def checker(w, h, a=(120, 150, 180), b=(105, 135, 165), s=8):
    img = Image.new("RGBA", (w, h), a + (255,))
    d = ImageDraw.Draw(img)
    for y in range(0, h, s):
        for x in range((y // s % 2) * s, w, 2 * s):
            d.rectangle([x, y, x + s - 1, y + s - 1], fill=b + (255,))
    return img


def load_frames(xml_path):
    """Unique frames of an atlas, put back into their untrimmed boxes, in play order."""
    root = ET.parse(xml_path).getroot()
    sheet = Image.open(os.path.splitext(xml_path)[0] + ".png").convert("RGBA")
    out, seen = [], set()
    for st in root.findall("SubTexture"):
        a = st.attrib
        key = (a["name"], a["x"], a["y"])
        if key in seen:
            continue
        seen.add(key)
        x, y, w, h = (int(a[k]) for k in ("x", "y", "width", "height"))
        fx, fy = int(a.get("frameX", 0)), int(a.get("frameY", 0))
        fw, fh = int(a.get("frameWidth", w)), int(a.get("frameHeight", h))
        frame = Image.new("RGBA", (fw, fh))
        frame.paste(sheet.crop((x, y, x + w, y + h)), (-fx, -fy))
        out.append((a["name"], frame))
    return out


def page(title, groups, cell=96, cols=12, max_frames=24):
    rows = []
    for name, frames in groups:
        frames = frames[:: max(1, len(frames) // max_frames)][:max_frames]
        rows.append((name, frames))
    height = 40 + sum(26 + ((len(f) + cols - 1) // cols) * (cell + 16) for _, f in rows)
    img = Image.new("RGBA", (cols * (cell + 6) + 20, height), (245, 240, 230, 255))
    d = ImageDraw.Draw(img)
    d.text((10, 10), title, font=BOLD, fill=(42, 28, 18))
    y = 40
    for name, frames in rows:
        d.text((10, y), name, font=BOLD, fill=(42, 28, 18))
        y += 22
        for k, (fname, fr) in enumerate(frames):
            cx = 10 + (k % cols) * (cell + 6)
            cy = y + (k // cols) * (cell + 16)
            bg = checker(cell, cell)
            sc = min(cell / fr.width, cell / fr.height)
            th = fr.resize((max(1, int(fr.width * sc)), max(1, int(fr.height * sc))), Image.LANCZOS)
            bg.alpha_composite(th, ((cell - th.width) // 2, (cell - th.height) // 2))
            img.paste(bg, (cx, cy))
            d.text((cx, cy + cell), fname[-14:], font=FONT, fill=(60, 50, 40))
        y += ((len(frames) + cols - 1) // cols) * (cell + 16) + 4
    return img


def collect(assets, sub):
    groups = []
    base = os.path.join(assets, sub)
    for dirpath, _, files in sorted(os.walk(base)):
        for fn in sorted(files):
            if fn.endswith(".xml"):
                p = os.path.join(dirpath, fn)
                groups.append((os.path.relpath(p, assets)[:-4], load_frames(p)))
    return groups


def _state(keys, frame):
    st = {}
    for k in keys:
        if k["frame"] > frame:
            break
        st.update(k)
    return st if keys and keys[0]["frame"] <= frame else None


def draw_clip(canvas, clip, frame, ox, oy, scale, atlases, assets):
    """Draws one frame of an authored clip the way the format reads (see tools/assets/README.md)."""
    pix = clip.get("atlasScale", 0.5)
    for ch in clip.get("children", []):
        st = _state(ch.get("keys", []), frame)
        if st is None or st.get("visible", True) is False:
            continue
        x, y = ox + st.get("x", 0) * scale, oy + st.get("y", 0) * scale
        if "clip" in ch:
            sub = dict(ch["clip"])
            sub.setdefault("atlasScale", pix)
            n = sub.get("frames", 1)
            draw_clip(canvas, sub, (frame - 1) % n + 1, x, y, scale, atlases, assets)
            continue
        stem = ch["atlas"]
        if stem not in atlases:
            atlases[stem] = dict(load_frames(os.path.join(assets, stem + ".xml")))
        fr = atlases[stem].get(st.get("frameName"))
        if fr is None or st.get("alpha", 1) <= 0:
            continue
        sx, sy = st.get("scaleX", 1) * pix * scale, st.get("scaleY", 1) * pix * scale
        im = fr.resize((max(1, int(fr.width * abs(sx))), max(1, int(fr.height * abs(sy)))))
        if sx < 0:
            im = im.transpose(Image.FLIP_LEFT_RIGHT)
        if st.get("rotation"):
            im = im.rotate(-st["rotation"], expand=True)
        if st.get("alpha", 1) < 1:
            a = im.getchannel("A").point(lambda v: int(v * st["alpha"]))
            im.putalpha(a)
        canvas.alpha_composite(im, (int(x - im.width / 2), int(y - im.height / 2)))


def clip_page(assets):
    import json

    rows = []
    cdir = os.path.join(assets, "clips")
    for fn in sorted(os.listdir(cdir)) if os.path.isdir(cdir) else []:
        if not fn.endswith(".json"):
            continue
        clip = json.load(open(os.path.join(cdir, fn), encoding="utf-8"))
        n = clip["frames"]
        picks = sorted({1, n} | {1 + (n - 1) * k // 7 for k in range(8)})
        scale = min(180 / clip["width"], 180 / clip["height"])
        shots = []
        for f in picks:
            c = checker(int(clip["width"] * scale) + 1, int(clip["height"] * scale) + 1)
            draw_clip(c, clip, f, 0, 0, scale, {}, assets)
            shots.append((f"frame {f}", c))
        rows.append((fn[:-5], shots))
    return page("Clips (frames drawn from their timelines)", rows, cell=180, cols=8, max_frames=8)


MOCK = [
    "################",
    "#!..1.o..%%.Q..#",
    "#.##..   .%%.o.#",
    "#..3.i  S ..,,.#",
    "#$$$..l.d..,,2.#",
    "#.. s..o.....c.#",
    "#..W.. K...D...#",
    "#.@@@..o.i.....#",
    "#....5.....6..v#",
    "################",
]
MOCK_STATIC = {"#": "u_blue_1", "$": "u_yellow_2", "@": "u_lava_3", "%": "b_blue_2", ".": "s_blue_1",
               ",": "s_yellow_2", "1": "c1", "2": "c2", "3": "c3", "5": "c5", "6": "c6", "Q": "c1a",
               "W": "c2a"}
MOCK_ANIM = {"!": "kivo/idle", "o": "blue_ball/idle", "c": "yellow_ball/idle", "i": "iron_ball/idle",
             "s": "bomb/idle", "S": "stingy/idle", "D": "drago/idle", "K": "kitty/left",
             "l": "lever/off", "d": "door/closed", "v": "exit/blue_idle"}


def maze_mock(assets, cs=60):
    """The maze as the game screen shows it: 60-pixel cells over a background."""
    rows = len(MOCK)
    cols = len(MOCK[0])
    bg = Image.open(os.path.join(assets, "images/backgrounds/bg_blue.jpg")).convert("RGBA")
    bg = bg.resize((cols * cs, rows * cs))
    static = dict(load_frames(os.path.join(assets, "atlases/static/idle.xml")))
    anims = {}
    for r, line in enumerate(MOCK):
        for c, ch in enumerate(line):
            name = MOCK_STATIC.get(ch)
            if name:
                bg.alpha_composite(static[name].resize((cs, cs), Image.LANCZOS), (c * cs, r * cs))
            aid = MOCK_ANIM.get(ch)
            if aid:
                if aid not in anims:
                    anims[aid] = load_frames(os.path.join(assets, "atlases", aid + ".xml"))[0][1]
                bg.alpha_composite(anims[aid].resize((cs, cs), Image.LANCZOS), (c * cs, r * cs))
    return bg


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets")
    out = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs", "contact")
    os.makedirs(out, exist_ok=True)
    atl = collect(assets, "atlases")
    maze = [gp for gp in atl if not gp[0].startswith("atlases/ui")]
    ui = [gp for gp in atl if gp[0].startswith("atlases/ui")]
    pages = {
        "maze": page("Maze atlases", maze, max_frames=48),
        "ui": page("UI atlases", ui, cell=140, cols=8, max_frames=16),
        "fonts": page("Bitmap fonts", collect(assets, "fonts"), cell=60, cols=20, max_frames=60),
        "clips": page("Clip atlases", collect(assets, "clips"), cell=140, cols=8, max_frames=16),
        "timelines": clip_page(assets),
    }
    pages["mock"] = maze_mock(assets)
    for k, im in pages.items():
        im.convert("RGB").save(os.path.join(out, f"contact-{k}.png"))
    preview(assets, maze)


def menu_mock(assets):
    """The main menu as laid out at the design size (800 x 480)."""
    bg = Image.open(os.path.join(assets, "images/screens/FirstBackground.png")).convert("RGBA")
    bg = bg.resize((800, 480), Image.LANCZOS)
    fr = dict(load_frames(os.path.join(assets, "atlases/ui/mainmenu.xml")))

    def put(im, x, y, s=0.5):
        im = im.resize((int(im.width * s), int(im.height * s)), Image.LANCZOS)
        bg.alpha_composite(im, (int(x), int(y)))

    put(fr["logo_text"], 175, 10)
    for k, n in enumerate(["play", "help", "settings", "moregames"]):
        put(fr[n + "_up"], 40, 160 + k * 70)
    put(Image.open(os.path.join(assets, "images/screens/StaticTobbit.png")).convert("RGBA"), 420, 170,
        0.45)
    return bg


def preview(assets, maze):
    """docs/assets-preview.png: the maze at game scale, the menu, a strip of frames and fonts."""
    mock = maze_mock(assets)
    menu = menu_mock(assets).resize((480, 288), Image.LANCZOS)
    strip = page("Animations (every 4th frame) and fonts",
                 [(n, f[::4][:16]) for n, f in maze if n.split("/", 1)[1] in (
                     "kivo/idle", "kivo/left", "kitty/left", "door/opening", "exit/blue_exit",
                     "effects/explode")]
                 + [(n, f[:42]) for n, f in collect(assets, "fonts") if "title" in n or "symbols-p60" in n],
                 cell=56, cols=16, max_frames=42)
    w = max(mock.width, strip.width)
    out = Image.new("RGBA", (w, mock.height + 300 + strip.height), (245, 240, 230, 255))
    out.alpha_composite(mock, (0, 0))
    out.alpha_composite(menu, (0, mock.height + 6))
    lc = Image.open(os.path.join(assets, "images/screens/LavaBackground.png")).convert("RGBA")
    lc = lc.resize((480 * 2 // 3, 288 * 2 // 3), Image.LANCZOS)
    out.alpha_composite(lc, (490, mock.height + 6))
    out.alpha_composite(strip, (0, mock.height + 300))
    os.makedirs(os.path.join(ROOT, "docs"), exist_ok=True)
    out.convert("RGB").quantize(256, dither=Image.Dither.NONE).save(
        os.path.join(ROOT, "docs", "assets-preview.png"), optimize=True)


if __name__ == "__main__":
    main()
