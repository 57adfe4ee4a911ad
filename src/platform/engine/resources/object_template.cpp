// Object templates.
#include "platform/engine/resources/object_template.h"

#include <nlohmann/json.hpp>

#include "platform/engine/resources/json_file.h"

namespace Engine {

// Registers the template type with reflection and defers reading a path-made template until the
// first `Document` call, after which the stored document or the stored error answers later calls.
const Reflect::Registrar ObjectTemplate::_registration =
    Reflect::Class<ObjectTemplate>("Engine::ObjectTemplate").Base<DataAsset>();

const nlohmann::json* ObjectTemplate::Document() const {
    if (_document || _fullPath.empty())
        return _document.get();
    if (_failure)
        throw *_failure;
    try {
        nlohmann::json document = JsonFile::Read(_fullPath.string(), _file);
        // Thrown inside the `try`, so a file of the wrong shape is remembered like an unreadable
        // one.
        if (!document.is_object() || !document.contains("objects"))
            throw LoadError(_file, "", "an object template: an object holding \"objects\"");
        _document = std::make_shared<const nlohmann::json>(std::move(document));
    } catch (const LoadError& e) {
        _failure = e;
        throw;
    }
    return _document.get();
}

} // namespace Engine
