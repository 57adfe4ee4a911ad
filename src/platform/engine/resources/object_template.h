// An object template: a file of scene objects that `Instantiate` builds copies of.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/resources/data_asset.h"
#include "platform/engine/resources/load_error.h"

namespace Engine {

class ObjectTemplate final : public DataAsset {
public:
    ObjectTemplate() = default;
    ObjectTemplate(std::shared_ptr<const nlohmann::json> document, std::string file)
        : _document(std::move(document)), _file(std::move(file)) {}
    /// A template whose file (`fullPath` on disk, `file` in messages) is read the first time it is used: a scene
    /// refers to every level of the game and plays one.
    ObjectTemplate(std::filesystem::path fullPath, std::string file)
        : _fullPath(std::move(fullPath)), _file(std::move(file)) {}

    /// The parsed file: `{"objects": [one root object]}`; null for a template made without one. Throws `LoadError`
    /// when the file cannot be read or parsed (every time it is asked, without reading the file again).
    const nlohmann::json* Document() const;
    const std::string& File() const { return _file; }

private:
    static const Reflect::Registrar _registration;

    // Filled on first use when the template was made from a path; `_failure` keeps why that read failed.
    mutable std::shared_ptr<const nlohmann::json> _document;
    mutable std::optional<LoadError> _failure;
    std::filesystem::path _fullPath;
    std::string _file;
};

} // namespace Engine
