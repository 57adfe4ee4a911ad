// An object template: a file of scene objects that `Instantiate` builds copies of.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/resources/data_asset.h"

namespace Engine {

class ObjectTemplate final : public DataAsset {
public:
    ObjectTemplate() = default;
    ObjectTemplate(std::shared_ptr<const nlohmann::json> document, std::string file)
        : _document(std::move(document)), _file(std::move(file)) {}

    /// The parsed file: `{"objects": [one root object]}`.
    const nlohmann::json* Document() const { return _document.get(); }
    const std::string& File() const { return _file; }

private:
    static const Reflect::Registrar _registration;

    std::shared_ptr<const nlohmann::json> _document;
    std::string _file;
};

} // namespace Engine
