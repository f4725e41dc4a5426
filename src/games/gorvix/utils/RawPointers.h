#pragma once

#include <memory>
#include <vector>

namespace gorvix {

/// The objects an owning list holds, for callers that only look at them.
template <class T, class As = T>
std::vector<As*> rawPointers(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<As*> out;
    out.reserve(owned.size());
    for (const auto& p : owned)
        out.push_back(p.get());
    return out;
}

} // namespace gorvix
