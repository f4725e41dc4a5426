#pragma once

#include "platform/core/Random.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace mobile {

/// Small helpers over lists.
class ArrayUtil {
public:
    ArrayUtil() = delete;

    /// A uniform pick: the element at floor(random x length). The list must not be empty.
    template <class T>
    static const T& selectRandomly(const std::vector<T>& list, platform::IRandom& random) {
        if (list.empty())
            throw std::invalid_argument("selectRandomly needs a list with at least one element");
        auto index = static_cast<std::size_t>(std::floor(random.nextReal() * list.size()));
        return list[std::min(index, list.size() - 1)];
    }
};

} // namespace mobile
