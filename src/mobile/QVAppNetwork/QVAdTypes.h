#pragma once

namespace mobile {

/// The kinds of promotion picture the service serves; the game asks only for TopPage.
struct QVAdTypes {
    static constexpr int TopPage = 0;
    static constexpr int FullPage = 1;
};

} // namespace mobile
