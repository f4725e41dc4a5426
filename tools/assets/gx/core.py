"""Shared plumbing of the asset generators: SVG rendering, atlas packing, file output.

Everything here is deterministic: the same sources give byte-identical outputs, so the committed
assets only change when the art does.
"""

import hashlib
import io
import json
import math
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

OUTLINE = "#2a1c12"
FONT_SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"

_POOL = ThreadPoolExecutor(max_workers=max(2, os.cpu_count() or 2))


def out_path(rel):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


# ---------------------------------------------------------------- SVG


def svg_doc(width, height, body, view=None):
    vb = view or (0, 0, width, height)
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="{vb[0]} {vb[1]} {vb[2]} {vb[3]}">{body}</svg>'
    )


def render_svg(svg):
    """Renders one SVG document to a PIL RGBA image (straight alpha)."""
    res = subprocess.run(
        ["rsvg-convert", "-f", "png"], input=svg.encode("utf-8"), capture_output=True, check=False
    )
    if res.returncode != 0:
        raise RuntimeError("rsvg-convert failed: " + res.stderr.decode("utf-8", "replace")[:500])
    img = Image.open(io.BytesIO(res.stdout))
    img.load()
    return img.convert("RGBA")


def render_many(svgs):
    return list(_POOL.map(render_svg, svgs))


def f(v):
    """Compact number for SVG attributes."""
    return f"{v:.2f}".rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def circle(cx, cy, r, fill, stroke=OUTLINE, sw=3, extra=""):
    return (
        f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" stroke="{stroke}" '
        f'stroke-width="{f(sw)}" {extra}/>'
    )


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, sw=3, extra=""):
    return (
        f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" '
        f'stroke="{stroke}" stroke-width="{f(sw)}" {extra}/>'
    )


def rect(x, y, w, h, fill, rx=0, stroke=OUTLINE, sw=3, extra=""):
    return (
        f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" fill="{fill}" '
        f'stroke="{stroke}" stroke-width="{f(sw)}" {extra}/>'
    )


def path(d, fill, stroke=OUTLINE, sw=3, extra=""):
    return (
        f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{f(sw)}" '
        f'stroke-linejoin="round" stroke-linecap="round" {extra}/>'
    )


def poly(points, fill, stroke=OUTLINE, sw=3, extra="", closed=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in points) + (" Z" if closed else "")
    return path(d, fill, stroke, sw, extra)


def g(body, transform="", extra=""):
    t = f' transform="{transform}"' if transform else ""
    return f"<g{t} {extra}>{body}</g>"


def text(x, y, s, size, fill="#fff4d6", stroke=OUTLINE, sw=None, anchor="middle",
         family="DejaVu Sans", weight="bold", extra=""):
    """Lettering with a dark outline: the outline is drawn first so the fill stays full width."""
    sw = size * 0.16 if sw is None else sw
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    common = (
        f'x="{f(x)}" y="{f(y)}" font-family="{family}" font-weight="{weight}" '
        f'font-size="{f(size)}" text-anchor="{anchor}" {extra}'
    )
    out = ""
    if sw > 0:
        out += (
            f'<text {common} fill="{stroke}" stroke="{stroke}" stroke-width="{f(sw)}" '
            f'stroke-linejoin="round">{s}</text>'
        )
    out += f"<text {common} fill=\"{fill}\">{s}</text>"
    return out


def lin_grad(gid, c1, c2, x1=0, y1=0, x2=0, y2=1, stops=None):
    st = stops or [(0, c1), (1, c2)]
    inner = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in st)
    return (
        f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{inner}'
        f"</linearGradient>"
    )


def rad_grad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    inner = "".join(
        f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>'
        for o, c, a in [(s + (1,))[:3] if len(s) == 2 else s for s in stops]
    )
    fxy = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    return f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"{fxy}>{inner}</radialGradient>'


def mix(c1, c2, t):
    a = [int(c1[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{int(round(x + (y - x) * t)):02x}" for x, y in zip(a, b))


# ---------------------------------------------------------------- pictures


def save_png(img, rel):
    p = out_path(rel)
    img.save(p, "PNG", optimize=True)
    return rel


def save_jpg(img, rel, quality=85):
    p = out_path(rel)
    img.convert("RGB").save(p, "JPEG", quality=quality, optimize=True)
    return rel


def write_json(rel, data):
    p = out_path(rel)
    with open(p, "w", encoding="utf-8") as fh:
        json.dump(data, fh, indent=1, ensure_ascii=False)
        fh.write("\n")
    return rel


# ---------------------------------------------------------------- atlases


def _trim_box(img):
    bbox = img.getchannel("A").getbbox()
    return bbox or (0, 0, 1, 1)


def _extrude(img, gutter):
    """Pads a frame by repeating its edge pixels, so smoothed sampling never reaches a neighbour."""
    w, h = img.size
    out = Image.new("RGBA", (w + 2 * gutter, h + 2 * gutter))
    out.paste(img, (gutter, gutter))
    for i in range(gutter):
        out.paste(img.crop((0, 0, w, 1)), (gutter, i))
        out.paste(img.crop((0, h - 1, w, h)), (gutter, gutter + h + i))
    for i in range(gutter):
        col_l = out.crop((gutter, 0, gutter + 1, h + 2 * gutter))
        col_r = out.crop((gutter + w - 1, 0, gutter + w, h + 2 * gutter))
        out.paste(col_l, (i, 0))
        out.paste(col_r, (gutter + w + i, 0))
    return out


def _pack(sizes, max_side=2048):
    """Shelf packing of (w, h) boxes; returns (width, height, positions) of the smallest sheet."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    best = None
    total = sum(w * h for w, h in sizes)
    widest = max(w for w, _ in sizes)
    start = max(widest, int(math.sqrt(total)) // 2)
    for width in list(range(start, max_side + 1, 16)) + [max_side]:
        if width < widest:
            continue
        pos = [None] * len(sizes)
        x = y = shelf = 0
        for i in order:
            w, h = sizes[i]
            if x + w > width:
                x, y, shelf = 0, y + shelf, 0
            pos[i] = (x, y)
            x += w
            shelf = max(shelf, h)
        height = y + shelf
        if height > max_side:
            continue
        area = width * height
        if best is None or area < best[0]:
            best = (area, width, height, pos)
    if best is None:
        raise RuntimeError("frames do not fit a 2048 x 2048 atlas")
    return best[1], best[2], best[3]


def write_atlas(rel_stem, frames, trim=True, gutter=1, extrude=False, image_path=None):
    """Writes <stem>.png + <stem>.xml.

    frames: list of (name, PIL image). Identical consecutive or repeated pictures share one
    rectangle, so holding a frame costs only another SubTexture entry. gutter: free pixels around
    each rectangle (extruded for maze frames, transparent otherwise).
    """
    uniq = {}
    entries = []
    pics = []
    for name, img in frames:
        full_w, full_h = img.size
        if trim:
            box = _trim_box(img)
        else:
            box = (0, 0, full_w, full_h)
        crop = img.crop(box)
        key = hashlib.sha1(crop.tobytes() + repr((crop.size, box)).encode()).hexdigest()
        if key not in uniq:
            uniq[key] = len(pics)
            pics.append(crop)
        entries.append((name, uniq[key], box, full_w, full_h))
    padded = []
    for p in pics:
        if extrude:
            padded.append(_extrude(p, gutter))
        else:
            q = Image.new("RGBA", (p.width + 2 * gutter, p.height + 2 * gutter))
            q.paste(p, (gutter, gutter))
            padded.append(q)
    W, H, pos = _pack([p.size for p in padded])
    sheet = Image.new("RGBA", (W, H))
    for p, (x, y) in zip(padded, pos):
        sheet.paste(p, (x, y))
    stem = os.path.basename(rel_stem)
    ipath = image_path or (stem + ".png")
    lines = [f'<TextureAtlas imagePath="{ipath}">']
    for name, idx, box, fw, fh in entries:
        x, y = pos[idx]
        x += gutter
        y += gutter
        w, h = pics[idx].size
        esc = (
            name.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")
            .replace(">", "&gt;")
        )
        attrs = f'name="{esc}" x="{x}" y="{y}" width="{w}" height="{h}"'
        if trim and (box[0] or box[1] or w != fw or h != fh):
            attrs += f' frameX="{-box[0]}" frameY="{-box[1]}" frameWidth="{fw}" frameHeight="{fh}"'
        lines.append(f"  <SubTexture {attrs}/>")
    lines.append("</TextureAtlas>")
    save_png(sheet, rel_stem + ".png")
    with open(out_path(rel_stem + ".xml"), "w", encoding="utf-8") as fh:
        fh.write('<?xml version="1.0" encoding="UTF-8"?>\n' + "\n".join(lines) + "\n")
    return sheet


def anim_frames(prefix, images, holds=None):
    """Frame list named <prefix>NNNN (one number per picture); holds[i] repeats picture i's
    identical entry that many display frames, which is how an atlas holds a frame."""
    out = []
    for i, img in enumerate(images):
        for _ in range(holds[i] if holds else 1):
            out.append((f"{prefix}{i:04d}", img))
    return out
