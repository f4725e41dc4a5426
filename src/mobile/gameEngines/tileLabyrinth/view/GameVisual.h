#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/IDisplayVisual.h"
#include "mobile/gameEngines/tileLabyrinth/view/IGameVisual.h"
#include "mobile/gameEngines/tileLabyrinth/view/SpriteSheetShape.h"
#include "mobile/gameEngines/tileLabyrinth/view/VisualMap.h"

#include "platform/core/EventDispatcher.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class IRandom;
}

namespace mobile {

class View;

/// The sprite of one piece or effect: a sprite-sheet shape told its animation by state name
/// through a visual map (missing states show the map's first entry; mirrors accumulate along
/// mapping chains). A visual made with a frame list picks one of those frames at random and shows
/// only that frame for its whole life (walls, sand, crystals). Its position is the logical one
/// plus the offset its effect sets.
class GameVisual final : public SpriteSheetShape,
                         public IGameVisual,
                         public IDisplayVisual,
                         public platform::EventDispatcher {
public:
    /// `random` picks the fixed frame; it is needed only with a frame list.
    GameVisual(const VisualMap& map, double boxWidth, double boxHeight, unsigned plane,
               const std::vector<std::string>& frames = {}, platform::IRandom* random = nullptr);
    ~GameVisual() override;

    // IVisual
    void init(IView& view) override;
    void dispose() override;
    void enterFrame(double time) override;
    void setXY(double x, double y) override;
    unsigned plane() const override { return m_plane; }

    // IGameVisual
    platform::EventDispatcher& events() override { return *this; }
    void setAnimation(const std::string& state) override;
    double x() const override { return m_x; }
    double y() const override { return m_y; }
    void setX(double x) { setXY(x, m_y); }
    void setY(double y) { setXY(m_x, y); }
    void setOffset(double dx, double dy) override;
    double offsetX() const { return m_dx; }
    double offsetY() const { return m_dy; }
    void stop() override { SpriteSheetShape::stop(); }
    void setPause(bool paused) override;
    std::shared_ptr<IVisualEffect> effect() const override { return m_effect; }
    void setEffect(std::shared_ptr<IVisualEffect> effect) override;
    const std::any& userData() const override { return m_userData; }
    void setUserData(std::any data) override { m_userData = std::move(data); }
    bool isDisposed() const override { return m_disposed; }

    // IDisplayVisual
    platform::DisplayObject* displayNode() override;
    std::unique_ptr<platform::DisplayObject> releaseDisplayNode() override { return releaseNode(); }
    void adoptDisplayNode(std::unique_ptr<platform::DisplayObject> node) override {
        adoptNode(std::move(node));
    }

    const std::optional<std::string>& fixedFrame() const { return m_fixedFrame; }
    const VisualMap& visualMap() const { return m_map; }

    /// What a state of a map finally shows: the animation entry and whether it is mirrored; null
    /// for a map without entries.
    static const VisualMapEntry* resolve(const VisualMap& map, const std::string& state,
                                         bool& invertX);

protected:
    void onAnimEnd() override;

private:
    void place();

    const VisualMap& m_map;
    std::optional<std::string> m_fixedFrame;
    unsigned m_plane;
    double m_x = 0, m_y = 0, m_dx = 0, m_dy = 0;
    std::shared_ptr<IVisualEffect> m_effect;
    std::any m_userData;
    View* m_view = nullptr;
    bool m_disposed = false;
};

} // namespace mobile
