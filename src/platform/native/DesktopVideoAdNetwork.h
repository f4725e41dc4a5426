#pragma once

#include "platform/native/IVideoAdClient.h"

namespace platform {

/// No video ads on this desktop: a client is never made.
class DesktopVideoAdNetwork final : public IVideoAdNetwork {
public:
    std::shared_ptr<IVideoAdClient> create(const std::vector<std::string>&) override {
        return nullptr;
    }
};

} // namespace platform
