#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Relative file names as the game writes them ("levels/level_07.txt"): forward slashes, no
/// absolute path, no "." or ".." step, no empty step, no backslash or NUL. Anything else would let
/// a name reach outside its folder, so it is refused rather than cleaned up.
bool isSafeRelativePath(std::string_view path);

/// `root / path` when the path is safe.
std::optional<std::filesystem::path> resolveUnder(const std::filesystem::path& root,
                                                  std::string_view path);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

} // namespace platform
