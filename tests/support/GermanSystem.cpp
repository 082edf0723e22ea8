// The tests of rtwctl read what it says in German, whatever the language of the machine
// that runs them: the programs they start inherit this environment. (Windows asks for the
// user's language instead; RunRtwctl.h passes --lang de there.) Tests of other languages set
// their own.
#include <cstdlib>
#include <initializer_list>

namespace {

#ifndef _WIN32
const bool kGermanSystem = [] {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        ::unsetenv(name);
    }
    ::setenv("LANG", "C.UTF-8", 1);
    return true;
}();
#endif

} // namespace
