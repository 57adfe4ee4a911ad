// Reading JSON data files with size and nesting caps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class JsonFile {
public:
    static constexpr std::size_t MaxBytes = 8u * 1024u * 1024u;
    static constexpr int MaxDepth = 64;

    /// Throws `LoadError` naming `file` for unreadable, oversized, too deeply nested or malformed text.
    static nlohmann::json Read(const std::string& path, const std::string& file);
    static nlohmann::json Parse(std::string_view text, const std::string& file);

    /// `base` + "/" + the escaped key or index.
    static std::string Child(const std::string& base, std::string_view key);
    static std::string Child(const std::string& base, std::size_t index) { return base + "/" + std::to_string(index); }
    /// "an object", "a string", ... for messages.
    static std::string KindName(const nlohmann::json& value);
};

} // namespace Engine
