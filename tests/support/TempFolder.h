#pragma once
// A fresh folder per test, removed with everything in it afterwards; whole files read and
// written; the fixtures' folder. Paths held in a std::string are UTF-8.
#include "text/WideText.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rtw::test {

class TempFolder {
public:
    TempFolder() {
#ifdef _WIN32
        // No mkdtemp: a name of the time and a count, made only if it is new.
        static std::atomic<unsigned> s_count{0};
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        for (int attempt = 0; m_path.empty(); ++attempt) {
            const auto candidate =
                std::filesystem::temp_directory_path() /
                ("rtw-test-" + std::to_string(stamp) + "-" + std::to_string(s_count++));
            if (std::filesystem::create_directory(candidate)) {
                m_path = candidate;
            } else if (attempt > 100) {
                throw std::runtime_error("cannot make a temporary folder");
            }
        }
#else
        std::string pattern = (std::filesystem::temp_directory_path() / "rtw-test-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        m_path = pattern;
#endif
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        // Tests make parts read-only; give the owner write access back so removal works.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ec)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        }
        std::filesystem::remove_all(m_path, ec);
    }

    [[nodiscard]] const std::filesystem::path& path() const {
        return m_path;
    }
    [[nodiscard]] std::string file(std::string_view name) const {
        return text::utf8FromPath(m_path / text::pathFromUtf8(name));
    }

private:
    std::filesystem::path m_path;
};

// A whole file's bytes; empty when it cannot be read.
inline std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline std::string readAll(const std::string& utf8Path) {
    return readAll(text::pathFromUtf8(utf8Path));
}
inline std::string readAll(const char* utf8Path) {
    return readAll(std::string(utf8Path));
}

inline void writeAll(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
inline void writeAll(const std::string& utf8Path, std::string_view bytes) {
    writeAll(text::pathFromUtf8(utf8Path), bytes);
}

// A file of tests/fixtures, as the test's environment names the folder.
inline std::string fixture(std::string_view name) {
    const char* dir = std::getenv("RTW_FIXTURES");
    return std::string(dir != nullptr ? dir : "tests/fixtures") + "/" + std::string(name);
}

} // namespace rtw::test
