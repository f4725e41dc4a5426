#pragma once

namespace mobile {

/// The application's current logical size and density class, as the app layer knows them. The
/// scaler reads them through this so that it can be given a fixed size in tests and in snapshots.
class IApplicationMetrics {
public:
    virtual ~IApplicationMetrics() = default;
    virtual double width() const = 0;
    virtual double height() const = 0;
    /// The density class (160, 240, 320 ...), as reported; the scaler checks it.
    virtual double dpi() const = 0;
};

} // namespace mobile
