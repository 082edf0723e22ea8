// Save's replacement on Windows: a temporary file in the same folder that replaces the
// target whole (ReplaceFileW keeps the target's attributes and ACLs).
#include "system/FileReplace.h"

#include "system/HandleWin.h"
#include "text/WideText.h"

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace rtw::system {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kWriteChunk = 64 * 1024;
// Names tried for a temporary file before giving up; a clash needs a stale file of the
// same process id and tick count.
constexpr int kNameAttempts = 100;

bool writeAll(HANDLE file, std::string_view content) {
    while (!content.empty()) {
        const auto want = static_cast<DWORD>(std::min<std::size_t>(content.size(), kWriteChunk));
        DWORD written = 0;
        if (!::WriteFile(file, content.data(), want, &written, nullptr) || written == 0) {
            return false;
        }
        content.remove_prefix(written);
    }
    return true;
}

// A name beside the target for a file of our own: "~name.<process>-<tick><suffix>".
fs::path nameBeside(const fs::path& target, int attempt, const wchar_t* suffix) {
    return target.parent_path() /
           (L"~" + target.filename().native() + L"." + std::to_wstring(::GetCurrentProcessId()) +
            L"-" + std::to_wstring(::GetTickCount64() + static_cast<ULONGLONG>(attempt)) + suffix);
}

// A new, empty file beside the target that nobody else may open while it is written.
Handle createBeside(const fs::path& target, fs::path& created) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        created = nameBeside(target, attempt, L".tmp");
        if (Handle file = openFile(created, GENERIC_WRITE, 0, CREATE_NEW)) {
            return file;
        }
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            return nullptr;
        }
    }
    return nullptr;
}

// A name beside the target that nothing holds now.
fs::path freeNameBeside(const fs::path& target) {
    for (int attempt = 0;; ++attempt) {
        fs::path name = nameBeside(target, attempt, L".bak");
        if (::GetFileAttributesW(name.c_str()) == INVALID_FILE_ATTRIBUTES ||
            attempt + 1 == kNameAttempts) {
            return name;
        }
    }
}

// Whether Save may replace the file: a regular file, not read-only, that we may write and
// delete now, so a file another program holds open without sharing fails before anything
// is written.
bool replaceable(const fs::path& target, DWORD attributes) {
    if ((attributes &
         (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DEVICE)) != 0) {
        return false;
    }
    return openFile(target, GENERIC_WRITE | DELETE, kShareAll, OPEN_EXISTING) != nullptr;
}

// Puts the written temporary file in the target's place. ReplaceFileW moves the old file to
// the backup name on its way; whatever goes wrong, the old file is then under one of the two
// names and goes back where it was.
bool replaceExisting(const fs::path& target, const fs::path& temporary) {
    const fs::path backup = freeNameBeside(target);
    if (::ReplaceFileW(target.c_str(), temporary.c_str(), backup.c_str(),
                       REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        ::DeleteFileW(backup.c_str());
        return true;
    }
    if (::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
        ::MoveFileExW(backup.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    }
    return false;
}

} // namespace

// A new file inherits the folder's permissions; those of the user's profile (LOCALAPPDATA)
// keep it private already, so NewFile asks nothing more here.
bool replaceFileAtomically(const std::string& path, std::string_view content, NewFile) {
    const fs::path target = text::pathFromUtf8(path);
    if (path.empty() || !target.has_filename()) {
        return false;
    }
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && ::GetLastError() != ERROR_FILE_NOT_FOUND) {
        return false; // a missing folder, a bad name, no access to the folder
    }
    if (exists && !replaceable(target, attributes)) {
        return false;
    }
    fs::path temporary;
    Handle file = createBeside(target, temporary);
    if (!file) {
        return false;
    }
    bool ok = writeAll(file.get(), content) && ::FlushFileBuffers(file.get());
    ok = ::CloseHandle(file.release()) && ok;
    ok = ok && (exists ? replaceExisting(target, temporary)
                       : ::MoveFileExW(temporary.c_str(), target.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    if (!ok) {
        ::DeleteFileW(temporary.c_str());
    }
    return ok;
}

} // namespace rtw::system
