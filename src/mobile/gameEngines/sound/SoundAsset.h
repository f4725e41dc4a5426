#pragma once

#include <string_view>

namespace mobile {

/// A sound packaged with the app: its catalogue name and its file below the assets folder. Only
/// fixed tables of constants make real ones, so a file is always one the app ships and never a
/// path put together from a request; the empty asset stands for "no sound".
class SoundAsset {
public:
    constexpr SoundAsset() = default;
    constexpr SoundAsset(std::string_view name, std::string_view file)
        : m_name(name), m_file(file) {}

    constexpr std::string_view name() const { return m_name; }
    constexpr std::string_view file() const { return m_file; }
    constexpr bool empty() const { return m_file.empty(); }

    friend constexpr bool operator==(const SoundAsset&, const SoundAsset&) = default;

private:
    std::string_view m_name;
    std::string_view m_file;
};

} // namespace mobile
