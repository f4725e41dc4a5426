#pragma once

#include "platform/ui/StyleValue.h"

#include <map>
#include <string>

namespace mobile {

/// The rewards screen's pictures by name; getImage remembers each class it has handed out.
class Assets {
public:
    static platform::ClassFactory getImage(const std::string& name);
    static const std::map<std::string, platform::ClassFactory>& images() { return s_images; }
    /// The names the registry holds.
    static const std::vector<std::string>& names();

private:
    static std::map<std::string, platform::ClassFactory> s_images;
};

} // namespace mobile
