// Reading and queuing input scripts.
#include "app/input_script_file.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/engine/input/input_script.h"

namespace App {
namespace {

/// A script cannot reach further than a day of frames; it keeps the frame arithmetic in range.
constexpr double MaxFrame = 86400.0 * 1000.0;

// The whole token has to be consumed: "12px" stops at the 'p' and is refused. from_chars also
// reads "inf" and "nan", which is why the value must be finite as well.
double Number(const std::string& token, int line, const char* what) {
    double value = 0.0;
    const auto r = std::from_chars(token.data(), token.data() + token.size(), value);
    if (token.empty() || r.ec != std::errc() || r.ptr != token.data() + token.size() || !std::isfinite(value))
        throw InputScriptError(line, std::string(what) + ": '" + token + "' is not a number");
    return value;
}

// One cap serves seconds and frames alike, so 86,400,000 is the largest value accepted for either.
double NonNegative(const std::string& token, int line, const char* what) {
    const double value = Number(token, line, what);
    if (value < 0.0)
        throw InputScriptError(line, std::string(what) + " cannot be negative");
    if (value > MaxFrame)
        throw InputScriptError(line, std::string(what) + " is too large");
    return value;
}

// Judges the value and not its spelling: "30.0" and "3e1" both pass as 30, while "2.5" is refused.
double WholeNumber(const std::string& token, int line, const char* what) {
    const double value = NonNegative(token, line, what);
    if (value != std::floor(value))
        throw InputScriptError(line, std::string(what) + ": '" + token + "' is not a whole number");
    return value;
}

/// The line after its first `count` words, without the spaces around it.
std::string RestOfLine(const std::string& line, int count) {
    // Works on the characters rather than on the split words, so runs of spaces inside the text
    // survive: skipping three words of "at 5 type a  b" leaves "a  b" with both spaces.
    std::size_t i = 0;
    auto skipSpace = [&] {
        // isspace is undefined for negative values, which a plain char can hold for bytes above
        // 127.
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
    };
    for (int w = 0; w < count; ++w) {
        skipSpace();
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
    }
    skipSpace();
    std::size_t end = line.size();
    // Stopping at i makes a line with nothing left give an empty string. The trim also drops the
    // '\r' that getline leaves on lines ending in CRLF.
    while (end > i && std::isspace(static_cast<unsigned char>(line[end - 1])))
        --end;
    return line.substr(i, end - i);
}

// Turns the two-character escapes of a 'type' step into single characters; any other escape is an
// error with its line.
std::string Unescape(const std::string& text, int line) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Moves on to the character after the backslash, so both are used up together: two
        // backslashes followed by an 'n' give one backslash and a plain 'n', not a line break.
        if (++i == text.size())
            throw InputScriptError(line, "'type' text ends with a lone '\\' (write \\\\ for a backslash)");
        switch (text[i]) {
        case 'n':
            out += '\n';
            break;
        case 'b':
            out += '\b';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            throw InputScriptError(line, std::string("unknown escape '\\") + text[i] + "' (expected \\n, \\b or \\\\)");
        }
    }
    return out;
}

/// The engine's key for a name in a script (lower case); `None` for a name it does not know.
Engine::KeyCode KeyNamed(const std::string& name) {
    using Engine::KeyCode;
    // Counts on the engine's letter keys being consecutive: "c" is A plus 2. The digits below work
    // the same way from Alpha0.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    static const std::pair<const char*, KeyCode> Named[] = {
        {"space", KeyCode::Space},   {"enter", KeyCode::Return},   {"return", KeyCode::Return},
        {"escape", KeyCode::Escape}, {"left", KeyCode::LeftArrow}, {"right", KeyCode::RightArrow},
        {"up", KeyCode::UpArrow},    {"down", KeyCode::DownArrow},
    };
    for (const auto& [text, key] : Named)
        if (name == text)
            return key;
    return KeyCode::None;
}

} // namespace

// Loads the file in one bounded read and leaves every check of its content to Parse.
InputScriptFile InputScriptFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw InputScriptError("cannot read the input script " + path);
    std::string text;
    // Asks for one byte more than the limit, so a file of exactly 1,048,576 bytes passes and a
    // longer one shows itself without being read to its end.
    text.resize(MaxFileSize + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read early; gcount tells how many bytes arrived, and
    // the rest of the buffer is cut off.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxFileSize)
        throw InputScriptError("the input script " + path + " is larger than " + std::to_string(MaxFileSize) +
                               " bytes");
    return Parse(text);
}

// Checks each line by itself and throws at the first mistake, so a caller never gets half a
// script. Order and overlap are left to Queue, since comparing seconds with frames needs the frame
// time.
InputScriptFile InputScriptFile::Parse(const std::string& text) {
    InputScriptFile script;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++lineNumber;
        // Cut before the line is split, so a '#' within the text of a 'type' step starts a comment
        // too.
        if (const auto hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;)
            tokens.push_back(w);
        if (tokens.empty())
            continue;

        Step step;
        step.line = lineNumber;
        // The shortest step has three words, as in "frame 160 up"; past this check tokens[0] to
        // tokens[2] can be read.
        if (tokens.size() < 3)
            throw InputScriptError(lineNumber, "expected 'at SECONDS ACTION ...' or 'frame N ACTION ...'");
        if (tokens[0] == "at")
            step.when = NonNegative(tokens[1], lineNumber, "the time");
        else if (tokens[0] == "frame") {
            step.when = WholeNumber(tokens[1], lineNumber, "the frame");
            step.atFrame = true;
        } else
            throw InputScriptError(lineNumber, "a step starts with 'at SECONDS' or 'frame N', not '" + tokens[0] + "'");

        const std::string& action = tokens[2];
        // Index of the first word not yet used. Each action moves it past its own arguments, and
        // whatever remains after that is reported as unexpected.
        std::size_t next = 3;
        // Reads two words at next and moves past them. Negative coordinates are accepted, so a
        // point may lie off the screen within the limit below.
        auto point = [&] {
            if (tokens.size() < next + 2)
                throw InputScriptError(lineNumber, "'" + action + "' needs the X and Y of a screen point in pixels");
            step.x = static_cast<float>(Number(tokens[next], lineNumber, "X"));
            step.y = static_cast<float>(Number(tokens[next + 1], lineNumber, "Y"));
            if (std::fabs(step.x) > 1e6f || std::fabs(step.y) > 1e6f)
                throw InputScriptError(lineNumber, "the point is too far off the screen");
            next += 2;
        };
        if (action == "down") {
            step.action = Action::Down;
            point();
        } else if (action == "tap") {
            step.action = Action::Tap;
            point();
        } else if (action == "up")
            step.action = Action::Up;
        else if (action == "drag") {
            step.action = Action::Drag;
            point();
            // Without "over" the duration stays 0, which Queue turns into a single frame.
            if (next < tokens.size() && tokens[next] == "over") {
                if (next + 1 >= tokens.size())
                    throw InputScriptError(lineNumber, "'over' needs a duration in seconds or 'N frames'");
                // Only the word after the number tells the units apart: "over 30 frames" uses
                // three words and means 30 frames, "over 1" uses two and means one second.
                if (next + 2 < tokens.size() && tokens[next + 2] == "frames") {
                    step.duration = WholeNumber(tokens[next + 1], lineNumber, "the duration");
                    step.durationInFrames = true;
                    next += 3;
                } else {
                    step.duration = NonNegative(tokens[next + 1], lineNumber, "the duration");
                    next += 2;
                }
            }
        } else if (action == "type") {
            step.action = Action::Type;
            // Taken from the raw line, because the split words have lost their spacing. The text
            // uses up the line, so next jumps to the end.
            step.text = Unescape(RestOfLine(raw, 3), lineNumber);
            next = tokens.size();
            if (step.text.empty())
                throw InputScriptError(lineNumber, "'type' needs the text to type");
        } else if (action == "key") {
            step.action = Action::Key;
            // The bounds check must come first, as the second half reads tokens[next] while
            // storing the key.
            if (next >= tokens.size() || (step.key = KeyNamed(tokens[next])) == Engine::KeyCode::None)
                throw InputScriptError(lineNumber, "'key' needs a key: a letter, a digit, space, enter, escape, "
                                                   "left, right, up or down");
            ++next;
        } else
            throw InputScriptError(lineNumber,
                                   "unknown action '" + action + "' (expected down, drag, up, tap, type or key)");
        if (next < tokens.size())
            throw InputScriptError(lineNumber, "unexpected '" + tokens[next] + "' after the step");
        script._steps.push_back(step);
    }
    return script;
}

// Works in two passes: the first turns each step into a start frame and a length and does all the
// checks, the second calls the engine. A mistake in the last step therefore throws before anything
// is queued. The frame time is a divisor and must be above zero.
void InputScriptFile::Queue(float frameTime) const {
    struct Timed {
        const Step* step;
        long long frame;
        int frames;
    };
    std::vector<Timed> timed;
    long long end = 0;
    for (const Step& s : _steps) {
        // Rounds to the nearest frame, so a quotient just under a whole number does not start a
        // frame early. At a frame time of 0.02, 'at 1.6' is frame 80.
        const long long frame = s.atFrame ? static_cast<long long>(s.when) : std::llround(s.when / frameTime);
        // end is the first free frame, so starting exactly there is allowed: a tap at frame 10
        // takes 10 and 11, and the next step may start at 12.
        if (frame < end)
            throw InputScriptError(s.line, "starts at frame " + std::to_string(frame) +
                                               ", before the previous step ends at frame " + std::to_string(end));
        long long frames = 1;
        // A tap or key press takes one frame for the press and one for the release.
        if (s.action == Action::Tap || s.action == Action::Key)
            frames = 2;
        else if (s.action == Action::Drag && s.duration > 0.0)
            frames = s.durationInFrames ? static_cast<long long>(s.duration) : std::llround(s.duration / frameTime);
        // A drag shorter than half a frame rounds to 0 but still needs one frame to move in.
        frames = std::max(frames, 1LL);
        // The engine calls take int counts; this bound keeps the casts here and in the second pass
        // in range.
        if (frame + frames > static_cast<long long>(std::numeric_limits<int>::max()))
            throw InputScriptError(s.line, "ends too late");
        timed.push_back({&s, frame, static_cast<int>(frames)});
        end = frame + frames;
    }
    // The frame up to which input has been queued. The engine's steps follow one another, so gaps
    // have to be filled with waits: a press at frame 75 leaves this at 76, and a drag at frame 80
    // then waits 4 frames.
    long long at = 0;
    for (const Timed& t : timed) {
        if (t.frame > at)
            Engine::InputScript::Wait(static_cast<int>(t.frame - at));
        const Engine::Vector2 point{t.step->x, t.step->y};
        switch (t.step->action) {
        case Action::Down:
            Engine::InputScript::Press(point);
            break;
        case Action::Drag:
            Engine::InputScript::MoveTo(point, t.frames);
            break;
        case Action::Up:
            Engine::InputScript::Release();
            break;
        case Action::Tap:
            Engine::InputScript::Tap(point);
            break;
        case Action::Type:
            Engine::InputScript::Type(t.step->text);
            break;
        case Action::Key:
            Engine::InputScript::PressKey(t.step->key);
            break;
        }
        // Relies on the lengths from the first pass matching the frames each engine call takes; a
        // difference would shift all later steps.
        at = t.frame + t.frames;
    }
}

// Backslashes are doubled for C++, so "\\n" is printed as \n, the way it is written in a script.
// Keep the text in step with the actions Parse accepts.
const char* InputScriptFile::FormatHelp() {
    return "  Input scripts (--input FILE): one step a line, '#' starts a comment; points are screen pixels from\n"
           "  the bottom-left; a step starts 'at SECONDS' into the run or at 'frame N' (the first frame is 0):\n"
           "    at 1.5 down 540 600            press\n"
           "    at 1.6 drag 1080 600 over 1    move the pointer there over 1 second ('over 30 frames' also works)\n"
           "    frame 160 up                   release\n"
           "    at 4 tap 540 600               press, release on the next frame\n"
           "    at 5 type 7\\n                  type '7' and Enter into the text field that has the keyboard\n"
           "                                   (\\b is a backspace, \\\\ a backslash)\n"
           "    at 6 key space                 press a key, release it on the next frame (in the window it is\n"
           "                                   the keyboard: space and enter tap, left and right steer, ...)\n"
           "  Steps come in time order and may not overlap; a mistake is reported with its line (exit 2).\n";
}

} // namespace App
