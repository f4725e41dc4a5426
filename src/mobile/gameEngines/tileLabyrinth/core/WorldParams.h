#pragma once

namespace mobile {

class IViewContainer;

/// What one play needs from its caller; the game adds its own fields in a derived class.
struct WorldParams {
    virtual ~WorldParams() = default;

    /// Hosts the maze; its size when the play starts fixes the cell size. Not owned.
    IViewContainer* viewContainer = nullptr;
    /// Columns.
    unsigned width = 0;
    /// Rows.
    unsigned height = 0;
    /// Asks the view for an (empty) debug layer above its planes.
    bool debug = false;
};

} // namespace mobile
