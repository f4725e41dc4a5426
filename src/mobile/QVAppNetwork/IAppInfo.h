#pragma once

#include "platform/display/DisplayObjectContainer.h"

#include <optional>
#include <string>

namespace mobile {

/// One promoted app as the more-games popup sees it: a display object that fetches its picture
/// when asked, announces "loaded", and reports its display and clicks by itself.
class IAppInfo : public platform::DisplayObjectContainer {
public:
    static constexpr const char* LOADED = "loaded";

    /// Fetches the picture once; later calls, also after a failed fetch, do nothing. With
    /// `reportErrors` a failed fetch sends an IOErrorEvent.
    virtual void load(bool reportErrors = false) = 0;
    /// Stops a load in progress; nothing on success, else why it could not be stopped.
    virtual std::optional<std::string> cancelLoading() = 0;
    virtual bool isLoaded() const = 0;
    /// The picture's size as the server gave it.
    virtual int imageWidth() const = 0;
    virtual int imageHeight() const = 0;
    /// Where the item is shown (e.g. "More Games"); sent with its reports.
    virtual const std::string& context() const = 0;
    virtual void setContext(std::string context) = 0;
};

} // namespace mobile
