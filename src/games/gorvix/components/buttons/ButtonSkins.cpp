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
template <class Skin>
ButtonSkins::Entry entry(const char* name, double width, double height, const char* up,
                         const char* down) {
    return {{name, [] { return std::make_unique<Skin>(); }}, width, height, up, down};
}
} // namespace

const std::vector<ButtonSkins::Entry>& ButtonSkins::all() {
    static const std::vector<Entry> skins = {
        entry<SettingsPauseButtonSkin>("SettingsPauseButtonSkin",
                                       SettingsPauseButtonSkin::NOMINAL_WIDTH,
                                       SettingsPauseButtonSkin::NOMINAL_HEIGHT,
                                       "ButtonSettings_up_pause", "ButtonSettings_down_pause"),
        entry<ResumeButtonSkin>("ResumeButtonSkin", ResumeButtonSkin::NOMINAL_WIDTH,
                                ResumeButtonSkin::NOMINAL_HEIGHT, "ButtonResume_up",
                                "ButtonResume_down"),
        entry<LevelsButtonSkin>("LevelsButtonSkin", LevelsButtonSkin::NOMINAL_WIDTH,
                                LevelsButtonSkin::NOMINAL_HEIGHT, "ButtonLevels_up",
                                "ButtonLevels_down"),
        entry<MainMenuButtonSkin>("MainMenuButtonSkin", MainMenuButtonSkin::NOMINAL_WIDTH,
                                  MainMenuButtonSkin::NOMINAL_HEIGHT, "ButtonMainMenu_up",
                                  "ButtonMainMenu_down"),
        entry<AdFreeButtonSkin>("AdFreeButtonSkin", AdFreeButtonSkin::NOMINAL_WIDTH,
                                AdFreeButtonSkin::NOMINAL_HEIGHT, "ButtonAdFree_up",
                                "ButtonAdFree_down"),
        entry<AdFreeButtonSkinSquare>("AdFreeButtonSkinSquare",
                                      AdFreeButtonSkinSquare::NOMINAL_WIDTH,
                                      AdFreeButtonSkinSquare::NOMINAL_HEIGHT,
                                      "ButtonAdFree_up_square", "ButtonAdFree_down_square"),
        entry<BackButtonSkin>("BackButtonSkin", BackButtonSkin::NOMINAL_WIDTH,
                              BackButtonSkin::NOMINAL_HEIGHT, "ButtonBack_up", "ButtonBack_down"),
        entry<ArrowNextSkin>("ArrowNextSkin", ArrowNextSkin::NOMINAL_WIDTH,
                             ArrowNextSkin::NOMINAL_HEIGHT, "ArrowNext_up", "ArrowNext_down"),
        entry<ArrowPreviousSkin>("ArrowPreviousSkin", ArrowPreviousSkin::NOMINAL_WIDTH,
                                 ArrowPreviousSkin::NOMINAL_HEIGHT, "ArrowPrevious_up",
                                 "ArrowPrevious_down"),
        entry<ResetButtonSkin>("ResetButtonSkin", ResetButtonSkin::NOMINAL_WIDTH,
                               ResetButtonSkin::NOMINAL_HEIGHT, "ResetButton_up",
                               "ResetButton_down"),
        entry<PauseButtonSkin>("PauseButtonSkin", PauseButtonSkin::NOMINAL_WIDTH,
                               PauseButtonSkin::NOMINAL_HEIGHT, "PauseButton_up",
                               "PauseButton_down"),
        entry<helpBtnSkin>("helpBtnSkin", helpBtnSkin::NOMINAL_WIDTH, helpBtnSkin::NOMINAL_HEIGHT,
                           "Hint_up", "Hint_down"),
        entry<CloseButtonSkin>("CloseButtonSkin", CloseButtonSkin::NOMINAL_WIDTH,
                               CloseButtonSkin::NOMINAL_HEIGHT, "ButtonClose_up",
                               "ButtonClose_down"),
        entry<SaveSettingsSkin>("SaveSettingsSkin", SaveSettingsSkin::NOMINAL_WIDTH,
                                SaveSettingsSkin::NOMINAL_HEIGHT, "SaveSettings_up",
                                "SaveSettings_down"),
        entry<TryAgainButtonHqSkin>("TryAgainButtonHqSkin", TryAgainButtonHqSkin::NOMINAL_WIDTH,
                                    TryAgainButtonHqSkin::NOMINAL_HEIGHT, "TryAgainHq_up",
                                    "TryAgainHq_down"),
        entry<LevelButtonHqSkin>("LevelButtonHqSkin", LevelButtonHqSkin::NOMINAL_WIDTH,
                                 LevelButtonHqSkin::NOMINAL_HEIGHT, "LevelHq_up", "LevelHq_down"),
        entry<NextButtonHqSkin>("NextButtonHqSkin", NextButtonHqSkin::NOMINAL_WIDTH,
                                NextButtonHqSkin::NOMINAL_HEIGHT, "NextHq_up", "NextHq_down"),
        entry<ReplayButtonHqSkin>("ReplayButtonHqSkin", ReplayButtonHqSkin::NOMINAL_WIDTH,
                                  ReplayButtonHqSkin::NOMINAL_HEIGHT, "ReplayHq_up",
                                  "ReplayHq_down"),
        entry<FxOnButtonSkin>("FxOnButtonSkin", SettingsViewButtonSkin::NOMINAL_WIDTH,
                              SettingsViewButtonSkin::NOMINAL_HEIGHT, "ButtonFxOn_up",
                              "ButtonFxOn_down"),
        entry<FxOffButtonSkin>("FxOffButtonSkin", SettingsViewButtonSkin::NOMINAL_WIDTH,
                               SettingsViewButtonSkin::NOMINAL_HEIGHT, "ButtonFxOff_up",
                               "ButtonFxOff_down"),
        entry<MusicOnButtonSkin>("MusicOnButtonSkin", SettingsViewButtonSkin::NOMINAL_WIDTH,
                                 SettingsViewButtonSkin::NOMINAL_HEIGHT, "ButtonMusicOn_up",
                                 "ButtonMusicOn_down"),
        entry<MusicOffButtonSkin>("MusicOffButtonSkin", SettingsViewButtonSkin::NOMINAL_WIDTH,
                                  SettingsViewButtonSkin::NOMINAL_HEIGHT, "ButtonMusicOff_up",
                                  "ButtonMusicOff_down"),
        entry<CreditsButtonSkin>("CreditsButtonSkin", SettingsViewButtonSkin::NOMINAL_WIDTH,
                                 SettingsViewButtonSkin::NOMINAL_HEIGHT, "ButtonCredits_up",
                                 "ButtonCredits_down"),
        entry<ControlsButtonSkin>("ControlsButtonSkin", SettingsViewButtonSkin::NOMINAL_WIDTH,
                                  SettingsViewButtonSkin::NOMINAL_HEIGHT, "ButtonControls_Up",
                                  "ButtonControls_Down"),
        entry<ArrowRightSkin>("ArrowRightSkin", ArrowButtonSkin::NOMINAL_SIZE,
                              ArrowButtonSkin::NOMINAL_SIZE, "RightArrow_up", "RightArrow_up"),
        entry<ArrowLeftSkin>("ArrowLeftSkin", ArrowButtonSkin::NOMINAL_SIZE,
                             ArrowButtonSkin::NOMINAL_SIZE, "LeftArrow_up", "LeftArrow_up"),
        entry<ArrowUpSkin>("ArrowUpSkin", ArrowButtonSkin::NOMINAL_SIZE,
                           ArrowButtonSkin::NOMINAL_SIZE, "UpArrow_up", "UpArrow_up"),
        entry<ArrowDownSkin>("ArrowDownSkin", ArrowButtonSkin::NOMINAL_SIZE,
                             ArrowButtonSkin::NOMINAL_SIZE, "DownArrow_up", "DownArrow_up"),
    };
    return skins;
}

const ButtonSkins::Entry* ButtonSkins::find(const std::string& name) {
    for (const Entry& e : all())
        if (e.skinClass.name == name)
            return &e;
    return nullptr;
}

platform::ClassFactory ButtonSkins::skinClass(const std::string& name) {
    const Entry* e = find(name);
    return e ? e->skinClass : platform::ClassFactory{};
}

} // namespace gorvix
