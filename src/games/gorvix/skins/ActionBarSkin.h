#pragma once

#include "platform/inject/IInjectable.h"
#include "platform/ui/BarSkin.h"

namespace mobile {
class IScaler;
}

namespace gorvix {

/// The application action bar's look: its band picture with the navigation, title and action
/// parts in a row, sized by the screen ratio. It takes no part in its host's layout, and none
/// of the bar's states changes it.
class ActionBarSkin : public platform::BarSkin, public platform::IInjectable {
public:
    /// The bar's height on the design canvas.
    static constexpr double HEIGHT = 56;

    ActionBarSkin();
    void inject(platform::Injector& injector) override;

    std::string styleTypeName() const override { return "ActionBarSkin"; }

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    double ratio() const;

    const mobile::IScaler* m_scaler = nullptr;
};

} // namespace gorvix
