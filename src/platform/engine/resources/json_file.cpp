// Capped JSON reading.
#include "platform/engine/resources/json_file.h"

#include <fstream>
#include <sstream>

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
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

} // namespace

nlohmann::json JsonFile::Read(const std::string& path, const std::string& file) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw LoadError(file, "", "a readable file");
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    if (size < 0)
        throw LoadError(file, "", "a readable file");
    if (static_cast<std::size_t>(size) > MaxBytes)
        throw LoadError(
            file, "", "a file of at most " + std::to_string(MaxBytes) + " bytes (it has " + std::to_string(size) + ")");
    in.seekg(0, std::ios::beg);
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), size);
    return Parse(text, file);
}

nlohmann::json JsonFile::Parse(std::string_view text, const std::string& file) {
    if (text.size() > MaxBytes)
        throw LoadError(file, "", "a file of at most " + std::to_string(MaxBytes) + " bytes");
    if (NestingDepth(text) > MaxDepth)
        throw LoadError(file, "", "nesting of at most " + std::to_string(MaxDepth) + " levels");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw LoadError(file, "", std::string("valid JSON (") + e.what() + ")");
    }
    return doc;
}

std::string JsonFile::Child(const std::string& base, std::string_view key) {
    std::string out = base + "/";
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
    case nlohmann::json::value_t::number_float:
        return "a number";
    default:
        return "an unknown value";
    }
}

} // namespace Engine
