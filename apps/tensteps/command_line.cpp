/*
 * Turns the argument list into a CommandLine in two stages. One loop sorts the arguments into
 * options with a value, the help flag, the command and its arguments; ValueOf decides which
 * options consume the next argument. Because options may stand before the command, whether they
 * fit it is checked only after the loop, from flags noted on the way. Numbers are parsed strictly,
 * and each failure is thrown as std::invalid_argument with a message for the user.
 */
#include "apps/tensteps/command_line.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <stdexcept>

namespace ts {

namespace {

// What an option's value is, for the message when it is missing.
const char* ValueOf(const std::string& option) {
    if (option == "--assets" || option == "--data-dir" || option == "--scenarios")
        return "a directory";
    if (option == "--scene") return "a scene name";
    if (option == "--frames") return "a number of frames";
    if (option == "--dump-on-quit" || option == "--screenshot-on-quit") return "a file";
    if (option == "--level") return "a level number";
    if (option == "--seconds") return "a number of seconds";
    if (option == "--seed") return "a seed";
    // Null means that the argument takes no value, and ParseCommandLine then tries it as a flag, a
    // command or a plain argument.
    return nullptr;
}

// The options that belong to the monkey command; SetMonkeys must have a branch for each name
// listed here.
bool IsMonkeys(const std::string& option) {
    return option == "--level" || option == "--seconds" || option == "--seed";
}

// The whole of `text` as a number of type T within [low, high], else what `option` needs.
template <class T>
T NumberOf(const std::string& option, const std::string& text, T low, T high, const char* needs) {
    // from_chars stops at the first character that does not fit, so comparing end with the end of
    // the text turns down "12x". The bounds are written as negated comparisons because NaN fails
    // both of them and is rejected too, where value < low would let it through.
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= low) ||
        !(value <= high))
        throw std::invalid_argument(option + " needs " + needs + ", not " + text);
    return value;
}

// Expects a name that IsMonkeys accepts, since whatever is not --level or --seconds is read as the
// seed. Levels run from 1 to 999, and seconds from 0.001 to 10 million.
void SetMonkeys(CommandLine& line, const std::string& option, const std::string& value) {
    if (option == "--level")
        line.level = NumberOf(option, value, 1, 999, "a level number from 1");
    else if (option == "--seconds")
        line.seconds = NumberOf(option, value, 1e-3, 1e7, "a number of seconds above 0");
    else
        line.seed =
            NumberOf<std::uint32_t>(option, value, 0, UINT32_MAX, "a seed from 0 to 4294967295");
}

// Zero is refused, so a frameLimit of 0 in the CommandLine can only mean that --frames was not
// given. Being unsigned, the parse also refuses "-5".
std::uint64_t FrameCount(const std::string& text) {
    std::uint64_t frames = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (error != std::errc() || end != text.data() + text.size() || frames == 0)
        throw std::invalid_argument("--frames needs a number of frames, not " + text);
    return frames;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool windowOption = false;
    bool monkeyOption = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (const char* value = ValueOf(arg)) {
            if (i + 1 == args.size()) throw std::invalid_argument(arg + " needs " + value);
            // The next argument is taken as the value whatever it looks like, so "--level -5"
            // reaches the range check and is not reported as an unknown option.
            const std::string& given = args[++i];
            if (arg == "--assets") {
                // Roots add up in the order given, while for the other options a repeat replaces
                // the earlier value.
                line.assetRoots.emplace_back(given);
            } else if (arg == "--data-dir") {
                line.dataDir = given;
            } else if (arg == "--scenarios") {
                line.levelScenarios = given;
            } else if (IsMonkeys(arg)) {
                monkeyOption = true;
                SetMonkeys(line, arg, given);
            } else {
                // What is left are the window's four options, with --screenshot-on-quit as the
                // final case. A new option added to ValueOf needs its own branch, or its value
                // would land there.
                windowOption = true;
                if (arg == "--scene")
                    line.scene = given;
                else if (arg == "--frames")
                    line.frameLimit = FrameCount(given);
                else if (arg == "--dump-on-quit")
                    line.dumpOnQuit = given;
                else
                    line.screenshotOnQuit = given;
            }
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short for this test and counts as a command or an argument.
            throw std::invalid_argument("unknown option " + arg);
        } else if (line.command.empty()) {
            line.command = arg;
        } else {
            line.arguments.push_back(arg);
        }
    }
    // Also throws when there is no command at all, since an empty command is not "validate"; the
    // monkey check below works the same way.
    if (line.levelScenarios && line.command != "validate")
        throw std::invalid_argument("--scenarios is validate's: the folder of the level scenarios");
    if (monkeyOption && line.command != "monkey")
        throw std::invalid_argument("--level, --seconds and --seed are monkey's");
    // The reverse of the two checks above: these options need the command to be empty.
    if (windowOption && !line.command.empty())
        throw std::invalid_argument(line.command +
                                    " does not open the window; --scene, --frames, "
                                    "--dump-on-quit and --screenshot-on-quit are the window's");
    return line;
}

}  // namespace ts
