#!/usr/bin/python3
"""Data check of the packaged assets against the asset manifest.

Usage: check_assets.py [assets-dir]
Checks that every asset the game names exists and decodes, that atlases and fonts carry the frame
names and glyphs the code looks up, that every animation the rules wait for has more than one
frame, that loops join without a click, and that the folder stays under 60 MB. Prints every
failure and exits non-zero if there is any.
"""

import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

import numpy as np
from PIL import Image

ASSETS = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                         os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
FAILS = []


def fail(msg):
    FAILS.append(msg)


def p(rel):
    return os.path.join(ASSETS, rel)


# ---------------------------------------------------------------- manifest

MAZE = {
    # id: (nominal, min frames, max frames or None, loops)
    "kivo/idle": (128, 2, None), "kivo/left": (128, 2, None),
    "stingy/idle": (128, 2, None), "drago/idle": (128, 2, None),
    "kitty/idle": (128, 2, None), "kitty/left": (128, 2, None),
    "blue_ball/idle": (128, 1, None), "blue_ball/left": (128, 2, None),
    "yellow_ball/idle": (128, 1, None), "yellow_ball/left": (128, 2, None),
    "bomb/idle": (128, 2, None), "iron_ball/idle": (128, 1, 40), "iron_ball/left": (128, 2, None),
    "iron_ball/splash": (128, 2, 20),
    "lever/off": (128, 1, None), "lever/on": (128, 1, None),
    "lever/turnon": (128, 2, None), "lever/turnoff": (128, 2, None),
    "door/closed": (128, 1, None), "door/opening": (128, 2, None), "door/open": (128, 1, None),
    "exit/blue_idle": (128, 1, None), "exit/dirt_idle": (128, 1, None),
    "exit/lava_idle": (128, 1, None),
    "exit/blue_exit": (128, 2, None), "exit/dirt_exit": (128, 2, None),
    "exit/lava_exit": (128, 2, None),
    "exit/blue_win": (128, 1, None), "exit/dirt_win": (128, 1, None), "exit/lava_win": (128, 1, None),
    "effects/explode": (256, 2, None),
}
EXITS = [f"exit/{tag}_{look}" for tag in ("blue", "dirt", "lava") for look in ("idle", "exit", "win")]

STATIC = (
    [f"{k}_{t}_{v}" for k in "ubs" for t in ("blue", "yellow", "lava") for v in (1, 2, 3)]
    + ["s1", "s2"] + [f"c{i}" for i in range(1, 9)] + [f"c{i}a" for i in range(1, 9)]
)

TITLE = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -.!?"
FONTS = {
    "counter-p60": (60, "0123456789:/,+-"),
    "symbols-p60": (60, "10"),
    "symbols-p135": (135, "10"),
    "score-p60": (60, "0123456789,"),
    "title-p60": (60, TITLE),
}

MENU = [f"{b}_{s}" for b in ("play", "help", "settings", "moregames", "buyfull", "reward", "book",
                             "story") for s in ("up", "down")] + ["logo_text", "vantry_text"]
UI_ATLASES = {
    # id: (required names, prefix of a numbered animation or None, min, max, untrimmed)
    "ui/hud": (["compass"], None, 0, 0, False),
    "ui/lava_bubble": ([], "bubble", 40, 60, True),
    "ui/mainmenu": (MENU, None, 0, 0, False),
    "ui/levelcomplete": (["very_smart0000", "truly_brainy0000", "wow_genius0000",
                          "new_highscore0000"], None, 0, 0, False),
    "ui/levelfail_splash": ([], "splash", 20, 40, True),
    "ui/dog_idle": ([], "dog_idle", 40, 60, True),
    "ui/dog_tail": ([], "dog_tail", 2, 120, False),
    "ui/popups_buttons": ([f"{b}_{s}" for b in ("buy", "nothanks", "ratenow", "remindme")
                           for s in ("up", "down")] + ["stars"], None, 0, 0, False),
}

BUTTONS = [
    "ButtonSettings_up_pause", "ButtonSettings_down_pause", "ButtonResume_up", "ButtonResume_down",
    "ButtonLevels_up", "ButtonLevels_down", "ButtonMainMenu_up", "ButtonMainMenu_down",
    "ButtonAdFree_up", "ButtonAdFree_down", "ButtonAdFree_up_square", "ButtonAdFree_down_square",
    "ButtonBack_up", "ButtonBack_down", "ArrowNext_up", "ArrowNext_down", "ArrowPrevious_up",
    "ArrowPrevious_down", "ResetButton_up", "ResetButton_down", "PauseButton_up",
    "PauseButton_down", "Hint_up", "Hint_down", "ButtonClose_up", "ButtonClose_down",
    "SaveSettings_up", "SaveSettings_down", "TryAgainHq_up", "TryAgainHq_down", "LevelHq_up",
    "LevelHq_down", "NextHq_up", "NextHq_down", "ReplayHq_up", "ReplayHq_down", "ButtonFxOn_up",
    "ButtonFxOn_down", "ButtonFxOff_up", "ButtonFxOff_down", "ButtonMusicOn_up",
    "ButtonMusicOn_down", "ButtonMusicOff_up", "ButtonMusicOff_down", "ButtonCredits_up",
    "ButtonCredits_down", "ButtonControls_Up", "ButtonControls_Down", "RightArrow_up",
    "LeftArrow_up", "UpArrow_up", "DownArrow_up",
]
HUD = ["PagerDot_inactive", "PagerDot_active", "ScoreBackground", "ProgressBarBackground",
       "ProgressBarFill", "ProgressBarBorder", "Controller1", "SemicontrolH", "SemicontrolV",
       "ActionBarBackground"]
SCREENS = ["LavaBackground", "StaticTobbit", "LoadingImage", "FirstBackground",
           "ChapterSelectBackground", "ChapterSelectLava", "LevelBackground", "Shadow",
           "Background", "IndexBackground", "LevelLocked", "SadDog", "FinalBackground",
           "FinalContent", "ControlsOptionsBack", "DogNoTail", "CreditsText", "GameScreenMask",
           "GameScreen", "CreditsBack", "CreditsBgMask", "MoreGamesTitle"]
REWARDS = ["BackgroundImage", "QVSignImage", "TopBarImage", "PresentImage", "GoldPotImage",
           "GoldCoinsImage", "OpenedPresentImage", "TalkBubbleImage", "QVGirlImage",
           "IdleTobbitImage", "GetItemSkinUp", "GetItemSkinDown", "IncentivesClose_up",
           "IncentivesClose_down", "VeldrinPreviewBack", "VeldrinInfoBack"]
FILES = (
    ["images/splash/splash.png", "images/credits/CreditsText.png",
     "images/common/LoadingImage.png", "popups/repopup_ads_free.png", "popups/rate_it_back.png",
     "popups/more_games_background.png", "popups/MoreGamesTitle.png",
     "images/screens/LavaBackground.png", "images/screens/FirstBackground.png",
     "images/screens/StaticTobbit.png"]
    + [f"popups/level{i}.png" for i in list(range(1, 11)) + [15]]
    + [f"images/screens/chapter{i}_text.png" for i in range(1, 6)]
    + [f"images/backgrounds/{n}.jpg" for n in (
        "bg_orange", "bg_new_waterfall", "bg_new_orange", "bg_new_purple", "bg_nature",
        "bg_abstract", "bg_blue", "bg_small_orange", "bg_green2", "bg_green1")]
)
CLIPS = ["GuidedBee", "GuidedBee2", "TheBee", "TrelLogo", "PauseScreenBack", "ChapterSelectBack",
         "Trailer"]
MULTI_FRAME_CLIPS = {"PauseScreenBack": 2, "GuidedBee2": 2, "GuidedBee": 2}

SOUNDS = (
    ["explode", "fall", "dragrock", "glassbreak", "sand", "lever", "lavasplash", "lavazap",
     "lavaempty", "tik", "tok", "bubbles", "whoosh", "locked", "click", "score_tick", "victory",
     "theme", "bk_wind", "bk_water", "bk_waterdrip", "bk_lava"]
    + [f"kivo_bark{i:02d}" for i in range(1, 10)] + [f"kivo_growl{i:02d}" for i in range(1, 5)]
    + [f"kivo_pant{i:02d}" for i in range(1, 7)] + [f"kivo_play{i:02d}" for i in range(1, 4)]
    + [f"kivo_whine{i:02d}" for i in range(1, 10)]
)
# seconds (low, high) from the sounds table
LENGTHS = {
    "explode": (0.8, 1.2), "fall": (0.6, 1.0), "dragrock": (0.3, 0.5), "glassbreak": (0.3, 0.6),
    "sand": (0.15, 0.3), "lever": (0.3, 0.5), "lavasplash": (0.4, 0.7), "lavazap": (0.3, 0.5),
    "lavaempty": (0.8, 1.2), "tik": (0.01, 0.15), "tok": (0.01, 0.15), "bubbles": (30, 60),
    "whoosh": (0.3, 0.5), "locked": (0.2, 0.4), "click": (0.01, 0.1), "score_tick": (0.06, 0.1),
    "victory": (1.5, 3.0), "theme": (60, 90), "bk_wind": (20, 40), "bk_water": (20, 40),
    "bk_waterdrip": (20, 40), "bk_lava": (20, 40),
    **{f"kivo_bark{i:02d}": (0.3, 1.0) for i in range(1, 10)},
    **{f"kivo_growl{i:02d}": (0.5, 1.2) for i in range(1, 5)},
    **{f"kivo_pant{i:02d}": (0.6, 1.5) for i in range(1, 7)},
    **{f"kivo_play{i:02d}": (0.4, 1.0) for i in range(1, 4)},
    **{f"kivo_whine{i:02d}": (0.6, 1.5) for i in range(1, 10)},
}
LOOPS = ["theme", "bubbles", "bk_wind", "bk_water", "bk_waterdrip", "bk_lava", "score_tick"]
MUSIC = ["theme", "bubbles", "bk_wind", "bk_water", "bk_waterdrip", "bk_lava"]
TUTORIALS = ["digging", "boulders", "iron_balls", "bombs", "levers_doors", "monsters"]


# ---------------------------------------------------------------- checks


def read_atlas(rel_stem, need_image_path=False):
    """Parses an atlas; returns (entries, PIL image) or (None, None) after reporting."""
    xml, png = p(rel_stem + ".xml"), p(rel_stem + ".png")
    if not os.path.exists(xml) or not os.path.exists(png):
        fail(f"{rel_stem}: atlas .xml or .png missing")
        return None, None
    try:
        root = ET.parse(xml).getroot()
        img = Image.open(png)
        img.load()
    except Exception as e:  # noqa: BLE001 - any decode error is a failure to report
        fail(f"{rel_stem}: does not decode ({e})")
        return None, None
    if img.mode != "RGBA":
        fail(f"{rel_stem}.png: mode {img.mode}, expected RGBA")
    if img.width > 2048 or img.height > 2048:
        fail(f"{rel_stem}.png: {img.size} larger than 2048 x 2048")
    if need_image_path and not root.get("imagePath"):
        fail(f"{rel_stem}.xml: imagePath missing")
    entries = []
    for st in root.findall("SubTexture"):
        a = st.attrib
        try:
            e = {k: int(a[k]) for k in ("x", "y", "width", "height")}
            e["name"] = a["name"]
            e["frameX"] = int(a.get("frameX", 0))
            e["frameY"] = int(a.get("frameY", 0))
            e["frameWidth"] = int(a.get("frameWidth", e["width"]))
            e["frameHeight"] = int(a.get("frameHeight", e["height"]))
        except (KeyError, ValueError) as ex:
            fail(f"{rel_stem}.xml: bad SubTexture {a} ({ex})")
            continue
        if e["x"] < 0 or e["y"] < 0 or e["x"] + e["width"] > img.width or \
                e["y"] + e["height"] > img.height:
            fail(f"{rel_stem}.xml: frame {e['name']} lies outside the picture")
        if e["frameX"] > 0 or e["frameY"] > 0:
            fail(f"{rel_stem}.xml: frame {e['name']} has a positive frameX/frameY")
        entries.append(e)
    if not entries:
        fail(f"{rel_stem}.xml: no SubTexture frames")
    return entries, img


def frame_pixels(img, e):
    """The frame put back into its untrimmed box, as an RGBA numpy array."""
    box = Image.new("RGBA", (e["frameWidth"], e["frameHeight"]))
    crop = img.crop((e["x"], e["y"], e["x"] + e["width"], e["y"] + e["height"]))
    box.paste(crop, (-e["frameX"], -e["frameY"]))
    return np.asarray(box)


def check_maze():
    for aid, (nominal, lo, hi) in MAZE.items():
        entries, img = read_atlas("atlases/" + aid)
        if not entries:
            continue
        if len(entries) < lo:
            fail(f"atlases/{aid}: {len(entries)} frame(s), needs at least {lo}")
        if hi and len(entries) > hi:
            fail(f"atlases/{aid}: {len(entries)} frames, at most {hi}")
        for e in entries:
            if (e["frameWidth"], e["frameHeight"]) != (nominal, nominal):
                fail(f"atlases/{aid}: frame {e['name']} is {e['frameWidth']}x{e['frameHeight']}, "
                     f"nominal {nominal}")
                break
        if aid == "effects/explode":
            last = frame_pixels(img, entries[-1])
            if last[..., 3].max() > 0:
                fail("atlases/effects/explode: last frame is not fully transparent")
        if aid in EXITS:
            for e in entries:
                a = frame_pixels(img, e)[..., 3]
                if a[a.shape[0] // 3 + 1:, :].min() < 250:
                    fail(f"atlases/{aid}: frame {e['name']} lower two thirds not opaque")
                    break
    entries, img = read_atlas("atlases/static/idle")
    if entries:
        names = {e["name"]: e for e in entries}
        for n in STATIC:
            if n not in names:
                fail(f'atlases/static/idle: frame "{n}" missing')
                continue
            e = names[n]
            if (e["frameWidth"], e["frameHeight"]) != (126, 126):
                fail(f"atlases/static/idle: {n} is not 126 x 126")
            if n[0] in "us" and frame_pixels(img, e)[..., 3].min() < 255:
                fail(f"atlases/static/idle: {n} must be opaque")
        # unbreakable walls also border the maze: any two of a theme must meet without a seam
        for theme in ("blue", "yellow", "lava"):
            walls = [frame_pixels(img, names[f"u_{theme}_{v}"]).astype(int) for v in (1, 2, 3)
                     if f"u_{theme}_{v}" in names]
            for a in walls:
                for b in walls:
                    if max(np.abs(a[:, -1] - b[:, 0]).max(), np.abs(a[-1] - b[0]).max()) > 24:
                        fail(f"atlases/static/idle: u_{theme}_* walls do not tile seamlessly")
                        break
                else:
                    continue
                break


# ---------------------------------------------------------------- contrast

# Median colour difference (CIE76 delta E) between a piece's opaque pixels and the mean colour of a
# surface it stands on: half of the piece differs from the surface by at least this much.
CONTRAST_FLOOR = 30
# Theme: (first level, last level, wall frame, sand frames, boulder atlas), as the chapters use
# them (tools/levels/README.md).
CONTRAST_THEMES = {
    "blue": (1, 20, "u_blue_1", ["s_blue_1"], "blue_ball"),
    "yellow": (21, 40, "u_yellow_1", ["s_yellow_1"], "yellow_ball"),
    "roots": (41, 60, "u_yellow_1", ["s1", "s2"], "yellow_ball"),
    "lava": (61, 100, "u_lava_1", ["s_lava_1"], "blue_ball"),
}
CONTRAST_PIECES = ["bomb/idle", "stingy/idle", "drago/idle", "kitty/idle", "kitty/left"]


def to_lab(rgb):
    """sRGB (0..255, last axis) to CIE L*a*b* under D65."""
    c = np.asarray(rgb, float) / 255.0
    c = np.where(c > 0.04045, ((c + 0.055) / 1.055) ** 2.4, c / 12.92)
    m = np.array([[0.4124, 0.3576, 0.1805], [0.2126, 0.7152, 0.0722], [0.0193, 0.1192, 0.9505]])
    xyz = c @ m.T / np.array([0.95047, 1.0, 1.08883])
    f = np.where(xyz > 0.008856, np.cbrt(xyz), 7.787 * xyz + 16 / 116)
    return np.stack([116 * f[..., 1] - 16, 500 * (f[..., 0] - f[..., 1]),
                     200 * (f[..., 1] - f[..., 2])], -1)


def contrast(piece, surface_lab):
    opaque = piece[..., 3] > 128
    return float(np.median(np.linalg.norm(to_lab(piece[..., :3][opaque]) - surface_lab, axis=1)))


def theme_backgrounds():
    """Background picture names per theme, from the chapter declaration."""
    out = {t: set() for t in CONTRAST_THEMES}
    try:
        chapters = json.load(open(p("data/chapters.json")))["chapters"]
    except (OSError, ValueError, KeyError):
        fail("data/chapters.json: cannot read the groups' backgrounds")
        return out
    for chapter in chapters:
        for group in chapter.get("groups", []):
            for level in group.get("levels", []):
                n = int(re.sub(r"\D", "", os.path.basename(level["source"])) or 0)
                for theme, (lo, hi, *_rest) in CONTRAST_THEMES.items():
                    if lo <= n <= hi:
                        out[theme].add(group["background"])
    return out


def check_contrast():
    entries, img = read_atlas("atlases/static/idle")
    if not entries:
        return
    static = {e["name"]: frame_pixels(img.convert("RGBA"), e) for e in entries}
    first = {}
    for aid in CONTRAST_PIECES + [t[4] + "/idle" for t in CONTRAST_THEMES.values()]:
        ents, im = read_atlas("atlases/" + aid)
        if ents:
            first[aid] = frame_pixels(im.convert("RGBA"), ents[0])
    backgrounds = theme_backgrounds()
    print(f"contrast of the moving pieces (median delta E, floor {CONTRAST_FLOOR}):")
    for theme, (_lo, _hi, wall, sands, boulder) in CONTRAST_THEMES.items():
        surfaces = {"wall": static.get(wall)}
        surfaces.update({f"sand {s}": static.get(s) for s in sands})
        for name in sorted(backgrounds[theme]):
            try:
                bg = Image.open(p(f"images/backgrounds/{name}.jpg")).convert("RGBA")
                surfaces[name] = np.asarray(bg.resize((256, 154)))
            except OSError:
                fail(f"images/backgrounds/{name}.jpg: cannot be read")
        # a dug cell with no picture behind it
        surfaces["tunnel"] = np.array([[[0, 0, 0, 255]]])
        means = {k: to_lab(v[..., :3].reshape(-1, 3)).mean(0) for k, v in surfaces.items()
                 if v is not None}
        for aid in [boulder + "/idle"] + CONTRAST_PIECES:
            if aid not in first:
                continue
            figures = {k: contrast(first[aid], m) for k, m in means.items()}
            print(f"  {theme:6} {aid:17} " + "  ".join(f"{k} {v:.0f}" for k, v in figures.items()))
            for k, v in figures.items():
                if v < CONTRAST_FLOOR:
                    fail(f"atlases/{aid}: contrast {v:.0f} against the {theme} theme's {k}, "
                         f"floor {CONTRAST_FLOOR}")


def check_fonts():
    for stem, (design, glyphs) in FONTS.items():
        entries, img = read_atlas("fonts/" + stem, need_image_path=True)
        if not entries:
            continue
        ip = ET.parse(p(f"fonts/{stem}.xml")).getroot().get("imagePath", "")
        m = re.search(r"-p(.*)\.", ip[ip.find("-p"):] if "-p" in ip else "")
        if "/" in ip or not m or not ip.startswith(stem):
            fail(f"fonts/{stem}.xml: imagePath {ip!r} lacks a bare '<stem>-pNN.png' marker")
        else:
            try:
                size = float(ip[ip.find("-p") + 2:ip.rfind(".")])
                if size != design:
                    fail(f"fonts/{stem}.xml: design size {size}, expected {design}")
            except ValueError:
                fail(f"fonts/{stem}.xml: design size in {ip!r} is not a number")
        names = {e["name"]: e for e in entries}
        for ch in glyphs:
            if ch not in names:
                fail(f"fonts/{stem}: glyph {ch!r} missing")
        for e in entries:
            if len(e["name"]) != 1:
                fail(f"fonts/{stem}: glyph name {e['name']!r} is not one character")
            if e["frameX"] or e["frameY"] or e["frameWidth"] != e["width"] or \
                    e["frameHeight"] != e["height"]:
                fail(f"fonts/{stem}: glyph {e['name']!r} is trimmed")
            if e["height"] != design:
                fail(f"fonts/{stem}: glyph {e['name']!r} is {e['height']} tall, design {design}")
    try:
        fams = json.load(open(p("fonts/fonts.json"), encoding="utf-8"))
        for fam in ("default", "laCartoonerie", "SF Slapstick Comic"):
            if fam not in fams:
                fail(f"fonts/fonts.json: family {fam!r} missing")
    except (OSError, ValueError) as e:
        fail(f"fonts/fonts.json: {e}")


def check_ui():
    for aid, (names, prefix, lo, hi, untrimmed) in UI_ATLASES.items():
        entries, img = read_atlas("atlases/" + aid)
        if not entries:
            continue
        have = {e["name"] for e in entries}
        for n in names:
            if n not in have:
                fail(f'atlases/{aid}: frame "{n}" missing')
        if prefix:
            seq = [e for e in entries if e["name"].startswith(prefix)]
            if not lo <= len(seq) <= hi:
                fail(f"atlases/{aid}: {len(seq)} {prefix} frames, expected {lo}-{hi}")
            if f"{prefix}0000" not in have:
                fail(f"atlases/{aid}: frame {prefix}0000 missing")
        if untrimmed:
            for e in entries:
                if e["frameX"] or e["frameY"] or e["frameWidth"] != e["width"] or \
                        e["frameHeight"] != e["height"]:
                    fail(f"atlases/{aid}: frame {e['name']} is trimmed (must be untrimmed)")
                    break


def decode_picture(rel):
    try:
        with Image.open(p(rel)) as im:
            im.load()
            return im.size
    except Exception as e:  # noqa: BLE001
        fail(f"{rel}: missing or does not decode ({e})")
        return None


def check_pictures():
    for rel in FILES:
        decode_picture(rel)
    try:
        reg = json.load(open(p("data/pictures.json"), encoding="utf-8"))
    except (OSError, ValueError) as e:
        fail(f"data/pictures.json: {e}")
        return
    for name in BUTTONS + HUD + SCREENS + REWARDS:
        if name not in reg:
            fail(f"data/pictures.json: picture {name!r} missing")
    for name, entry in reg.items():
        rel = entry.get("file") if isinstance(entry, dict) else None
        if not rel or not isinstance(entry.get("density"), (int, float)):
            fail(f"data/pictures.json: {name!r} needs 'file' and 'density'")
            continue
        decode_picture(rel)
    try:
        bundle = json.load(open(p("data/bundle.json"), encoding="utf-8"))
        if bundle.get("scaleDifference") != 2:
            fail("data/bundle.json: scaleDifference must be 2")
        for k in ["popups_buttons_png", "popups_buttons_xml", "more_games_background"] + \
                [f"chapter{i}_text" for i in range(1, 6)]:
            rel = bundle.get("files", {}).get(k)
            if not rel or not os.path.exists(p(rel)):
                fail(f"data/bundle.json: {k} missing or names no file")
    except (OSError, ValueError) as e:
        fail(f"data/bundle.json: {e}")
    try:
        tut = json.load(open(p("tutorials/tutorials.json"), encoding="utf-8"))
        if tut.get("list") != TUTORIALS:
            fail(f"tutorials/tutorials.json: list {tut.get('list')} != {TUTORIALS}")
        for name in TUTORIALS:
            files = tut.get(name) or []
            if not files:
                fail(f"tutorials/tutorials.json: no pictures for {name}")
            for f in files:
                rel = f[len("assets/"):] if f.startswith("assets/") else "tutorials/" + f
                size = decode_picture(rel)
                if size and size != (800, 480):
                    fail(f"{rel}: {size}, expected 800 x 480")
    except (OSError, ValueError) as e:
        fail(f"tutorials/tutorials.json: {e}")


_ATLAS_NAMES = {}


def atlas_names(stem):
    """Frame names of an atlas referenced by a clip child (read once)."""
    if stem not in _ATLAS_NAMES:
        entries, _ = read_atlas(stem) if os.path.exists(p(stem + ".xml")) else (None, None)
        if entries is None:
            fail(f"clip atlas {stem}: missing")
        _ATLAS_NAMES[stem] = {e["name"] for e in entries or []}
    return _ATLAS_NAMES[stem]


def check_clip_node(name, clip, atlas_names_here, where):
    if not isinstance(clip.get("frames"), int) or clip["frames"] < 1:
        fail(f"{where}: 'frames' must be a positive integer")
    for label, frame in (clip.get("labels") or {}).items():
        if not isinstance(frame, int) or not 1 <= frame <= clip.get("frames", 0):
            fail(f"{where}: label {label!r} on frame {frame} outside the timeline")
    for ch in clip.get("children", []):
        cw = f"{where}/{ch.get('name')}"
        if "clip" in ch:
            check_clip_node(ch.get("name"), ch["clip"], atlas_names_here, cw)
        names = atlas_names(ch["atlas"]) if "atlas" in ch else atlas_names_here
        frames = [k.get("frame", 0) for k in ch.get("keys", [])]
        if frames != sorted(frames):
            fail(f"{cw}: keys are not in frame order")
        for k in ch.get("keys", []):
            if not 1 <= k.get("frame", 0) <= clip.get("frames", 0):
                fail(f"{cw}: key on frame {k.get('frame')} outside the timeline")
            fn = k.get("frameName")
            if fn is not None and fn not in names:
                fail(f"{cw}: frame {fn!r} not in its atlas")


def check_clips():
    for name in CLIPS:
        entries, _ = read_atlas("clips/" + name)
        try:
            clip = json.load(open(p(f"clips/{name}.json"), encoding="utf-8"))
        except (OSError, ValueError) as e:
            fail(f"clips/{name}.json: {e}")
            continue
        names = {e["name"] for e in entries or []}
        check_clip_node(name, clip, names, f"clips/{name}")
        need = MULTI_FRAME_CLIPS.get(name)
        if need and clip.get("frames", 0) < need:
            fail(f"clips/{name}: needs more than one frame")
        if name == "Trailer":
            labels = clip.get("labels") or {}
            if labels.get("intro") != 1 or not 4 <= len(labels) <= 6:
                fail("clips/Trailer: 4-6 labels, the first ('intro') on frame 1")
        if name == "ChapterSelectBack":
            kids = clip.get("children") or []
            holder = kids[0].get("clip", {}) if kids else {}
            mc = [c for c in holder.get("children", []) if c.get("name") == "chapters_mc"]
            if not mc:
                fail("clips/ChapterSelectBack: first child holds no 'chapters_mc'")
                continue
            signs = mc[0].get("clip", {}).get("children", [])
            if [s.get("name") for s in signs] != [f"c_{i}" for i in range(1, 6)]:
                fail("clips/ChapterSelectBack: chapters_mc children must be exactly c_1 ... c_5")
            for s in signs:
                labels = s.get("clip", {}).get("labels", {})
                for lab in ("unlocked_up", "unlocked_down", "locked_up", "locked_down"):
                    if lab not in labels:
                        fail(f"clips/ChapterSelectBack: {s.get('name')} lacks label {lab}")


def decode_sound(rel):
    """Decodes an OGG file with sox to 16-bit PCM; returns (channels, rate, samples)."""
    try:
        info = subprocess.run(["soxi", p(rel)], capture_output=True, text=True, check=True).stdout
        ch = int(re.search(r"Channels\s*:\s*(\d+)", info).group(1))
        rate = int(re.search(r"Sample Rate\s*:\s*(\d+)", info).group(1))
        raw = subprocess.run(["sox", p(rel), "-t", "raw", "-e", "signed", "-b", "16", "-"],
                             capture_output=True, check=True).stdout
        data = np.frombuffer(raw, "<i2").astype(float).reshape(-1, ch) / 32768
        return ch, rate, data
    except (subprocess.CalledProcessError, AttributeError, ValueError, OSError) as e:
        fail(f"{rel}: does not decode ({e})")
        return None


def check_sounds():
    for name in SOUNDS:
        rel = f"sounds/{name}.ogg"
        if not os.path.exists(p(rel)):
            fail(f"{rel}: missing")
            continue
        got = decode_sound(rel)
        if not got:
            continue
        ch, rate, data = got
        if rate != 44100:
            fail(f"{rel}: {rate} Hz, expected 44100")
        if name in MUSIC and ch != 2:
            fail(f"{rel}: music and ambience must be stereo")
        if name not in MUSIC and ch != 1:
            fail(f"{rel}: effects must be mono")
        lo, hi = LENGTHS[name]
        secs = len(data) / rate
        if not lo - 0.005 <= secs <= hi + 0.005:
            fail(f"{rel}: {secs:.2f} s long, expected {lo}-{hi} s")
        if len(data) == 0 or np.abs(data).max() < 0.01:
            fail(f"{rel}: silent")
            continue
        if name in LOOPS and len(data) > 100:
            # the join must be no bigger a step than the sound's own steps around it
            k = min(2000, len(data) // 4)
            local = max(np.abs(np.diff(data[-k:], axis=0)).max(),
                        np.abs(np.diff(data[:k], axis=0)).max())
            join = np.abs(data[0] - data[-1]).max()
            if join > max(1.5 * local, 0.005):
                fail(f"{rel}: loop join jumps by {join:.3f} (a click)")
            lead = np.argmax(np.abs(data).max(axis=1) > 0.001)
            if lead > 441:
                fail(f"{rel}: loop starts with {lead / 441:.0f} ms of silence")


def check_size():
    total = 0
    for dirpath, _, files in os.walk(ASSETS):
        total += sum(os.path.getsize(os.path.join(dirpath, f)) for f in files)
    if total >= 60 * 1024 * 1024:
        fail(f"assets folder is {total / 1048576:.1f} MB, limit 60 MB")


def main():
    if not os.path.isdir(ASSETS):
        print(f"no assets folder at {ASSETS}")
        return 1
    for check in (check_maze, check_contrast, check_fonts, check_ui, check_pictures, check_clips, check_sounds,
                  check_size):
        check()
    if FAILS:
        print(f"{len(FAILS)} asset problem(s):")
        for m in FAILS:
            print("  - " + m)
        return 1
    print("assets OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
