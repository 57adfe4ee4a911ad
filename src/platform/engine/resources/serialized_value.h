// Reading, writing and copying serialized values by their reflected shape.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/reflect/object.h"
#include "platform/reflect/type.h"
#include "platform/reflect/value_shape.h"

namespace Engine {

struct SceneEventCall;

/// What one load collects for its second pass.
struct ReadContext {
    struct PendingReference {
        void* address;
        const Reflect::ValueShape* shape;
        /// Points into the document, which outlives the load.
        const nlohmann::json* value;
        std::string pointer;
    };
    struct PendingCall {
        SceneEventCall* call;
        std::string pointer;
    };

    std::string file;
    std::vector<PendingReference> references;
    std::vector<PendingCall> calls;
    /// Ids of objects and components the file has but the load left out (developer-only ones): references to them
    /// stay null, and scene-bound calls on them are kept but never reach a target.
    std::set<std::string> leftOutIds;
};

class SerializedValue {
public:
    /// First pass: stores the value at `address`; references are queued in `context`. Throws `LoadError`.
    static void Read(const nlohmann::json& value, void* address, const Reflect::ValueShape& shape,
                     const std::string& pointer, ReadContext& context);
    /// Every key of `fields` must be a serialized field of the object's type.
    static void ReadFields(const nlohmann::json& fields, Reflect::Object* obj, const std::string& pointer,
                           ReadContext& context);

    /// The object a reference value names (`{"ref": id}` or `{"asset": path}`); null when it names nothing.
    using Resolver = std::function<Reflect::Object*(const nlohmann::json& value, const std::string& pointer)>;
    /// Second pass: resolves queued references and checks the methods of scene-bound event calls.
    static void Resolve(ReadContext& context, const Resolver& resolver);

    using Describer = std::function<nlohmann::json(const Reflect::Object* target)>;
    static nlohmann::json Write(const void* address, const Reflect::ValueShape& shape, const Describer& describe);
    /// Every serialized field of the object, by name.
    static nlohmann::json WriteFields(const Reflect::Object* obj, const Describer& describe);

    /// Maps a referenced object of the source to the one the copy refers to.
    using Remapper = std::function<Reflect::Object*(Reflect::Object* target)>;
    static void Copy(const void* source, void* destination, const Reflect::ValueShape& shape, const Remapper& remap);
    static void CopyFields(const Reflect::Object* source, Reflect::Object* destination, const Remapper& remap);

    /// The address of a field inside an object.
    static void* FieldAddress(const Reflect::Field& field, const Reflect::Object* obj);
};

} // namespace Engine
