#pragma once

#include "games/gorvix/views/skins/LayeredSkin.h"
#include "platform/inject/IInjectable.h"

#include <cstdint>
#include <memory>

namespace platform {
class Fade;
}

namespace mobile {
class IScaler;
class Scroller;
} // namespace mobile

namespace gorvix {

/// The chapter-select screen's look: the content scrolling up and down in `scroller` (its
/// viewport is the content group), a strip of lava fixed over it along the bottom, and the dog
/// sitting in the corner. The content fades in when the skin is made.
class ChapterSelectSkin : public LayeredSkin, public platform::IInjectable {
public:
    static constexpr double TOBBIT_SIZE = 200;
    static constexpr double FADE_MS = 300;

    ChapterSelectSkin();
    ~ChapterSelectSkin() override;
    void inject(platform::Injector& injector) override;

    mobile::Scroller* scroller() const { return m_scroller; }
    std::uint32_t tobbitSize() const { return m_tobbitSize; }
    platform::Fade* fade() const { return m_fade.get(); }

    std::string styleTypeName() const override { return "ChapterSelectSkin"; }

private:
    void onCreationComplete();

    mobile::IScaler* m_scaler = nullptr;
    mobile::Scroller* m_scroller = nullptr;
    platform::Image* m_lava = nullptr;
    platform::Image* m_tobbit = nullptr;
    std::uint32_t m_tobbitSize = 0;
    std::unique_ptr<platform::Fade> m_fade;
};

} // namespace gorvix
