// The settings file's steps in memory, each repeated until it has run for a while: the text
// read into a document, Open's 207 look-ups, Save's 207 writes and the text put back
// together. For three files: one Save wrote, one without any of our keys, and an empty one.
#include "config/DeviceConfig.h"
#include "settings/IniFile.h"
#include "settings/SettingsFile.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using namespace rtw;
using SteadyTime = std::chrono::steady_clock;

// Microseconds per run of step.
double timed(const std::function<void()>& step) {
    constexpr auto kFor = std::chrono::milliseconds(300);
    long runs = 0;
    const auto start = SteadyTime::now();
    auto now = start;
    for (; now - start < kFor; now = SteadyTime::now()) {
        for (int i = 0; i < 16; ++i, ++runs) {
            step();
        }
    }
    return std::chrono::duration<double, std::micro>(now - start).count() /
           static_cast<double>(runs);
}

rtw::config::DeviceConfig filledConfig() {
    rtw::config::DeviceConfig config;
    for (const rtw::config::FieldInfo& field : rtw::config::allFields()) {
        if (field.kind == rtw::config::FieldKind::Choice) {
            config.setSelected(field.id, true);
        } else {
            config.setText(field.id, "12345");
        }
    }
    return config;
}

std::string foreignText() {
    std::string text = "; another program's settings\r\n";
    for (int s = 0; s < 20; ++s) {
        text += "[Other" + std::to_string(s) + "]\r\n";
        for (int k = 0; k < 10; ++k) {
            text += "Name" + std::to_string(k) + " = a value of some length\r\n";
        }
    }
    return text;
}

void report(const char* name, const std::string& text) {
    const rtw::config::DeviceConfig filled = filledConfig();
    rtw::config::DeviceConfig opened;
    const double parse = timed([&] { settings::IniFile file("bench.pff", text); });
    const double open = timed([&] {
        settings::IniFile file("bench.pff", text);
        readSettings(opened, file);
    });
    const double save = timed([&] {
        settings::IniFile file("bench.pff", text);
        writeSettings(filled, file);
        static_cast<void>(file.content());
    });
    std::printf("%-8s %6zu bytes  parse %7.1f us  parse+open %7.1f us  parse+save %7.1f us\n", name,
                text.size(), parse, open, save);
}

} // namespace

int main() {
    settings::IniFile saved("bench.pff", "");
    writeSettings(filledConfig(), saved);
    report("saved", saved.content());
    report("foreign", foreignText());
    report("empty", "");
    return 0;
}
