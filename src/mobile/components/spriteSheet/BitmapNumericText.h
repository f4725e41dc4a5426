#pragma once

#include "mobile/components/spriteSheet/BitmapText.h"

#include <cstdint>
#include <functional>
#include <string>

namespace mobile {

/// Bitmap text of a 32-bit integer, written by an optional formatter or else in decimal.
class BitmapNumericText : public BitmapText {
public:
    using Formatter = std::function<std::string(std::int32_t)>;
    static constexpr const char* FORMATTER_CHANGE = "formatterChange";

    std::int32_t value() const { return m_value; }
    /// Shows textFromValue(value); the same text again draws nothing new.
    void setValue(std::int32_t value);

    const Formatter& formatter() const { return m_formatter; }
    /// Used from the next setValue() on.
    void setFormatter(Formatter formatter);

    std::string styleTypeName() const override { return "BitmapNumericText"; }

protected:
    virtual std::string textFromValue(std::int32_t value) const;

private:
    std::int32_t m_value = 0;
    Formatter m_formatter;
};

} // namespace mobile
