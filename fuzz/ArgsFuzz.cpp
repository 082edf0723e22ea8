// rtwctl's command line on arbitrary arguments (the input split at NUL bytes), against the
// real commands' declarations with a stand-in for what each command does. A command runs
// only on a command line that keeps to its declaration; a refused one is exit status 2
// with a message. What the parser hands a command, written out again in one plain form
// ("--name=value" per option, "--", the operands), parses to the same.
// The oracles read no words: --lang may choose any language, and a refusal is right in each.
// A refusal quotes what was typed escaped: no control character but its line breaks.
#include "FuzzSupport.h"
#include "rtwctl/Args.h"
#include "rtwctl/Commands.h"
#include "support/Outcome.h"
#include "text/Language.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace rtw::cli;

constexpr int kRan = 42;
constexpr std::size_t kMaxArguments = 64;

using rtw::fuzzing::check;

// What a command was handed, in the plain form.
std::vector<std::string> g_handed;

std::vector<std::string> plainForm(const Args& args) {
    std::vector<std::string> argv{std::string(args.command().name)};
    for (const OptionSpec& o : args.command().options) {
        if (!args.has(o.name)) {
            check(!args.value(o.name), "a value for an option not given");
            continue;
        }
        const auto value = args.value(o.name);
        check(value.has_value() == !o.valueName.empty(), "a flag with a value, or the reverse");
        argv.push_back("--" + std::string(o.name) + (value ? "=" + *value : ""));
    }
    argv.emplace_back("--");
    for (const std::string& operand : args.operands()) {
        argv.push_back(operand);
    }
    return argv;
}

int standIn(Args& args) {
    const CommandSpec& c = args.command();
    check(args.operands().size() >= c.minOperands && args.operands().size() <= c.maxOperands,
          "a command ran with operands its declaration refuses");
    g_handed = plainForm(args);
    return kRan;
}

// The real declarations, each running the stand-in.
struct Table {
    std::vector<CommandSpec> commands;
    std::vector<const CommandSpec*> pointers;
};

const Table& table() {
    static const Table t = [] {
        Table made;
        for (const CommandSpec* c : {&kNewCommand, &kCheckCommand, &kImageCommand, &kSendCommand,
                                     &kReadCommand, &kSimCommand}) {
            CommandSpec copy = *c;
            copy.run = standIn;
            made.commands.push_back(copy);
        }
        for (const CommandSpec& c : made.commands) {
            made.pointers.push_back(&c);
        }
        return made;
    }();
    return t;
}

using rtw::test::Outcome;

// A refusal names the tool first and ends by pointing to the help, in whatever language
// --lang chose: its last line names "rtwctl" and "--help", which no catalogue translates.
bool isRefusal(const std::string& err) {
    if (!err.starts_with("rtwctl") || !err.ends_with('\n')) {
        return false;
    }
    const std::size_t lastLine = err.find_last_of('\n', err.size() - 2);
    const std::string_view hint =
        std::string_view(err).substr(lastLine == std::string::npos ? 0 : lastLine + 1);
    return hint.find("rtwctl") != std::string_view::npos &&
           hint.find("--help") != std::string_view::npos;
}

bool holdsRawControls(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 = byte == 0xC2 && i + 1 < text.size() &&
                        static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) {
            return true;
        }
    }
    return false;
}

Outcome run(const std::vector<std::string>& argv) {
    return rtw::test::caught([&](std::ostream& out, std::ostream& err) {
        return runTool(table().pointers, argv, out, err);
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> argv;
    std::size_t pos = 0;
    while (pos <= input.size() && argv.size() < kMaxArguments) {
        const std::size_t nul = std::min(input.find('\0', pos), input.size());
        argv.emplace_back(input.substr(pos, nul - pos));
        pos = nul + 1;
    }

    // --lang stays chosen after a run; every input starts in German, so a finding replays
    // on its own.
    rtw::text::setLanguage(rtw::text::Language::German);
    g_handed.clear();
    const Outcome first = run(argv);
    switch (first.status) {
    case kRan:
        check(first.out.empty() && first.err.empty(), "the parser wrote while a command ran");
        break;
    case kExitOk:
        check(!first.out.empty() && first.err.empty(), "exit 0 without help");
        return 0;
    case kExitUsage:
        check(isRefusal(first.err), "a refusal without its message");
        check(!holdsRawControls(first.err), "a refusal quotes a control character raw");
        check(first.out.empty(), "a refusal wrote to the output");
        return 0;
    default:
        check(false, "an exit status the parser does not give");
    }

    const std::vector<std::string> handed = g_handed;
    g_handed.clear();
    const Outcome again = run(handed);
    check(again.status == kRan && g_handed == handed, "the plain form parses otherwise");
    return 0;
}
