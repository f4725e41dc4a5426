#pragma once

#include <string>

namespace mobile {

/// What a stage tells of its orientation. A stage that does not implement it never rotates,
/// which is the desktop's case.
class IStageOrientation {
public:
    virtual ~IStageOrientation() = default;
    virtual std::string orientation() const = 0;
    virtual std::string deviceOrientation() const = 0;
};

} // namespace mobile
