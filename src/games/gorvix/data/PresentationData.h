#pragma once

#include "games/gorvix/data/IPresentationData.h"

namespace gorvix {

/// The sound and background shared by levels and level-select groups; a setter announces only a
/// real change.
class PresentationData : public virtual IPresentationData {
public:
    const std::string& sound() const override { return m_sound; }
    void setSound(const std::string& sound) override;
    const std::string& background() const override { return m_background; }
    void setBackground(const std::string& background) override;

protected:
    /// Keeps the value and sends `type`, only when the value changes.
    void changeText(std::string& field, const std::string& value, const char* type);

private:
    std::string m_sound;
    std::string m_background;
};

} // namespace gorvix
