/*
 * Checks relative names, joins them to a root folder and reads whole files. The check works on the
 * text alone and does not ask whether the file exists.
 */
#include "platform/storage/FileNames.h"

#include <fstream>
#include <sstream>

namespace platform {

bool isSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/')
        return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The bound includes path.size() so that a trailing slash is caught: for "a/" the second pass
    // starts at 2, finds an empty step and refuses. For "a/b" start ends at 4 and the loop stops.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string_view step = path.substr(start, end - start);
        if (step.empty() || step == "." || step == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> resolveUnder(const std::filesystem::path& root,
                                                  std::string_view path) {
    if (!isSafeRelativePath(path))
        return std::nullopt;
    return root / std::filesystem::path(std::string(path));
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
    std::error_code ec;
    // Folders and missing files stop here; an empty regular file gives an empty string, not
    // nullopt.
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(out).str();
}

} // namespace platform
