#pragma once
// What a run of a command-line program gave: its exit status and its two outputs, whether
// it ran as a child process or in-process with its streams caught.
#include <ostream>
#include <sstream>
#include <string>

namespace rtw::test {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs an entry point that writes to the streams it is handed: run(out, err) -> status.
template <typename Run> Outcome caught(Run&& run) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(static_cast<std::ostream&>(out), static_cast<std::ostream&>(err));
    return {status, out.str(), err.str()};
}

} // namespace rtw::test
