/*
 * Turns the tool's command line into a run of one command from a table. runTool first strips every
 * --lang and switches the language, then answers tool help or help COMMAND, finds the command by
 * name, and parses the rest into an Args against that command's option table. Args keeps options
 * in the order given, along with the operands, the command and the streams, so messages carry the
 * tool and command name. Both help texts are built from the same table, with columns padded to the
 * widest entry. An exception that escapes the command's run becomes a failure status with its
 * message.
 */
#include "rtwctl/Args.h"

#include "rtwctl/Platform.h"
#include "text/Language.h"
#include "text/TerminalText.h"
#include "text/Translate.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <ostream>
#include <vector>

namespace rtw::cli {
namespace {

constexpr std::string_view kTool = "rtwctl";

// A text of the command table (a summary, a description, an option's help) in the current
// language. The table's texts are literals, so each view ends in a NUL.
const char* shown(std::string_view german) {
    // A default-constructed view has a null data(), so an empty text is answered with "" without
    // asking for a translation.
    return german.empty() ? "" : text::translate("rtwctl", german.data());
}

// The option every command takes besides its own, and the tool before the command.
const OptionSpec kLanguageOption{
    "lang", 0, "LANG",
    RTW_TRANSLATE_NOOP("rtwctl", "in der Sprache LANG: de, en oder sk (sonst die des Systems)")};

void printToolHelp(std::span<const CommandSpec* const> commands, std::ostream& out) {
    out << text::translate("rtwctl", "Aufruf: rtwctl COMMAND [OPTIONS] [OPERANDS]\n"
                                     "        rtwctl COMMAND --help\n\n")
        << text::translate("rtwctl", "Das Befehlszeilenwerkzeug zum Programmierer, für Skripte: "
                                     "Einstellungsdateien (.pff),\n"
                                     "das Speicherabbild des Wählgeräts, Senden und Lesen, und ein "
                                     "nachgebildetes Wählgerät.\n\n")
        << text::translate("rtwctl", "Befehle:\n");
    // The command with its operands, with a space between them only when there are operands.
    const auto head = [](const CommandSpec& c) {
        return std::string(c.name) + (c.operands.empty() ? "" : " ") + std::string(c.operands);
    };
    // Example: heads "read FILE" (9 characters) and "dump" (4) give width 9, so "dump" gets 9 − 4
    // + 2 = 7 spaces and every summary starts in the same column.
    std::size_t width = 0;
    for (const CommandSpec* c : commands) {
        width = std::max(width, head(*c).size());
    }
    for (const CommandSpec* c : commands) {
        const std::string text = head(*c);
        out << "  " << text << std::string(width - text.size() + 2, ' ') << shown(c->summary)
            << "\n";
    }
    out << text::translate("rtwctl", "\n"
                                     "Optionen:\n")
        << text::fillIn(text::translate("rtwctl", "  -h, --help       diese Hilfe zeigen\n"
                                                  "      --version    die Version zeigen\n"
                                                  "      --lang LANG  %1\n\n"),
                        {shown(kLanguageOption.help)})
        << text::translate(
               "rtwctl",
               "Rückgabewert: 0 erledigt, 1 Probleme gefunden, Wählgerät nicht erreichbar oder\n"
               "Übertragung gescheitert, 2 falscher Aufruf oder eine Datei, die nicht gelesen "
               "oder\n"
               "geschrieben werden kann.\n");
    // The platform note is added only when it is non-empty, and it is translated like the table's
    // texts.
    if (const std::string_view limits = platformLimits(); !limits.empty()) {
        out << "\n" << shown(limits);
    }
}

// Example: lang with value LANG and no short letter gives "    --lang LANG"; the four spaces match
// "-h, ", so long names line up.
std::string optionHead(const OptionSpec& o) {
    std::string head = o.shortName != 0 ? std::string("-") + o.shortName + ", " : "    ";
    head += "--" + std::string(o.name);
    if (!o.valueName.empty()) {
        head += " " + std::string(o.valueName);
    }
    return head;
}

void printCommandHelp(const CommandSpec& c, std::ostream& out) {
    // The placeholder as the tool's own usage line spells it in this language.
    std::string head = std::string(c.name);
    // [OPTIONS] appears only when the command has options of its own, though --lang and --help are
    // always listed below.
    if (!c.options.empty()) {
        head += " ";
        head += text::translate("rtwctl", "[OPTIONS]");
    }
    if (!c.operands.empty()) {
        head += " " + std::string(c.operands);
    }
    out << text::fillIn(text::translate("rtwctl", "Aufruf: rtwctl %1"), {head}) << "\n\n"
        << shown(c.description)
        << text::translate("rtwctl", "\n\n"
                                     "Optionen:\n");
    // Only a row of the listing: parse recognises -h and --help itself before it looks up options.
    const OptionSpec help{"help", 'h', {}, RTW_TRANSLATE_NOOP("rtwctl", "diese Hilfe zeigen")};
    // The width starts from the heads of --help and --lang, which follow the command's own
    // options, so all of them share one column.
    std::size_t width = std::max(optionHead(help).size(), optionHead(kLanguageOption).size());
    for (const OptionSpec& o : c.options) {
        width = std::max(width, optionHead(o).size());
    }
    const auto line = [&](const OptionSpec& o) {
        const std::string optionText = optionHead(o);
        out << "  " << optionText << std::string(width - optionText.size() + 2, ' ')
            << shown(o.help) << "\n";
    };
    for (const OptionSpec& o : c.options) {
        line(o);
    }
    line(kLanguageOption);
    line(help);
}

// The message names what was given (a command, an option, a language), shown escaped.
int toolUsageError(std::ostream& err, const std::string& message) {
    // Used before a command is chosen; once one is, Args::usageError names the command instead.
    err << kTool << ": " << text::terminalTextOfUtf8(message) << "\n"
        << text::translate("rtwctl", "Mehr Auskunft gibt „rtwctl --help“.") << "\n";
    return kExitUsage;
}

int unknownCommand(std::ostream& err, const std::string& name) {
    return toolUsageError(
        err, text::fillIn(text::translate("rtwctl", "unbekannter Befehl „%1“"), {name}));
}

// Where an argument is --lang, the value it gives and how many arguments it takes; nothing
// when it is another argument.
struct LanguageArgument {
    std::optional<std::string> value; // none: the value is missing
    std::size_t length = 1;
};
// Example: "--lang=en" gives "en" and length 1, "--lang en" gives "en" and length 2, and "--lang"
// as the last argument gives no value.
std::optional<LanguageArgument> languageArgument(std::span<const std::string> argv, std::size_t i) {
    if (argv[i].starts_with("--lang=")) {
        return LanguageArgument{argv[i].substr(7), 1};
    }
    if (argv[i] != "--lang") {
        return std::nullopt;
    }
    if (i + 1 == argv.size()) {
        return LanguageArgument{std::nullopt, 1};
    }
    return LanguageArgument{argv[i + 1], 2};
}

const CommandSpec* findCommand(std::span<const CommandSpec* const> commands,
                               std::string_view name) {
    const auto it = std::find_if(commands.begin(), commands.end(),
                                 [name](const CommandSpec* c) { return c->name == name; });
    return it == commands.end() ? nullptr : *it;
}

// Returns the first option in table order whose long name or short letter matches; an empty name
// or a zero letter leaves that side out of the match.
const OptionSpec* findOption(const CommandSpec& c, std::string_view name, char shortName) {
    for (const OptionSpec& o : c.options) {
        if ((!name.empty() && o.name == name) || (shortName != 0 && o.shortName == shortName)) {
            return &o;
        }
    }
    return nullptr;
}

// Parses the arguments after the command name into args. Returns an exit status when the
// command must not run (help shown, or bad usage), nothing when it may.
std::optional<int> parse(const CommandSpec& c, std::span<const std::string> rest, Args& args) {
    bool options = true;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& a = rest[i];
        // After "--", a lone "-" and anything that does not start with '-' become operands, in the
        // order given.
        if (!options || a.size() < 2 || a[0] != '-') {
            args.addOperand(a);
            continue;
        }
        if (a == "--") {
            options = false;
            continue;
        }
        // Help ends parsing with status 0 wherever it stands before "--"; the arguments before it
        // were already checked, and those after it are not.
        if (a == "-h" || a == "--help") {
            printCommandHelp(c, args.out());
            return kExitOk;
        }
        const bool isLong = a[1] == '-';
        std::string name = isLong ? a.substr(2) : std::string();
        std::optional<std::string> inlineValue;
        if (isLong) {
            // Split at the first '=', so "--name=a=b" gives name "name" and value "a=b".
            if (const auto eq = name.find('='); eq != std::string::npos) {
                inlineValue = name.substr(eq + 1);
                name.resize(eq);
            }
        } else if (a.size() > 2) {
            inlineValue = a.substr(2);
        }
        const OptionSpec* o = findOption(c, name, isLong ? 0 : a[1]);
        // Short letters do not bundle: "-vq", where -v takes no value, is reported as an unknown
        // option.
        if (o == nullptr || (!isLong && inlineValue && o->valueName.empty())) {
            return args.usageError(
                text::fillIn(text::translate("rtwctl", "unbekannte Option „%1“"), {a}));
        }
        // Messages name the option by its long form even when the short letter was used.
        const std::string optionName = "--" + std::string(o->name);
        if (o->valueName.empty()) {
            if (inlineValue) {
                return args.usageError(text::fillIn(
                    text::translate("rtwctl", "die Option „%1“ nimmt keinen Wert"), {optionName}));
            }
            args.addOption(o->name, std::nullopt);
            continue;
        }
        if (!inlineValue) {
            if (i + 1 == rest.size()) {
                return args.usageError(
                    text::fillIn(text::translate("rtwctl", "die Option „%1“ braucht %2"),
                                 {optionName, o->valueName}));
            }
            // The next argument is taken as the value even when it starts with '-'.
            inlineValue = rest[++i];
        }
        // Stored under the long name, so Args::has and Args::value find it however it was written.
        args.addOption(o->name, std::move(inlineValue));
    }
    // Counts are checked only after all arguments are read. For maxOperands 1 and operands "a" and
    // "b", the message names "b", the first operand too many.
    if (args.operands().size() < c.minOperands) {
        return args.usageError(
            text::fillIn(text::translate("rtwctl", "es fehlt %1"), {c.operands}));
    }
    if (args.operands().size() > c.maxOperands) {
        return args.usageError(text::fillIn(text::translate("rtwctl", "unerwarteter Operand „%1“"),
                                            {args.operands()[c.maxOperands]}));
    }
    return std::nullopt;
}

} // namespace

bool Args::has(std::string_view option) const {
    return std::any_of(m_options.begin(), m_options.end(),
                       [option](const auto& o) { return o.first == option; });
}

// Searches from the back, so the last occurrence wins. A flag without a value and an absent option
// both give nothing, so has is what tells them apart.
std::optional<std::string> Args::value(std::string_view option) const {
    for (auto it = m_options.rbegin(); it != m_options.rend(); ++it) {
        if (it->first == option) {
            return it->second;
        }
    }
    return std::nullopt;
}

void Args::addOption(std::string_view name, std::optional<std::string> value) {
    m_options.emplace_back(std::string(name), std::move(value));
}

void Args::tell(std::string_view message) const {
    // Puts the tool and command name first and passes the message through the terminal escaping.
    err() << kTool << " " << m_command->name << ": " << text::terminalTextOfUtf8(message) << "\n";
}

int Args::usageError(std::string_view message) const {
    tell(message);
    err() << text::fillIn(text::translate("rtwctl", "Mehr Auskunft gibt „rtwctl %1 --help“."),
                          {m_command->name})
          << "\n";
    return kExitUsage;
}

// Unlike usageError, it adds no pointer to the help and returns kExitFailure.
int Args::failure(std::string_view message) const {
    tell(message);
    return kExitFailure;
}

namespace {

// Takes --lang out of the arguments, wherever it stands before "--", and speaks the language
// it names from then on; the last one given wins. The value of a command's own option is
// never taken for --lang. Returns the exit status when a language cannot be chosen, said in
// the language chosen so far.
std::optional<int> takeLanguage(std::span<const CommandSpec* const> commands,
                                std::vector<std::string>& argv, std::ostream& err) {
    // Until the command is seen, arguments are looked at only for --lang. After it, the command's
    // table tells which options take a value, so that value is skipped.
    const CommandSpec* command = nullptr;
    bool help = false; // "help COMMAND": operands only
    std::size_t i = 0;
    while (i < argv.size()) {
        const std::string& a = argv[i];
        if (a == "--") {
            break;
        }
        // Checked before the value skip below. i does not advance after an erase, so the argument
        // moved into place is examined next.
        if (const auto language = languageArgument(argv, i)) {
            if (!language->value) {
                return toolUsageError(
                    err, text::fillIn(text::translate("rtwctl", "die Option „%1“ braucht %2"),
                                      {"--lang", kLanguageOption.valueName}));
            }
            const auto chosen = text::languageFromCode(*language->value);
            if (!chosen) {
                // Said in the language chosen so far: "--lang en --lang xx" reports the error in
                // English.
                return toolUsageError(
                    err, text::fillIn(text::translate("rtwctl", "Die Sprache „%1“ gibt es nicht; "
                                                                "--lang nimmt de, en oder sk."),
                                      {*language->value}));
            }
            text::setLanguage(*chosen);
            // Removes one argument for "--lang=xx" or two for "--lang xx".
            const auto at = argv.begin() + static_cast<std::ptrdiff_t>(i);
            argv.erase(at, at + static_cast<std::ptrdiff_t>(language->length));
            continue;
        }
        ++i;
        if (command == nullptr) {
            // The first argument not starting with '-' is the command. After "help", no command is
            // looked for, and the remaining arguments are checked only for --lang.
            if (!help && !a.starts_with('-')) {
                help = a == "help";
                command = findCommand(commands, a);
                if (command == nullptr && !help) {
                    // An unknown command stops the scan, so a --lang after it is left in place.
                    break; // runTool says what is wrong
                }
            }
            continue;
        }
        // A long option written with '=' carries its own value, so nothing after it is skipped;
        // among short options, only an exact two-character "-x" can take the next argument.
        const bool isLong = a.starts_with("--") && a.find('=') == std::string::npos;
        const bool isShort = a.size() == 2 && a[0] == '-' && a[1] != '-';
        const OptionSpec* o = isLong    ? findOption(*command, std::string_view(a).substr(2), 0)
                              : isShort ? findOption(*command, {}, a[1])
                                        : nullptr;
        if (o != nullptr && !o->valueName.empty()) {
            // Example: if -o takes a value, in "-o --lang" the "--lang" is stepped over as that
            // value and stays in place for parse.
            ++i; // its value
        }
    }
    return std::nullopt;
}

} // namespace

int runTool(std::span<const CommandSpec* const> commands, std::span<const std::string> arguments,
            std::ostream& out, std::ostream& err) {
    // A copy, as takeLanguage erases from it.
    std::vector<std::string> argv(arguments.begin(), arguments.end());
    if (const auto bad = takeLanguage(commands, argv, err)) {
        return *bad;
    }
    // Also reached when the arguments held only --lang options.
    if (argv.empty()) {
        return toolUsageError(err, text::translate("rtwctl", "kein Befehl angegeben"));
    }
    const std::string& first = argv[0];
    if (first == "-h" || first == "--help") {
        printToolHelp(commands, out);
        return kExitOk;
    }
    // "help" alone shows the tool's help and "help COMMAND" shows that command's; an unknown name
    // is reported before any extra arguments are.
    if (first == "help") {
        if (argv.size() == 1) {
            printToolHelp(commands, out);
            return kExitOk;
        }
        const CommandSpec* c = findCommand(commands, argv[1]);
        if (c == nullptr) {
            return unknownCommand(err, argv[1]);
        }
        if (argv.size() > 2) {
            return toolUsageError(err, text::translate("rtwctl", "help nimmt einen Befehlsnamen"));
        }
        printCommandHelp(*c, out);
        return kExitOk;
    }
    // Any other leading option is unknown here; a lone "-" is instead looked up as a command name.
    if (first.size() > 1 && first[0] == '-') {
        return toolUsageError(
            err, text::fillIn(text::translate("rtwctl", "unbekannte Option „%1“"), {first}));
    }
    const CommandSpec* command = findCommand(commands, first);
    if (command == nullptr) {
        return unknownCommand(err, first);
    }
    Args args(*command, out, err);
    if (const auto status = parse(*command, std::span<const std::string>(argv).subspan(1), args)) {
        return *status;
    }
    // An exception from the command becomes exit status kExitFailure, with its message after the
    // tool and command name.
    try {
        return command->run(args);
    } catch (const std::exception& e) {
        return args.failure(e.what());
    }
}

} // namespace rtw::cli
