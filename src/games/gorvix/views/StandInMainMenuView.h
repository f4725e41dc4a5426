#pragma once

#include "games/gorvix/views/IViewMusic.h"
#include "platform/ui/View.h"

namespace gorvix {

/// The first screen until the real main menu takes its place: the game's name and a Play
/// button that opens the chapter select.
class StandInMainMenuView : public platform::View, public IViewMusic, public IMainMenuView {
public:
    StandInMainMenuView();
    std::string music() const override { return "theme"; }

protected:
    void createChildren() override;
};

} // namespace gorvix
