#pragma once

#include <memory>
#include <vector>

namespace platform {

class DisplayObject;
class Stage;
class UIComponent;

/// Runs the three validation passes over the components of a stage once per frame, before
/// drawing: properties top-down (commitProperties), sizes bottom-up (measure), display
/// top-down (updateDisplayList), repeating while a pass invalidates something again (a few
/// rounds at most; what is left waits for the next frame). Then each component validated for
/// the first time announces "creationComplete", children before parents.
/// Objects taken off screen while their own handlers may still run (popped views, closed
/// popups) are kept here and destroyed at the start of the next validation.
class LayoutManager {
public:
    explicit LayoutManager(Stage& stage) : m_stage(stage) {}
    ~LayoutManager();
    LayoutManager(const LayoutManager&) = delete;
    LayoutManager& operator=(const LayoutManager&) = delete;

    /// The once-per-frame entry point.
    void validate();
    /// Validates one subtree now, on the stage or off it.
    static void validateTree(DisplayObject& root);

    /// Something was invalidated: the next validate() walks the tree.
    void markDirty() { m_dirty = true; }
    bool dirty() const { return m_dirty; }
    /// Destroys the object at the next safe point.
    void disposeLater(std::unique_ptr<DisplayObject> object);
    /// Validations that found work to do (for tests of the once-per-frame rule).
    int validationCount() const { return m_validations; }

    static constexpr int MAX_ROUNDS = 4;

private:
    Stage& m_stage;
    bool m_dirty = true;
    int m_validations = 0;
    std::vector<std::unique_ptr<DisplayObject>> m_graveyard;
};

} // namespace platform
