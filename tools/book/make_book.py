#!/usr/bin/python3
"""Makes assets/book/Vantry.pdf, the companion booklet the main menu opens: a short illustrated
story of Kivo in the caves of Vantry, composed from the game's own pictures in assets/.

Run with Debian's python3 (it needs python3-pil):  /usr/bin/python3 tools/book/make_book.py
(--preview DIR also writes each page as a PNG there, to look at).
"""
import os
import sys
import xml.etree.ElementTree as ET

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
OUT = os.path.join(ASSETS, "book", "Vantry.pdf")
FONTS = "/usr/share/fonts/truetype/dejavu"

W, H = 1200, 850
PAPER = (250, 240, 222)
INK = (42, 28, 18)
ACCENT = (217, 140, 74)


def asset(*parts):
    return os.path.join(ASSETS, *parts)


def font(size, bold=True):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    return ImageFont.truetype(os.path.join(FONTS, name), size)


def picture(*parts):
    return Image.open(asset(*parts)).convert("RGBA")


def frame(atlas, name):
    """One named frame of an atlas (PNG + XML of the same stem)."""
    tree = ET.parse(asset(atlas + ".xml"))
    sheet = Image.open(asset(atlas + ".png")).convert("RGBA")
    for sub in tree.getroot().findall("SubTexture"):
        if sub.get("name") == name:
            x, y = int(sub.get("x")), int(sub.get("y"))
            w, h = int(sub.get("width")), int(sub.get("height"))
            return sheet.crop((x, y, x + w, y + h))
    raise KeyError(f"{atlas}: no frame {name}")


def fit(img, box_w, box_h):
    scale = min(box_w / img.width, box_h / img.height)
    return img.resize((max(1, int(img.width * scale)), max(1, int(img.height * scale))),
                      Image.LANCZOS)


def cover(img, w, h):
    scale = max(w / img.width, h / img.height)
    img = img.resize((int(img.width * scale) + 1, int(img.height * scale) + 1), Image.LANCZOS)
    left, top = (img.width - w) // 2, (img.height - h) // 2
    return img.crop((left, top, left + w, top + h))


def paste(page, img, x, y):
    page.alpha_composite(img, (int(x), int(y)))


def wrap(draw, text, fnt, width):
    lines, line = [], ""
    for word in text.split():
        trial = (line + " " + word).strip()
        if draw.textlength(trial, font=fnt) <= width:
            line = trial
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


def text_block(page, x, y, width, title, body):
    draw = ImageDraw.Draw(page)
    draw.text((x, y), title, font=font(48), fill=ACCENT, stroke_width=2, stroke_fill=INK)
    y += 78
    body_font = font(28, bold=False)
    for paragraph in body:
        for line in wrap(draw, paragraph, body_font, width):
            draw.text((x, y), line, font=body_font, fill=INK)
            y += 40
        y += 18
    return y


def blank():
    page = Image.new("RGBA", (W, H), PAPER + (255,))
    draw = ImageDraw.Draw(page)
    draw.rounded_rectangle((18, 18, W - 18, H - 18), radius=28, outline=INK, width=5)
    return page


def page_number(page, n):
    draw = ImageDraw.Draw(page)
    label = str(n)
    f = font(24)
    draw.text(((W - draw.textlength(label, font=f)) / 2, H - 62), label, font=f, fill=INK)


def story_page(n, title, body, art, art_left=False):
    page = blank()
    art = fit(art, 520, 600)
    if art_left:
        paste(page, art, 50 + (520 - art.width) / 2, (H - art.height) / 2)
        text_block(page, 610, 90, 540, title, body)
    else:
        paste(page, art, W - 570 + (520 - art.width) / 2, (H - art.height) / 2)
        text_block(page, 70, 90, 540, title, body)
    page_number(page, n)
    return page


def framed(img, border=8):
    out = Image.new("RGBA", (img.width + 2 * border, img.height + 2 * border), INK + (255,))
    out.alpha_composite(img, (border, border))
    return out


def cover_page():
    page = cover(picture("images", "screens", "FirstBackground.png"), W, H)
    title = fit(frame("atlases/ui/mainmenu", "vantry_text"), 760, 200)
    paste(page, title, (W - title.width) / 2, 70)
    dog = fit(picture("images", "screens", "StaticTobbit.png"), 460, 460)
    paste(page, dog, (W - dog.width) / 2, H - dog.height - 40)
    draw = ImageDraw.Draw(page)
    sub = "A companion book to Gorvix"
    f = font(40)
    draw.text(((W - draw.textlength(sub, font=f)) / 2, 280), sub, font=f, fill=(255, 243, 208),
              stroke_width=3, stroke_fill=INK)
    return page


def gallery(n, title, body, frames, size=150):
    page = blank()
    y = text_block(page, 70, 80, W - 140, title, body)
    x = 70
    gap = (W - 140 - size * len(frames)) / max(1, len(frames) - 1)
    for img in frames:
        img = fit(img, size, size)
        paste(page, img, x + (size - img.width) / 2, y + 20 + (size - img.height) / 2)
        x += size + gap
    page_number(page, n)
    return page


def main():
    pages = [cover_page()]
    pages.append(story_page(
        1, "Meet Kivo",
        ["Far below the sunny fields lies Vantry, a world of caves, crystals and glowing lava.",
         "Kivo is a small dog with a red collar and a very big nose. One morning the nose "
         "caught the scent of something shiny deep under the ground, and off Kivo went."],
        picture("images", "screens", "StaticTobbit.png")))
    pages.append(story_page(
        2, "Digging down",
        ["Sand is soft, so Kivo digs right through it. Every tunnel he leaves behind is a "
         "new path, for him and for everything that can fall."],
        framed(picture("tutorials", "digging_1.png")), art_left=True))
    pages.append(story_page(
        3, "Heavy boulders",
        ["Boulders rest on sand and wait. Dig out the sand beneath them and down they roll, "
         "so Kivo always looks up before he digs.",
         "A boulder with room beside it can be pushed along."],
        framed(picture("tutorials", "boulders_1.png"))))
    pages.append(story_page(
        4, "Iron and lava",
        ["The way out of every cave is a pool of lava under a crust. Roll the iron balls into "
         "it and the lava drains away, opening the exit."],
        framed(picture("tutorials", "iron_balls_1.png")), art_left=True))
    pages.append(story_page(
        5, "Bombs",
        ["A bomb that falls goes off with a bang, and the blast breaks cracked walls. "
         "Kivo keeps his distance and lets the bombs clear the way."],
        framed(picture("tutorials", "bombs_1.png"))))
    pages.append(gallery(
        6, "Who else lives in Vantry",
        ["A buzzing striped flyer and a little purple dragon wander the tunnels, and a sleek "
         "dark cat prowls after anyone it sees. They look cute, but Kivo never lets them "
         "catch him."],
        [frame("atlases/stingy/idle", "stingy_idle0000"),
         frame("atlases/drago/idle", "drago_idle0000"),
         frame("atlases/kitty/idle", "kitty_idle0000")], size=230))
    pages.append(gallery(
        7, "Crystals",
        ["Eight kinds of crystal sparkle in the rock. The faster Kivo reaches the exit, the "
         "more stars he earns."],
        [frame("atlases/static/idle", f"c{i}") for i in range(1, 9)], size=120))
    backgrounds = ["bg_blue", "bg_orange", "bg_nature", "bg_new_purple", "bg_green1"]
    tiles = []
    for i, name in enumerate(backgrounds):
        shot = cover(picture("images", "backgrounds", name + ".jpg"), 300, 180)
        label = fit(picture("images", "screens", f"chapter{i + 1}_text.png"), 290, 60)
        shot.alpha_composite(label, ((300 - label.width) // 2, 180 - label.height - 6))
        tiles.append(framed(shot, 5))
    pages.append(gallery(
        8, "Five chapters",
        ["From the Blue Caves to the Lava Core, every chapter goes deeper and every cave is "
         "a puzzle of its own."], tiles, size=200))
    end = blank()
    art = fit(picture("images", "screens", "FinalContent.png"), W - 160, H - 200)
    paste(end, art, (W - art.width) / 2, 60)
    draw = ImageDraw.Draw(end)
    msg = "See you in the caves!"
    f = font(40)
    draw.text(((W - draw.textlength(msg, font=f)) / 2, H - 120), msg, font=f, fill=ACCENT,
              stroke_width=2, stroke_fill=INK)
    pages.append(end)

    rgb = [p.convert("RGB") for p in pages]
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    rgb[0].save(OUT, "PDF", save_all=True, append_images=rgb[1:], resolution=100.0,
                title="Vantry", author="Gorvix", quality=85)
    if len(sys.argv) > 2 and sys.argv[1] == "--preview":
        for i, p in enumerate(rgb):
            p.save(os.path.join(sys.argv[2], f"page{i:02d}.png"))
    print(f"{OUT}: {len(rgb)} pages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
