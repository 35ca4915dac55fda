/*
 * Turns the text of a play script into a list of commands, or into the first error with its line
 * number. ParseScript cuts the source into lines; ParseLine looks up the first word in COMMANDS
 * and reads the arguments by the letters of that entry; Interpret then checks ranges and fills the
 * fields that need converting. Messages travel back as optional strings, where an empty optional
 * means success. The words are views into the source, but each command holds its own copies and
 * can outlive it.
 */
#include "app/ScriptParser.h"

#include <array>
#include <charconv>
#include <cmath>

#include "app/Quoted.h"
#include "app/SimKeys.h"

namespace {

constexpr double FRAMES_PER_SECOND = 60;
// About two days of frames: far beyond any scenario, and keeps frame counts well inside an int.
constexpr double MAX_FRAMES = 1e7;
constexpr double MAX_COORDINATE = 1e6; // pixels either way; far past any screen

// Arguments: 'n' a number, 'w' one word, 'T' the rest of the line (always last).
struct Grammar {
    std::string_view name;
    CommandKind kind;
    std::string_view arguments;
    std::string_view usage;
};

// The letters decide how many numbers Interpret finds and at which index: nnwn gives three, with
// the word kept apart, so the tolerance of expect-pixel is numbers[2]. Change the letters and the
// indexes together. A 27th entry needs a larger array size.
const std::array<Grammar, 26> COMMANDS{{
    {"wait", CommandKind::Wait, "n", "wait SECONDS"},
    {"frames", CommandKind::Frames, "n", "frames N"},
    {"tap", CommandKind::Tap, "nn", "tap X Y"},
    {"press", CommandKind::Press, "nn", "press X Y"},
    {"move", CommandKind::Move, "nn", "move X Y"},
    {"release", CommandKind::Release, "nn", "release X Y"},
    {"drag", CommandKind::Drag, "nnnnn", "drag X1 Y1 X2 Y2 SECONDS"},
    {"tap-name", CommandKind::TapName, "T", "tap-name NAME"},
    {"type", CommandKind::Type, "T", "type TEXT"},
    {"key", CommandKind::Key, "w", "key back|enter|backspace"},
    {"focus", CommandKind::Focus, "w", "focus lost|gained"},
    {"shot", CommandKind::Shot, "T", "shot FILE"},
    {"dump-tree", CommandKind::DumpTree, "T", "dump-tree FILE"},
    {"dump-prefs", CommandKind::DumpPrefs, "T", "dump-prefs FILE"},
    {"expect-pref", CommandKind::ExpectPref, "wT", "expect-pref KEY VALUE"},
    {"expect-file", CommandKind::ExpectFile, "T", "expect-file PATH"},
    {"expect-no-file", CommandKind::ExpectNoFile, "T", "expect-no-file PATH"},
    {"expect-text", CommandKind::ExpectText, "T", "expect-text TEXT"},
    {"expect-event", CommandKind::ExpectEvent, "T", "expect-event NAME"},
    {"expect-no-event", CommandKind::ExpectNoEvent, "T", "expect-no-event NAME"},
    {"expect-visible", CommandKind::ExpectVisible, "T", "expect-visible NAME"},
    {"expect-hidden", CommandKind::ExpectHidden, "T", "expect-hidden NAME"},
    {"expect-pixel", CommandKind::ExpectPixel, "nnwn", "expect-pixel X Y RRGGBB TOLERANCE"},
    {"sim", CommandKind::Sim, "wT", "sim KEY VALUE"},
    {"restart", CommandKind::Restart, "", "restart"},
    {"quit", CommandKind::Quit, "", "quit"},
}};

// The carriage return counts as space, so lines ending in CRLF leave no stray character on the
// last argument.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Walks one line word by word.
class LineReader {
public:
    explicit LineReader(std::string_view line) : _line(line) {}

    // The next word, or empty at the end of the line or at a comment.
    std::string_view Word() {
        SkipSpace();
        // A # counts only where a word begins: in "tap 10 20 #here" it ends the line, while "a#b"
        // is one word. The reader does not move past it, so later calls return empty too.
        if (_at >= _line.size() || _line[_at] == '#') return {};
        std::size_t start = _at;
        while (_at < _line.size() && !IsSpace(_line[_at]))
            ++_at;
        return _line.substr(start, _at - start);
    }
    // Everything left, without surrounding white space.
    std::string_view Rest() {
        // There is no check for # here, so "shot a #1.png" yields "a #1.png" whole.
        SkipSpace();
        std::string_view rest = _line.substr(_at);
        while (!rest.empty() && IsSpace(rest.back()))
            rest.remove_suffix(1);
        // Puts the reader at the end, so the check for extra words in ParseLine finds none after a
        // T argument.
        _at = _line.size();
        return rest;
    }

private:
    void SkipSpace() {
        while (_at < _line.size() && IsSpace(_line[_at]))
            ++_at;
    }
    std::string_view _line;
    std::size_t _at = 0;
};

std::optional<double> ParseNumber(std::string_view word) {
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not fit, so "12px" is refused by the end
    // check; it also reads inf and nan, which isfinite refuses.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Fills the command's fields from its checked arguments; answers a message when one is out of range.
std::optional<std::string> Interpret(ScriptCommand& c, const std::vector<double>& numbers) {
    auto frames = [&](double seconds, std::string_view what) -> std::optional<std::string> {
        if (seconds < 0) return c.name + " needs " + std::string(what) + " of 0 or more";
        // Rounds to the nearest frame: 0.5 seconds is 30 frames, 0.01 is 0.6 and becomes 1, 0.005
        // is 0.3 and becomes 0.
        double count = std::round(seconds * FRAMES_PER_SECOND);
        // Compared as a double before the cast, because casting a value beyond the range of int is
        // undefined behaviour.
        if (count > MAX_FRAMES) return c.name + ": " + std::string(what) + " is too long";
        c.frames = static_cast<int>(count);
        return std::nullopt;
    };
    // Screen points far past any screen are a typing error, and would not fit a float.
    auto point = [&](double x, double y, float& outX, float& outY) -> std::optional<std::string> {
        if (std::abs(x) > MAX_COORDINATE || std::abs(y) > MAX_COORDINATE)
            return c.name + ": the point lies too far off the screen";
        outX = static_cast<float>(x);
        outY = static_cast<float>(y);
        return std::nullopt;
    };
    switch (c.kind) {
    case CommandKind::Wait:
        return frames(numbers[0], "seconds");
    case CommandKind::Frames:
        if (numbers[0] < 0 || numbers[0] != std::floor(numbers[0]) || numbers[0] > MAX_FRAMES)
            return "frames needs a whole number of frames, 0 or more";
        c.frames = static_cast<int>(numbers[0]);
        return std::nullopt;
    case CommandKind::Tap:
    case CommandKind::Press:
    case CommandKind::Move:
    case CommandKind::Release:
        return point(numbers[0], numbers[1], c.x, c.y);
    case CommandKind::Drag:
        if (auto error = point(numbers[0], numbers[1], c.x, c.y)) return error;
        if (auto error = point(numbers[2], numbers[3], c.x2, c.y2)) return error;
        if (auto error = frames(numbers[4], "seconds")) return error;
        if (c.frames < 1) c.frames = 1; // even an instant drag moves once
        return std::nullopt;
    case CommandKind::Key:
        // KeyNamed in the script runner takes any other word for backspace, so this check is what
        // keeps a misspelt key from being pressed as one.
        if (c.word == "back" || c.word == "enter" || c.word == "backspace") return std::nullopt;
        return "key takes back, enter or backspace, not " + Quoted(c.word);
    case CommandKind::Focus:
        if (c.word == "lost" || c.word == "gained") return std::nullopt;
        return "focus takes lost or gained, not " + Quoted(c.word);
    case CommandKind::ExpectPixel: {
        if (numbers[0] < 0 || numbers[1] < 0 || numbers[0] != std::floor(numbers[0]) ||
            numbers[1] != std::floor(numbers[1]) || numbers[0] > MAX_COORDINATE ||
            numbers[1] > MAX_COORDINATE)
            return "expect-pixel needs a pixel: whole numbers, 0 or more";
        // A float holds whole numbers exactly up to 16777216, so a coordinate up to 1e6 comes back
        // unchanged when the runner casts it to int.
        c.x = static_cast<float>(numbers[0]);
        c.y = static_cast<float>(numbers[1]);
        // Six hex digits without a prefix; the runner passes the word to std::stoul, which would
        // throw on a word with no digits.
        const bool hex =
            c.word.size() == 6 && c.word.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        if (!hex) return "expect-pixel needs a colour RRGGBB, not " + Quoted(c.word);
        if (numbers[2] < 0 || numbers[2] > 255 || numbers[2] != std::floor(numbers[2]))
            return "expect-pixel needs a tolerance from 0 to 255";
        c.tolerance = static_cast<int>(numbers[2]);
        return std::nullopt;
    }
    case CommandKind::Sim:
        return CheckSimSetting(c.word, c.text);
    default:
        return std::nullopt;
    }
}

// Leaves out empty for a blank or comment line, so the caller must look at both the returned
// message and out.
std::optional<std::string> ParseLine(std::string_view line, std::optional<ScriptCommand>& out) {
    LineReader reader(line);
    std::string_view word = reader.Word();
    if (word.empty()) return std::nullopt; // blank or comment

    const Grammar* grammar = nullptr;
    for (const Grammar& g : COMMANDS)
        if (g.name == word) grammar = &g;
    if (!grammar) return "unknown command " + Quoted(word);

    ScriptCommand command;
    command.kind = grammar->kind;
    command.name = std::string(grammar->name);
    std::vector<double> numbers;
    auto usage = [&] { return "usage: " + std::string(grammar->usage); };
    for (char argument : grammar->arguments) {
        if (argument == 'T') {
            command.text = std::string(reader.Rest());
            if (command.text.empty()) return usage();
            continue;
        }
        std::string_view value = reader.Word();
        // Word is empty at a comment too, so "tap 10 # 20" gets the usage message.
        if (value.empty()) return usage();
        if (argument == 'w') {
            command.word = std::string(value);
        } else if (auto number = ParseNumber(value)) {
            numbers.push_back(*number);
        } else {
            return command.name + " needs a number, not " + Quoted(value) + " (" + usage() + ")";
        }
    }
    // Once the letters are used up nothing but a comment may follow: "frames 5 6" fails on the 6.
    if (std::string_view extra = reader.Word(); !extra.empty())
        return "unexpected " + Quoted(extra) + " after the arguments (" + usage() + ")";
    if (auto error = Interpret(command, numbers)) return error;
    out = std::move(command);
    return std::nullopt;
}

} // namespace

ParsedScript ParseScript(std::string_view source) {
    ParsedScript parsed;
    // Editors that end lines with CRLF often start the file with a UTF-8 byte-order mark as well.
    if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);
    int lineNumber = 0;
    while (!source.empty() || lineNumber == 0) {
        ++lineNumber;
        std::size_t end = source.find('\n');
        std::string_view line = source.substr(0, end);
        source = end == std::string_view::npos ? std::string_view{} : source.substr(end + 1);

        std::optional<ScriptCommand> command;
        if (auto message = ParseLine(line, command)) {
            // Commands from the good lines above are dropped, so nothing of a script with an error
            // can run.
            parsed.commands.clear();
            parsed.error = ScriptError{lineNumber, std::move(*message)};
            return parsed;
        }
        if (command) {
            command->line = lineNumber;
            parsed.commands.push_back(std::move(*command));
        }
    }
    return parsed;
}
