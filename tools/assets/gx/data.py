"""Data files that name the generated assets: the picture registry, the "assets" bundle, the
tutorials table, the style sheet, the chapter declaration and the shipped default settings."""

import json
import os

from .core import out_path, write_json
from .screens import TUTORIAL_STEPS
from .widgets import REGISTRY

GROUPS = [("bg_orange", "Wind"), ("bg_new_waterfall", "Water"), ("bg_new_orange", "Wind"),
          ("bg_new_purple", "Waterdrip"), ("bg_nature", "Wind"), ("bg_abstract", "Waterdrip"),
          ("bg_blue", "Water"), ("bg_small_orange", "Lava"), ("bg_green2", "Waterdrip"),
          ("bg_green1", "Lava")]
SIGNS = ["1 Blue Caves", "2 Golden Mines", "3 Deep Roots", "4 Fire Halls", "5 Lava Core"]


def pictures():
    """Merges this run's registrations into the committed registry, so building one group keeps
    the others' entries."""
    path = out_path("data/pictures.json")
    reg = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            reg = json.load(fh)
    reg.update(REGISTRY)
    write_json("data/pictures.json", dict(sorted(reg.items())))


def level_file(n):
    return f"levels/level_{n:02d}.txt"


def chapters():
    out = []
    for c in range(5):
        groups = []
        for k in range(2):
            gi = c * 2 + k
            bg, sound = GROUPS[gi]
            levels = []
            for n in range(gi * 10 + 1, gi * 10 + 11):
                lv = {"file": level_file(n)}
                if n == 1:
                    lv.update(unlocked=True, onStartClass="HowToPlayView", onStartData="digging")
                if n == 100:
                    lv["onCompleteClass"] = "FinalScreenView"
                levels.append(lv)
            groups.append({"sound": sound, "background": bg, "levels": levels})
        out.append({"name": f"chapter{c + 1}", "sign": SIGNS[c], "unlocked": c == 0,
                    "groups": groups})
    write_json("data/chapters.json", {"chapters": out})


def styles():
    def font(name, size):
        return {"fontDepot": "BitmapFonts", "fontName": name, "fontSize": size}

    def skin(up, down, skin_class):
        return {"skin": skin_class, "up": up, "down": down, "clickSound": "click"}

    def frames(key):
        return {"frameUp": f"{key}_up", "frameDown": f"{key}_down", "frameDownScale": 0.95,
                "clickSound": "click"}

    st = {
        "font-counter": font("COUNTER_60", 40),
        "font-symbols": font("SYMBOLS_60", 24),
        "hud-countdown": font("DEFAULT_60", 40),
        "hud-stars": font("SYMBOLS_60", 32),
        "hud-level": font("TITLE_60", 32),
        "total-score": font("COUNTER_60", 24),
        "levelcomplete-stars": font("SYMBOLS_135", 135),
        "levelcomplete-numbers": font("SCORE_60", 48),
        "button-fx-on": skin("ButtonFxOn_up", "ButtonFxOn_down", "FxOnButtonSkin"),
        "button-fx-off": skin("ButtonFxOff_up", "ButtonFxOff_down", "FxOffButtonSkin"),
        "button-music-on": skin("ButtonMusicOn_up", "ButtonMusicOn_down", "MusicOnButtonSkin"),
        "button-music-off": skin("ButtonMusicOff_up", "ButtonMusicOff_down", "MusicOffButtonSkin"),
        "menuPlayButton": frames("play"),
        "menuHelpButton": frames("help"),
        "menuSettingsButton": frames("settings"),
        "menuMoreGamesButton": frames("moregames"),
        "buyAdsFreeButton": frames("buyfull"),
        "menuRewardButton": frames("reward"),
        "menuBookButton": frames("book"),
        "menuStoryButton": frames("story"),
        "popupBuyButton": frames("buy"),
        "popupNoThanksButton": frames("nothanks"),
        "popupRateNowButton": frames("ratenow"),
        "popupRemindMeButton": frames("remindme"),
        "adsFreePopup": {"background": "assets/popups/repopup_ads_free.png"},
        "ratePopup": {"background": "assets/popups/rate_it_back.png"},
        "button": {"clickSound": "click"},
        "rewardsButton": {"clickSound": None},
    }
    write_json("data/styles.json", st)


def build():
    pictures()
    write_json("data/bundle.json", {
        "scaleDifference": 2,
        "files": {
            "popups_buttons_png": "atlases/ui/popups_buttons.png",
            "popups_buttons_xml": "atlases/ui/popups_buttons.xml",
            "more_games_background": "popups/more_games_background.png",
            **{f"chapter{i}_text": f"images/screens/chapter{i}_text.png" for i in range(1, 6)},
        },
    })
    tut = {"list": list(TUTORIAL_STEPS)}
    for name, steps in TUTORIAL_STEPS.items():
        tut[name] = [f"{name}_{k}.png" for k in range(1, len(steps) + 1)]
    write_json("tutorials/tutorials.json", tut)
    chapters()
    styles()
    write_json("settings.default.json", {
        "flavour": "android",
        "endpointHost": "api.veldrin.example",
        "appId": "com.veldrin.gorvix",
        "appVersion": "1.0.0",
        "storeIds": {"android": "com.veldrin.gorvix", "ios": "000000000"},
    })
