#pragma once

#include "mobile/gameEngines/tileLabyrinth/view/IViewContainer.h"

namespace platform {
class DisplayObjectContainer;
}

namespace mobile {

/// A maze container backed by a display node: the maze view puts its background and planes in
/// the node, and the node's given size fixes the cell size.
class DisplayViewContainer : public IViewContainer {
public:
    DisplayViewContainer(platform::DisplayObjectContainer& node, double width, double height)
        : m_node(node), m_width(width), m_height(height) {}
    double width() const override { return m_width; }
    double height() const override { return m_height; }
    void setSize(double width, double height) {
        m_width = width;
        m_height = height;
    }
    platform::DisplayObjectContainer& node() const { return m_node; }

private:
    platform::DisplayObjectContainer& m_node;
    double m_width;
    double m_height;
};

} // namespace mobile
