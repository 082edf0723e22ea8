// The INI reader and Open on top of it, on arbitrary bytes, in memory. One input in
// kWriteEvery also has a text written into every one of the 207 keys, and each must read
// back exactly. One in kFileEvery also goes through a real file, once as it is and once
// grown beyond the reading bound, and must open as the text in memory does (of the grown
// one, what precedes its last line break inside the bound); that holds for files read
// byte for byte, not for those with a UTF-16 mark, which the file layer decodes first. Writing 207
// keys costs ten times what Open does, a file a thousand times.
#include "FuzzSupport.h"
#include "config/DeviceConfig.h"
#include "settings/IniDocument.h"
#include "settings/IniFile.h"
#include "settings/ProfileValues.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLayout.h"
#include "settings/TextEncoding.h"
#include "settings/ValueEncoding.h"
#include "system/FileAccess.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::size_t kWriteEvery = 64;
constexpr std::size_t kFileEvery = 16384;

using rtw::fuzzing::check;

// Open reads a file, so the sampled inputs go into one that lives as long as the process.
char g_scratch[] = "/tmp/ini_reader_fuzz_XXXXXX";

const char* scratchFile() {
    static const bool made = [] {
        const int fd = ::mkstemp(g_scratch);
        check(fd >= 0, "no scratch file");
        ::close(fd);
        std::atexit([] { ::unlink(g_scratch); });
        return true;
    }();
    (void)made;
    return g_scratch;
}

void writeScratch(std::string_view bytes) {
    std::FILE* f = std::fopen(scratchFile(), "wb");
    check(f != nullptr, "scratch file not writable");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A text cut from the input, so texts hold whatever the input holds: quotes, blanks,
// backslashes, line breaks.
std::string textFor(std::string_view input, std::size_t i) {
    if (input.empty()) {
        return {};
    }
    const std::size_t start = (i * 7919) % input.size();
    return std::string(input.substr(start, (i * 31) % 48));
}

rtw::config::DeviceConfig openedInMemory(std::string_view content) {
    rtw::config::DeviceConfig config;
    rtw::settings::readSettings(config, rtw::settings::IniFile("fuzz.pff", content));
    return config;
}

void checkThroughFiles(std::string_view input, const rtw::config::DeviceConfig& inMemory) {
    writeScratch(input);
    rtw::config::DeviceConfig fromFile;
    rtw::settings::OpenSettingsFile(fromFile, scratchFile());
    check(fromFile.sameValues(inMemory), "the file opens otherwise than its text");

    // Beyond the bound: the input with a line break, doubled until it is too large.
    std::string big(input);
    big += "\r\n";
    while (big.size() <= rtw::system::kMaxFileBytes) {
        big += big;
    }
    writeScratch(big);
    rtw::config::DeviceConfig bigFromFile;
    rtw::settings::OpenSettingsFile(bigFromFile, scratchFile());
    const std::string_view bounded = std::string_view(big).substr(0, rtw::system::kMaxFileBytes);
    const auto brk = bounded.find_last_of("\r\n");
    const auto expected = openedInMemory(
        brk == std::string_view::npos ? std::string_view() : bounded.substr(0, brk + 1));
    check(bigFromFile.sameValues(expected), "a file beyond the bound opens otherwise");
}

void checkWrittenTextsReadBack(std::string_view input) {
    rtw::settings::IniDocument doc(input);
    const auto keys = rtw::settings::settingsKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = rtw::config::fieldInfo(keys[i].field).name;
        if (const auto stored = doc.storedValue(keys[i].section, key)) {
            (void)rtw::settings::profileString(*stored);
            (void)rtw::settings::profileBool(*stored, false);
            (void)rtw::settings::decodeValue(*stored);
        }
        doc.setValue(keys[i].section, key, rtw::settings::encodeValue(textFor(input, i)));
    }
    const rtw::settings::IniDocument reread(doc.content());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const auto stored =
            reread.storedValue(keys[i].section, rtw::config::fieldInfo(keys[i].field).name);
        check(stored && rtw::settings::decodeValue(*stored) == textFor(input, i),
              "a written text does not read back");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const rtw::config::DeviceConfig opened = openedInMemory(input);
    const std::uint32_t hash = rtw::fuzzing::hashOf(input);
    if (hash % kWriteEvery == 0) {
        checkWrittenTextsReadBack(input);
    }
    if (hash % kFileEvery == 0 &&
        rtw::settings::decodeFileText(input).encoding == rtw::settings::FileEncoding::Ansi) {
        checkThroughFiles(input, opened);
    }
    return 0;
}
