#pragma once

#include <string>

namespace gorvix {

/// Chooses the picture shown while the app starts: always the maker's splash.
class VeldrinSplash {
public:
    static constexpr const char* SPLASH_PICTURE = "VeldrinSplash";
    static std::string getImage(double aspectRatio, int dpi, int resolution) {
        (void)aspectRatio;
        (void)dpi;
        (void)resolution;
        return SPLASH_PICTURE;
    }
};

} // namespace gorvix
