// rtwctl, the command-line companion of the programmer.
#include "rtwctl/Args.h"
#include "rtwctl/Commands.h"
#include "rtwctl/Platform.h"

#include "link/vendor/DynamicLibrary.h"

#include "text/Language.h"
#include "text/Translate.h"

#ifdef _WIN32
#include "text/WideText.h"
#endif

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Whether the arguments ask for the version only; --lang does not change it.
bool asksForVersion(const std::vector<std::string>& args) {
    std::size_t others = 0;
    bool version = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--lang") {
            ++i;
        } else if (!args[i].starts_with("--lang=")) {
            version = args[i] == "--version";
            ++others;
        }
    }
    return version && others == 1;
}

int run(const std::vector<std::string>& args) {
    // Before anything loads a library.
    rtw::link::restrictLibrarySearch();
    if (asksForVersion(args)) {
        std::cout << "rtwctl " RTW_VERSION "\n" << std::flush;
        return std::cout.good() ? rtw::cli::kExitOk : rtw::cli::kExitFailure;
    }
    const rtw::cli::ConsoleSession console;
    // The system's language, unless --lang names another (runTool).
    rtw::text::setLanguage(rtw::text::systemLanguage());
    errno = 0;
    const int status = rtw::cli::runTool(rtw::cli::commandTable(), args, std::cout, std::cerr);
    std::cout.flush();
    if (std::cout.good()) {
        return status;
    }
    // Output that was lost is trouble, never an outcome ("diff" would say "they differ").
    const int error = errno;
    std::cerr << "rtwctl: "
              << (error != 0
                      ? rtw::text::fillIn(
                            rtw::text::translate(
                                "rtwctl",
                                "die Standardausgabe konnte nicht geschrieben werden: %1"),
                            {std::strerror(error)})
                      : std::string(rtw::text::translate(
                            "rtwctl", "die Standardausgabe konnte nicht geschrieben werden")))
              << '\n';
    return rtw::cli::kExitUsage;
}

} // namespace

#ifdef _WIN32
// The wide entry point: the narrow one would hand over file names in the ANSI code page,
// which cannot hold every name (and turns what it cannot hold into '?').
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        args.push_back(rtw::text::utf8FromWide(argv[i]));
    }
    return run(args);
}
#else
int main(int argc, char** argv) {
    return run(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
#endif
