// Capped JSON reading.
#include "platform/engine/resources/json_file.h"

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "platform/engine/resources/load_error.h"

namespace Engine {
namespace {

// Counts nesting outside strings before parsing, so that a hostile file never reaches the parser's stack.
int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and a
            // bracket after it is still text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // The depth is raised before it is compared: [[1],{}] goes 1, 2, 1, 2 and gives 2.
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // Bracket kinds are not matched and the depth may fall below zero; the parser refuses
            // such text later.
            --depth;
        }
    }
    return deepest;
}

/// Where the parser is, for refusing a key seen twice in one object (the parser itself keeps the last).
class KeyTracker {
public:
    // The name is kept by reference, so it must outlive the parse.
    explicit KeyTracker(const std::string& file) : _file(file) {}

    bool operator()(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            // Containers get a frame and plain values do not, so the stack mirrors the open
            // objects and arrays.
            _frames.push_back(Frame{event == Event::object_start, {}, {}, 0});
            break;
        case Event::key: {
            Frame& top = _frames.back();
            // The key is stored before the duplicate test so that Pointer() names it:
            // {"a":{"b":1,"b":2}} is reported at /a/b.
            top.key = parsed.get<std::string>();
            if (!top.keys.insert(top.key).second)
                throw LoadError(_file, Pointer(), "each key once in an object ('" + top.key + "' is repeated)");
            break;
        }
        case Event::object_end:
        case Event::array_end:
            // The frame goes first, so that the finished container is counted in its parent and
            // not in itself.
            _frames.pop_back();
            ElementDone();
            break;
        case Event::value:
            ElementDone();
            break;
        }
        // Returning false would make the parser discard the value.
        return true;
    }

private:
    struct Frame {
        bool object;
        std::set<std::string> keys;
        std::string key;
        // The number of finished elements, which is the index of the one being read. In
        // [10,{"a":1,"a":2}] it is 1 at the repeated key, giving /1/a.
        std::size_t index;
    };

    void ElementDone() {
        // Objects are located by key and need no count; after the root value ends there is no
        // frame left to advance.
        if (!_frames.empty() && !_frames.back().object)
            ++_frames.back().index;
    }
    std::string Pointer() const {
        std::string pointer;
        for (const Frame& f : _frames)
            pointer = f.object ? JsonFile::Child(pointer, f.key) : JsonFile::Child(pointer, f.index);
        return pointer;
    }

    const std::string& _file;
    std::vector<Frame> _frames;
};

} // namespace

nlohmann::json JsonFile::Read(const std::string& path, const std::string& file) {
    // Binary mode keeps the size from tellg equal to the bytes read where text mode would
    // translate line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw LoadError(file, "", "a readable file");
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which must be caught before the cast to an unsigned size below.
    if (size < 0)
        throw LoadError(file, "", "a readable file");
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (static_cast<std::size_t>(size) > MaxBytes)
        throw LoadError(
            file, "", "a file of at most " + std::to_string(MaxBytes) + " bytes (it has " + std::to_string(size) + ")");
    in.seekg(0, std::ios::beg);
    // If the read comes up short, the rest of the buffer stays NUL and Parse refuses it.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), size);
    return Parse(text, file);
}

nlohmann::json JsonFile::Parse(std::string_view text, const std::string& file) {
    // Repeated from Read because Parse can also be given text that did not come from a file.
    if (text.size() > MaxBytes)
        throw LoadError(file, "", "a file of at most " + std::to_string(MaxBytes) + " bytes");
    if (NestingDepth(text) > MaxDepth)
        throw LoadError(file, "", "nesting of at most " + std::to_string(MaxDepth) + " levels");
    // JSON text never holds a raw NUL; one means a damaged file, whatever follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw LoadError(file, "", "text without NUL bytes (byte " + std::to_string(nul) + " is one)");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text, KeyTracker(file));
    } catch (const nlohmann::json::exception& e) {
        // Parser errors are turned into LoadError, so that callers see the same type as for the
        // checks above.
        throw LoadError(file, "", std::string("valid JSON (") + e.what() + ")");
    }
    return doc;
}

std::string JsonFile::Child(const std::string& base, std::string_view key) {
    std::string out = base + "/";
    // Escapes the key for a JSON Pointer: "a/b~c" under "/x" gives "/x/a~1b~0c". One pass over the
    // source characters means an added '~' is not escaped again.
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string JsonFile::KindName(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null:
        return "null";
    case nlohmann::json::value_t::object:
        return "an object";
    case nlohmann::json::value_t::array:
        return "an array";
    case nlohmann::json::value_t::string:
        return "a string";
    case nlohmann::json::value_t::boolean:
        return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
        return "an integer";
    // Numbers written with a fraction or exponent land here, so 1.0 is "a number" and 1 is "an
    // integer".
    case nlohmann::json::value_t::number_float:
        return "a number";
    // Covers the library's remaining kinds, binary and discarded.
    default:
        return "an unknown value";
    }
}

} // namespace Engine
