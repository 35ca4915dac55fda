/*
 * Turns the argument list into AppOptions in one left-to-right pass that stops at the first error
 * and returns its text in place of the options. Options that take a value consume the argument
 * after them, and a repeated one overwrites the earlier value. Only the form of the arguments is
 * checked here; whether a path exists or can be written is left to the caller. --help and
 * --version merely set flags, so a bad argument after them is still reported.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// The largest side a screen may have; beyond it the software renderer's surfaces get unreasonable.
constexpr int MAX_SCREEN_SIDE = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in range: "720px" stops at the p, "-5" parses but is not
    // positive, and empty or overflowing text sets ec.
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0 || value > MAX_SCREEN_SIDE)
        return std::nullopt;
    return value;
}

bool ParseSize(std::string_view text, AppOptions& options) {
    // The first x splits the text, so "720x1280x2" leaves "1280x2" as the height, which ParseSide
    // refuses.
    auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto width = ParseSide(text.substr(0, x));
    auto height = ParseSide(text.substr(x + 1));
    // Both sides are checked before either is stored, so a bad size leaves the options unchanged.
    if (!width || !height) return false;
    options.width = *width;
    options.height = *height;
    return true;
}

} // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i onto the value, so the loop's own step then passes it. The next argument is
        // taken whatever it looks like: "--script --demo" names a script called --demo. Null means
        // the option came last.
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        auto missing = [&] { return CommandLineResult{std::nullopt, arg + " needs a value"}; };

        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--version") {
            options.showVersion = true;
        } else if (arg == "--data-dir" || arg == "--gallery-dir" || arg == "--assets" || arg == "--sim" ||
                   arg == "--script" || arg == "--size" || arg == "--frame-log" || arg == "--tour") {
            const std::string* v = value();
            if (!v) return missing();
            if (v->empty()) return {std::nullopt, arg + " needs a non-empty value"};
            // The final branch is reached by --size alone. An option added to the outer condition
            // but not to this chain would have its value parsed as a size.
            if (arg == "--data-dir")
                options.dataDir = *v;
            else if (arg == "--gallery-dir")
                options.galleryDir = *v;
            else if (arg == "--assets")
                options.assetsDir = *v;
            else if (arg == "--sim")
                options.simFile = *v;
            else if (arg == "--script")
                options.script = *v;
            else if (arg == "--frame-log")
                options.frameLog = *v;
            else if (arg == "--tour")
                options.tour = *v;
            else if (!ParseSize(*v, options))
                return {std::nullopt, "--size wants WIDTHxHEIGHT in pixels (1 to " +
                                          std::to_string(MAX_SCREEN_SIDE) + "), not \"" + *v + "\""};
        } else {
            return {std::nullopt, "unknown option \"" + arg + "\""};
        }
    }
    // Checked after the loop so that the two options clash in either order.
    if (options.tour && options.script) return {std::nullopt, "--tour plays its own script: drop --script"};
    return {options, {}};
}

// The defaults are written out by hand here, so 720x1280 has to change together with the width and
// height in AppOptions.
std::string CommandLineUsage() {
    return "usage: vestiary [options]\n"
           "  --data-dir DIR     persistent data directory, also holding the log vestiary.log\n"
           "                     (default: $XDG_DATA_HOME/vestiary, else ~/.local/share/vestiary)\n"
           "  --gallery-dir DIR  where gallery albums are written (default: the XDG pictures folder,\n"
           "                     else ~/Pictures)\n"
           "  --headless         no window and no audio device; simulated time at 60 frames a second\n"
           "  --size WxH         screen size in pixels (default 720x1280)\n"
           "  --script FILE      run the commands of FILE, then quit; \"-\" reads standard input\n"
           "  --sim FILE         start-up settings of the simulated services (a JSON object)\n"
           "  --assets DIR       authored data (default: the installed or in-tree assets folder)\n"
           "  --frame-log FILE   draw every frame even headless and write one line a frame:\n"
           "                     FRAME UPDATE_US RENDER_US (CPU microseconds of its update and drawing)\n"
           "  --tour DIR         play the built-in tour: a scripted first run from tap-to-play to the\n"
           "                     photo, writing a numbered screenshot of each step into DIR, then quit\n"
           "                     (on a fresh temporary data directory unless --data-dir is given)\n"
           "  --demo             the engine demo scene instead of the game\n"
           "  --verbose          debug lines on stderr too (by default warnings and errors only;\n"
           "                     the log file gets every line)\n"
           "  -h, --help         this text\n"
           "  --version          the version\n"
           "exit status: 0 every expect held (or the game was closed), 1 an expect failed, 2 a bad command "
           "line, script, --sim file or assets folder, 128+N stopped by signal N\n";
}
