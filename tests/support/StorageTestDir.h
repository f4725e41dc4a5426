#pragma once

// A fresh folder under the system's temporary directory, removed with everything in it when the
// test ends. Stores and storage files are pointed here so that no test touches the player's data.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace testsupport {

class StorageTestDir {
public:
    StorageTestDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "gorvix-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        m_path = pattern;
    }
    ~StorageTestDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    StorageTestDir(const StorageTestDir&) = delete;
    StorageTestDir& operator=(const StorageTestDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    static void writeFile(const std::filesystem::path& file, const std::string& contents) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << contents;
    }
    static std::string readFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path m_path;
};

} // namespace testsupport
