#pragma once

#include "games/gorvix/views/skins/LayeredSkin.h"
#include "platform/inject/IInjectable.h"

#include <cstdint>

namespace mobile {
class IScaler;
}

namespace gorvix {

/// The level-select screen's look: its background, the dog sitting at the side and the content.
/// The skin itself takes no taps; its children do.
class LevelSelectSkin : public LayeredSkin, public platform::IInjectable {
public:
    static constexpr double TOBBIT_SIZE = 200;

    LevelSelectSkin();
    void inject(platform::Injector& injector) override;

    std::uint32_t tobbitSize() const { return m_tobbitSize; }
    platform::Image* tobbit() const { return m_tobbit; }

    std::string styleTypeName() const override { return "LevelSelectSkin"; }

private:
    void onCreationComplete();

    mobile::IScaler* m_scaler = nullptr;
    platform::Image* m_tobbit = nullptr;
    std::uint32_t m_tobbitSize = 0;
};

} // namespace gorvix
