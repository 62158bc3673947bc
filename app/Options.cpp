/*
 * Turns the command line into an Options value or one error message. ParseOptions splits each
 * argument into a name and an optional value, and IsSwitch and TakesValue decide which of the two
 * kinds it is. Switch then sets a flag, or ReadValue converts the text with the small readers. Any
 * of them may throw OptionFault, which ParseOptions catches, so the first fault ends the parsing
 * and callers see only its message.
 */
#include "app/Options.h"

#include <charconv>
#include <climits>
#include <string_view>

namespace app {

namespace {

// The largest width or height --window accepts: 16384 passes, 16385 is refused.
constexpr int MaxWindowSide = 16384;

// A bad command line; the message names the option.
struct OptionFault {
    std::string message;
};

// The whole text must be the number. from_chars skips no leading space and takes no plus sign, so
// "", " 7", "+7" and "12x" all give nothing, and so does a value outside the type's range, such as
// 4294967296 for a 32-bit unsigned seed.
template <class Number> std::optional<Number> ReadNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The lowest value is 1, so an explicit --frames 0 is refused and 0 in Options.frames can only
// mean that no limit was given.
int ReadCount(const std::string& option, std::string_view text, int maximum) {
    const std::optional<int> value = ReadNumber<int>(text);
    if (!value || *value < 1 || *value > maximum) {
        throw OptionFault{option + " needs a whole number from 1 to " + std::to_string(maximum) + ", not '" +
                          std::string(text) + "'"};
    }
    return *value;
}

void ReadWindow(const std::string& option, std::string_view text, Options& options) {
    // Splits at the first lowercase x: "540x960" gives 540 and 960, while "540x960x2" leaves
    // "960x2" for the height, which ReadNumber refuses. An empty side, as in "x960", fails the
    // same way.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        throw OptionFault{option + " needs WIDTHxHEIGHT, for example 540x960, not '" + std::string(text) +
                          "'"};
    }
    options.windowWidth = ReadCount(option + " width", text.substr(0, x), MaxWindowSide);
    options.windowHeight = ReadCount(option + " height", text.substr(x + 1), MaxWindowSide);
}

std::filesystem::path ReadFolder(const std::string& option, const std::string& value) {
    if (value.empty()) {
        throw OptionFault{option + " needs a folder, not an empty name"};
    }
    return value;
}

// gallery:N, tutorial:N or puzzle:N; the index is checked against the content once it is read.
game::PictureChoice ReadPicture(const std::string& option, const std::string& value) {
    // Without a colon, source is the whole text and index stays empty, so the loop below matches
    // nothing and the fault is thrown. "gallery:3" gives the gallery and 3; "gallery:-1" parses as
    // a number but is refused by the test for 0 or more.
    const std::size_t colon = value.find(':');
    const std::string source = value.substr(0, colon);
    std::optional<int> index;
    if (colon != std::string::npos) {
        index = ReadNumber<int>(std::string_view(value).substr(colon + 1));
    }
    const std::pair<const char*, game::PictureSource> sources[] = {
        {"gallery", game::PictureSource::Gallery},
        {"tutorial", game::PictureSource::Tutorial},
        {"puzzle", game::PictureSource::Puzzle}};
    for (const auto& [name, kind] : sources) {
        if (source == name && index && *index >= 0) {
            return {kind, *index};
        }
    }
    throw OptionFault{option + " needs gallery:N, tutorial:N or puzzle:N with N from 0, not '" + value + "'"};
}

// The last branch stands for --frames, the one option of TakesValue not named above it. A new
// option with a value therefore needs a branch here as well as its name in TakesValue, or it would
// be read as a frame count. When an option is repeated, the later value replaces the earlier one.
void ReadValue(const std::string& option, const std::string& value, Options& options) {
    if (option == "--data-dir") {
        options.dataDir = ReadFolder(option, value);
    } else if (option == "--lang") {
        options.language = engine::DeviceLanguage::Parse(value);
        if (!options.language) {
            throw OptionFault{"--lang needs ru or en, not '" + value + "'"};
        }
    } else if (option == "--seed") {
        options.seed = ReadNumber<std::uint32_t>(value);
        if (!options.seed) {
            throw OptionFault{"--seed needs a whole number from 0 to 4294967295, not '" + value + "'"};
        }
    } else if (option == "--window") {
        ReadWindow(option, value, options);
    } else if (option == "--screenshots") {
        options.screenshots = ReadFolder(option, value);
    } else if (option == "--picture") {
        options.picture = ReadPicture(option, value);
    } else if (option == "--import") {
        if (value.empty()) {
            throw OptionFault{option + " needs an image file, not an empty name"};
        }
        options.importFile = value;
    } else {
        options.frames = ReadCount(option, value, INT_MAX);
    }
}

bool IsSwitch(std::string_view option) {
    return option == "--demo" || option == "--clear-prefs" || option == "--help" || option == "-h";
}

// Call only with a name IsSwitch accepts: whatever is neither --demo nor --clear-prefs ends up as
// help, which is how --help and -h share one flag.
bool& Switch(std::string_view option, Options& options) {
    if (option == "--demo") {
        return options.demo;
    }
    return option == "--clear-prefs" ? options.clearPrefs : options.help;
}

bool TakesValue(std::string_view option) {
    return option == "--data-dir" || option == "--lang" || option == "--seed" || option == "--window" ||
           option == "--screenshots" || option == "--frames" || option == "--picture" || option == "--import";
}

} // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    try {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            // Only the first "=" separates, so "--data-dir=a=b" names the folder "a=b".
            const std::size_t equals = argument.find('=');
            const std::string option = argument.substr(0, equals);
            if (IsSwitch(option)) {
                if (equals != std::string::npos) {
                    throw OptionFault{option + " takes no value"};
                }
                Switch(option, parsed.options) = true;
            } else if (TakesValue(option)) {
                // A value may be missing only at the end of the line. Otherwise the next argument
                // is taken whatever it looks like, so "--seed --demo" fails as a malformed seed.
                if (equals == std::string::npos && i + 1 == arguments.size()) {
                    throw OptionFault{option + " needs a value"};
                }
                // The increment makes the loop skip the argument used as the value.
                ReadValue(option, equals == std::string::npos ? arguments[++i] : argument.substr(equals + 1),
                          parsed.options);
            } else {
                throw OptionFault{"unknown option '" + argument + "'"};
            }
        }
        // Checked after the loop, so the order of the two options does not matter.
        if (parsed.options.demo && parsed.options.picture) {
            throw OptionFault{"--picture and --demo cannot be used together: the demo plays the first start"};
        }
    } catch (const OptionFault& fault) {
        // Options read before the fault stay set in the result, so the caller has to look at error
        // first.
        parsed.error = fault.message;
    }
    return parsed;
}

std::string Usage() {
    // The defaults quoted here, such as 540x960, are written out by hand and must be kept in step
    // with Options and the parser.
    return "Usage: pixel-cloud [options]\n"
           "  --data-dir DIR     keep the save store and written files in DIR\n"
           "                     (default $XDG_DATA_HOME/pixel-cloud; the demo uses a fresh folder)\n"
           "  --lang ru|en       the language of the texts (default: from the locale)\n"
           "  --seed N           seed the random generator, so a run can be replayed\n"
           "  --window WxH       window size in window units (default 540x960)\n"
           "  --demo             play every tutorial picture by itself, screenshot each screen, then exit;\n"
           "                     also what runs without a display (neither DISPLAY nor WAYLAND_DISPLAY set)\n"
           "  --screenshots DIR  write screenshots into DIR (the demo's; otherwise the last frame at exit)\n"
           "  --picture SOURCE:N open picture N of the gallery, tutorial or puzzle database at once, past "
           "the\n"
           "                     first screens (gallery:3, tutorial:0, puzzle:2), to try a picture out\n"
           "  --import FILE      make a picture of your own from a PNG or JPEG image once the gallery is\n"
           "                     in view (dropping the file onto the window does the same)\n"
           "  --clear-prefs      delete every saved value in the data folder before the game starts, so\n"
           "                     it starts as it does the first time\n"
           "  --frames N         stop after N frames\n"
           "  --help             print this and exit\n";
}

} // namespace app
