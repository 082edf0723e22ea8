/*
 * Keeps trace logs as numbered files in one folder. traces lists the folder's regular files whose
 * names match the pattern, sorted by number. keep writes the next number in one atomic step and
 * then trims the folder to the newest kTransferTraces, and newestFirst reads them back in reverse
 * order. An empty folder name makes both do nothing.
 */
#include "settings/TransferTraces.h"

#include "system/FileAccess.h"
#include "system/FileReplace.h"
#include "system/UserFolders.h"
#include "text/WideText.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace rtw::settings {

namespace fs = std::filesystem;

namespace {

// "000042-trace.txt": the number counts on from the newest.
constexpr std::string_view kSuffix = "-trace.txt";

// Accepts exactly six digits before the suffix: "000042-trace.txt" gives 42, while "42-trace.txt"
// is rejected.
std::optional<unsigned long long> traceNumber(const std::string& name) {
    if (name.size() != 6 + kSuffix.size() || !name.ends_with(kSuffix)) {
        return std::nullopt;
    }
    unsigned long long number = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return std::nullopt;
        }
        number = number * 10 + static_cast<unsigned>(name[i] - '0');
    }
    return number;
}

// The kept logs' numbers and paths, the oldest first.
std::vector<std::pair<unsigned long long, fs::path>> traces(const std::string& folder) {
    std::vector<std::pair<unsigned long long, fs::path>> found;
    std::error_code error;
    // A folder that cannot be listed gives an empty or partial list; entries that are not regular
    // files are skipped.
    for (const auto& item : fs::directory_iterator(text::pathFromUtf8(folder), error)) {
        if (const auto number = traceNumber(text::utf8FromPath(item.path().filename()));
            number && item.is_regular_file(error)) {
            found.emplace_back(*number, item.path());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TransferTraces::TransferTraces(std::string folder) : m_folder(std::move(folder)) {}

void TransferTraces::keep(std::string_view text) const {
    if (m_folder.empty() || !system::createPrivateFolders(m_folder)) {
        return;
    }
    auto kept = traces(m_folder);
    std::error_code error;
    // The next number is one past the highest kept, so gaps are never refilled.
    unsigned long long next = kept.empty() ? 1 : kept.back().first + 1;
    if (next > 999999) { // a million transfers later the numbers start again, alone
        // Clearing every kept log before restarting at 1 keeps the new 000001 from sorting behind
        // old high numbers and being removed at once.
        for (const auto& [number, old] : kept) {
            fs::remove(old, error);
        }
        next = 1;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%06llu", next);
    const fs::path path = text::pathFromUtf8(m_folder) / (std::string(name) + std::string(kSuffix));
    // When the write fails, nothing is removed.
    if (!system::replaceFileAtomically(text::utf8FromPath(path), text, system::NewFile::Private)) {
        return;
    }
    // The folder is listed again so that the new log counts; with 12 kept, the first two (oldest)
    // are removed.
    kept = traces(m_folder);
    for (std::size_t i = 0; i + kTransferTraces < kept.size(); ++i) {
        fs::remove(kept[i].second, error);
    }
}

std::vector<std::string> TransferTraces::newestFirst() const {
    std::vector<std::string> texts;
    if (m_folder.empty()) {
        return texts;
    }
    auto kept = traces(m_folder);
    std::reverse(kept.begin(), kept.end());
    for (const auto& [number, path] : kept) {
        // Logs that cannot be read whole are left out without notice.
        const system::FileContent content = system::readFileBounded(text::utf8FromPath(path));
        if (content.state == system::FileState::Read) {
            texts.push_back(content.bytes);
        }
    }
    return texts;
}

std::string defaultTraceFolder() {
    const std::string base = system::userFolder(system::UserFolderKind::State);
    // Without a state folder the result is empty, which turns keep and newestFirst into no-ops.
    return base.empty() ? std::string() : text::utf8FromPath(text::pathFromUtf8(base) / "traces");
}

} // namespace rtw::settings
