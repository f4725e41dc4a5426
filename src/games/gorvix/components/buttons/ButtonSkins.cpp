/*
 * Gathers the button skins in one table, so that code holding only a skin's name can get its
 * factory, nominal size and picture names. The table is built from the constants of the skin
 * classes on first use; find() searches it by name, and skinClass() narrows the result to the
 * factory. To make a skin available by name, include its header here and add one line to the
 * table.
 */
#include "games/gorvix/components/buttons/ButtonSkins.h"

#include "games/gorvix/components/buttons/AdFreeButtonSkin.h"
#include "games/gorvix/components/buttons/AdFreeButtonSkinSquare.h"
#include "games/gorvix/components/buttons/ArrowDownSkin.h"
#include "games/gorvix/components/buttons/ArrowLeftSkin.h"
#include "games/gorvix/components/buttons/ArrowNextSkin.h"
#include "games/gorvix/components/buttons/ArrowPreviousSkin.h"
#include "games/gorvix/components/buttons/ArrowRightSkin.h"
#include "games/gorvix/components/buttons/ArrowUpSkin.h"
#include "games/gorvix/components/buttons/BackButtonSkin.h"
#include "games/gorvix/components/buttons/CloseButtonSkin.h"
#include "games/gorvix/components/buttons/ControlsButtonSkin.h"
#include "games/gorvix/components/buttons/CreditsButtonSkin.h"
#include "games/gorvix/components/buttons/FxOffButtonSkin.h"
#include "games/gorvix/components/buttons/FxOnButtonSkin.h"
#include "games/gorvix/components/buttons/LevelsButtonSkin.h"
#include "games/gorvix/components/buttons/MainMenuButtonSkin.h"
#include "games/gorvix/components/buttons/MusicOffButtonSkin.h"
#include "games/gorvix/components/buttons/MusicOnButtonSkin.h"
#include "games/gorvix/components/buttons/PauseButtonSkin.h"
#include "games/gorvix/components/buttons/ResetButtonSkin.h"
#include "games/gorvix/components/buttons/ResumeButtonSkin.h"
#include "games/gorvix/components/buttons/SaveSettingsSkin.h"
#include "games/gorvix/components/buttons/SettingsPauseButtonSkin.h"
#include "games/gorvix/components/buttons/helpBtnSkin.h"
#include "games/gorvix/components/buttons/levelComplete/LevelButtonHqSkin.h"
#include "games/gorvix/components/buttons/levelComplete/NextButtonHqSkin.h"
#include "games/gorvix/components/buttons/levelComplete/ReplayButtonHqSkin.h"
#include "games/gorvix/components/buttons/levelFail/TryAgainButtonHqSkin.h"

namespace gorvix {

namespace {
// Each skin class declares its nominal size and pictures; the table only lists the classes.
template <class Skin> ButtonSkins::Entry entry(const char* name) {
    // Skin must offer the four constants read here, itself or through a base class, and a
    // constructor without arguments; a class lacking one of them does not compile. The left,
    // right, up and down arrow skins declare no nominal size of their own and take it from
    // ArrowButtonSkin. The factory makes a new skin object at each call, so buttons do not share
    // one.
    return {{name, [] { return std::make_unique<Skin>(); }},
            Skin::NOMINAL_WIDTH,
            Skin::NOMINAL_HEIGHT,
            Skin::UP_PICTURE,
            Skin::DOWN_PICTURE};
}
} // namespace

const std::vector<ButtonSkins::Entry>& ButtonSkins::all() {
    // Built at the first call and constant from then on, which keeps references and pointers to
    // its entries valid while the program runs. The name is typed beside the class and the
    // compiler does not compare the two, so a slip there shows up only as a failed lookup.
    static const std::vector<Entry> skins = {
        entry<SettingsPauseButtonSkin>("SettingsPauseButtonSkin"),
        entry<ResumeButtonSkin>("ResumeButtonSkin"),
        entry<LevelsButtonSkin>("LevelsButtonSkin"),
        entry<MainMenuButtonSkin>("MainMenuButtonSkin"),
        entry<AdFreeButtonSkin>("AdFreeButtonSkin"),
        entry<AdFreeButtonSkinSquare>("AdFreeButtonSkinSquare"),
        entry<BackButtonSkin>("BackButtonSkin"),
        entry<ArrowNextSkin>("ArrowNextSkin"),
        entry<ArrowPreviousSkin>("ArrowPreviousSkin"),
        entry<ResetButtonSkin>("ResetButtonSkin"),
        entry<PauseButtonSkin>("PauseButtonSkin"),
        entry<helpBtnSkin>("helpBtnSkin"),
        entry<CloseButtonSkin>("CloseButtonSkin"),
        entry<SaveSettingsSkin>("SaveSettingsSkin"),
        entry<TryAgainButtonHqSkin>("TryAgainButtonHqSkin"),
        entry<LevelButtonHqSkin>("LevelButtonHqSkin"),
        entry<NextButtonHqSkin>("NextButtonHqSkin"),
        entry<ReplayButtonHqSkin>("ReplayButtonHqSkin"),
        entry<FxOnButtonSkin>("FxOnButtonSkin"),
        entry<FxOffButtonSkin>("FxOffButtonSkin"),
        entry<MusicOnButtonSkin>("MusicOnButtonSkin"),
        entry<MusicOffButtonSkin>("MusicOffButtonSkin"),
        entry<CreditsButtonSkin>("CreditsButtonSkin"),
        entry<ControlsButtonSkin>("ControlsButtonSkin"),
        entry<ArrowRightSkin>("ArrowRightSkin"),
        entry<ArrowLeftSkin>("ArrowLeftSkin"),
        entry<ArrowUpSkin>("ArrowUpSkin"),
        entry<ArrowDownSkin>("ArrowDownSkin"),
    };
    return skins;
}

const ButtonSkins::Entry* ButtonSkins::find(const std::string& name) {
    // A linear search that returns the first match, so of two entries with one name the later
    // would never be found. Case counts: "helpBtnSkin" is found, "HelpBtnSkin" is not.
    for (const Entry& e : all())
        if (e.skinClass.name == name)
            return &e;
    // An unknown name is an ordinary result here, neither logged nor thrown; the caller has to
    // test for null.
    return nullptr;
}

platform::ClassFactory ButtonSkins::skinClass(const std::string& name) {
    const Entry* e = find(name);
    // Returns a copy, so the caller may change its factory without touching the table. An unknown
    // name gives a default-constructed factory, which carries no skin from the table; callers that
    // must tell the two cases apart can use find().
    return e ? e->skinClass : platform::ClassFactory{};
}

} // namespace gorvix
