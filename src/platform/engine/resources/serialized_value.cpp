// Serialized values by shape.
#include "platform/engine/resources/serialized_value.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/engine/core/component.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/json_file.h"
#include "platform/engine/resources/load_error.h"
#include "platform/engine/resources/scene_event.h"

namespace Engine {
namespace {

using nlohmann::json;
using Reflect::ValueKind;
using Reflect::ValueShape;

// Moves reflected values between JSON and memory by switching on the kind in a value's shape and
// recursing into records and lists. Loading takes two passes sharing one `ReadContext`: `Read`
// stores plain values at once but queues references and event calls, and `Resolve` later fills the
// references in and then checks the calls. The queues hold raw addresses, so the objects and lists
// that were read must stay in place between the passes. `Write` produces JSON that names
// references through a callback, while `Copy` goes from memory to memory and passes each non-null
// reference through a remapper. Bad input raises `LoadError` with the file and the place in the
// document.
[[noreturn]] void Fail(const ReadContext& context, const std::string& pointer, const std::string& expected,
                       const json& got) {
    throw LoadError(context.file, pointer, expected + ", not " + JsonFile::KindName(got));
}

std::string EnumNames(const Reflect::Type& type) {
    std::string names;
    for (const Reflect::EnumValue& v : type.EnumValues())
        names += (names.empty() ? "" : ", ") + v.name;
    return names;
}

// A record whose fields are all floats may be written as an array of numbers: [x, y, z].
bool AllFloatFields(const std::vector<const Reflect::Field*>& fields) {
    // Without this check a record with no fields would count as all floats, and an empty array
    // would be accepted for it.
    if (fields.empty())
        return false;
    for (const Reflect::Field* f : fields)
        if (f->shape->kind != ValueKind::Float)
            return false;
    return true;
}

} // namespace

// A field's accessor expects a pointer to the class that declares the field. The cast to
// `declaringType` finds that part of the object first, since a base class need not start at the
// same address as the whole object. The `const_cast` lets readers and writers share this function.
void* SerializedValue::FieldAddress(const Reflect::Field& field, const Reflect::Object* obj) {
    return field.address(field.declaringType->CastRaw(const_cast<Reflect::Object*>(obj)));
}

// `address` must point to a live value of the type that `shape` describes, because each case casts
// it blindly. A throw does not undo what was already stored, so the caller has to discard the
// half-filled object.
void SerializedValue::Read(const json& value, void* address, const ValueShape& shape, const std::string& pointer,
                           ReadContext& context) {
    switch (shape.kind) {
    case ValueKind::Bool:
        if (!value.is_boolean())
            Fail(context, pointer, "a boolean", value);
        *static_cast<bool*>(address) = value.get<bool>();
        return;
    case ValueKind::Int: {
        // A number written with a fraction, such as 4.0, is a float in the JSON library and is
        // refused here.
        if (!value.is_number_integer())
            Fail(context, pointer, "an integer", value);
        // Unsigned numbers are compared as unsigned, because 18446744073709551615 read as a signed
        // value would be -1 and pass the range check. A plain 3000000000 is refused too, as it
        // exceeds 2147483647.
        if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                       : (value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                          value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()))
            throw LoadError(context.file, pointer, "an integer in the 32-bit range");
        *static_cast<std::int32_t*>(address) = static_cast<std::int32_t>(value.get<std::int64_t>());
        return;
    }
    case ValueKind::Float:
    case ValueKind::Double: {
        // Integers count as numbers as well, so a speed written as 4 loads into a float field.
        if (!value.is_number())
            Fail(context, pointer, "a number", value);
        double d = value.get<double>();
        if (!std::isfinite(d))
            throw LoadError(context.file, pointer, "a finite number");
        if (shape.kind == ValueKind::Float) {
            // The range is checked before the cast, since converting a double outside the float
            // range is undefined behaviour. For example, 1e39 is refused because the largest float
            // is about 3.4e38.
            if (std::fabs(d) > std::numeric_limits<float>::max())
                throw LoadError(context.file, pointer, "a number in the single-precision range");
            *static_cast<float*>(address) = static_cast<float>(d);
        } else {
            *static_cast<double*>(address) = d;
        }
        return;
    }
    case ValueKind::String:
        if (!value.is_string())
            Fail(context, pointer, "a string", value);
        *static_cast<std::string*>(address) = value.get<std::string>();
        return;
    case ValueKind::Enum: {
        const bool flags = shape.type->IsFlags();
        if (value.is_string()) {
            // Flags may name several values: "Local|Parent".
            const std::string text = value.get<std::string>();
            std::int64_t combined = 0;
            std::size_t start = 0;
            while (true) {
                // Without flags `bar` is `npos`, so the whole text is looked up as one name and
                // the loop ends after one turn. With flags, "Local|Parent" has its bar at 5: the
                // first turn looks up characters 0 to 4, "Local", and the second starts at 6 and
                // takes the rest, because `substr` cuts an overlong count. Spaces around the bar
                // are not trimmed.
                const std::size_t bar = flags ? text.find('|', start) : std::string::npos;
                const Reflect::EnumValue* v = shape.type->FindEnumValue(text.substr(start, bar - start));
                if (!v)
                    throw LoadError(context.file, pointer,
                                    std::string(flags ? "names joined by '|' of " : "one of ") +
                                        shape.type->FullName() + " (" + EnumNames(*shape.type) + "), not '" + text +
                                        "'");
                combined |= v->value;
                if (bar == std::string::npos)
                    break;
                start = bar + 1;
            }
            shape.setEnum(address, combined);
            return;
        }
        if (!value.is_number_integer())
            Fail(context, pointer, "a name or number of " + shape.type->FullName(), value);
        const std::int64_t number = value.get<std::int64_t>();
        // An enum type that lists no values has nothing to compare with, so its numbers are
        // accepted without a warning.
        bool declared = shape.type->EnumValues().empty();
        std::int64_t allBits = 0;
        for (const Reflect::EnumValue& v : shape.type->EnumValues()) {
            declared = declared || v.value == number;
            allBits |= v.value;
        }
        // A flags number also counts as declared when each of its bits belongs to some listed
        // value. With values 1, 2 and 4 `allBits` is 7, so 5 passes quietly while 8 leads to the
        // warning.
        if (flags && number >= 0 && (number & ~allBits) == 0)
            declared = true;
        // The first comparison catches unsigned numbers too large for `int64_t`, which turned
        // negative in `number`. The other two keep the value within what the enum's storage can
        // hold. This is an error and not a warning, because such a number could not be stored
        // unchanged.
        if (value.is_number_unsigned() != (number >= 0) || number < shape.enumMin || number > shape.enumMax)
            throw LoadError(context.file, pointer,
                            "a number that fits " + shape.type->FullName() + " (" + std::to_string(shape.enumMin) +
                                " to " + std::to_string(shape.enumMax) + "), not " + value.dump());
        // A number without a name still loads, as the value would in memory; the author hears of it.
        if (!declared)
            Debug::LogWarning(context.file + ": at '" + pointer + "': " + value.dump() +
                              " is not one of the values of " + shape.type->FullName() + " (" + EnumNames(*shape.type) +
                              "); loaded as it is");
        shape.setEnum(address, number);
        return;
    }
    case ValueKind::Record: {
        std::vector<const Reflect::Field*> fields;
        shape.type->AllFields(fields);
        // An event may be written as a bare array, which is read straight into its first field.
        // That makes the field order of `SceneEvent` part of the file format. The pointer stays
        // the same because the document has no extra level here.
        if (shape.type == &Reflect::TypeOf<SceneEvent>() && value.is_array()) {
            Read(value, fields.at(0)->address(address), *fields.at(0)->shape, pointer, context);
            return;
        }
        // Elements are matched to fields by position, in the order `AllFields` gives. A
        // `localPosition` of [0, 1, 0] thus needs a record of exactly three float fields, and its
        // second field becomes 1. Reordering the fields of such a record changes the meaning of
        // existing files.
        if (value.is_array() && AllFloatFields(fields)) {
            if (value.size() != fields.size())
                throw LoadError(context.file, pointer,
                                "an array of " + std::to_string(fields.size()) + " numbers for " +
                                    shape.type->FullName() + " (it has " + std::to_string(value.size()) + ")");
            for (std::size_t i = 0; i < fields.size(); ++i)
                Read(value[i], fields[i]->address(address), *fields[i]->shape, JsonFile::Child(pointer, i), context);
            return;
        }
        if (!value.is_object())
            Fail(context, pointer, "an object with the fields of " + shape.type->FullName(), value);
        // Only the keys present are stored, so a field the document omits keeps the value it
        // already had. An unknown key is an error, which exposes misspelt names.
        for (const auto& [key, item] : value.items()) {
            const Reflect::Field* field = shape.type->FindField(key);
            if (!field)
                throw LoadError(context.file, JsonFile::Child(pointer, key),
                                "a field of " + shape.type->FullName() + "; it has no field '" + key + "'");
            Read(item, field->address(address), *field->shape, JsonFile::Child(pointer, key), context);
        }
        // The call can't be checked yet, because its target may still be waiting in
        // `context.references`. Its address is queued for the second loop of `Resolve`.
        if (shape.type == &Reflect::TypeOf<SceneEventCall>())
            context.calls.push_back({static_cast<SceneEventCall*>(address), pointer});
        return;
    }
    case ValueKind::List: {
        if (!value.is_array())
            Fail(context, pointer, "an array", value);
        // The list gets its final size before any element is read. Growing it element by element
        // could move earlier elements and leave the addresses queued for their references
        // dangling.
        shape.resize(address, value.size());
        for (std::size_t i = 0; i < value.size(); ++i)
            Read(value[i], shape.at(address, i), *shape.element, JsonFile::Child(pointer, i), context);
        return;
    }
    case ValueKind::Reference: {
        if (value.is_null()) {
            shape.setReference(address, nullptr);
            return;
        }
        // The object must have exactly one key, so a value with both "ref" and "asset", or with
        // any additional key, is refused. An id may be a string or an integer.
        bool local = value.is_object() && value.size() == 1 && value.contains("ref") &&
                     (value["ref"].is_string() || value["ref"].is_number_integer());
        bool asset = value.is_object() && value.size() == 1 && value.contains("asset") && value["asset"].is_string();
        if (!local && !asset)
            Fail(context, pointer, "null, {\"ref\": id} or {\"asset\": \"path\"}", value);
        // The slot isn't written in this pass, since the object it names may not have been created
        // yet. The entry points to the shape and to the JSON value, so both must live until
        // `Resolve` has run.
        context.references.push_back({address, &shape, &value, pointer});
        return;
    }
    }
}

void SerializedValue::ReadFields(const json& fields, Reflect::Object* obj, const std::string& pointer,
                                 ReadContext& context) {
    if (!fields.is_object())
        Fail(context, pointer, "an object of serialized fields", fields);
    const Reflect::Type& type = obj->GetType();
    for (const auto& [key, item] : fields.items()) {
        const Reflect::Field* field = type.FindField(key);
        if (!field)
            throw LoadError(context.file, JsonFile::Child(pointer, key),
                            "a serialized field of " + type.FullName() + "; it has no field '" + key + "'");
        // Object fields go through `FieldAddress` because they may be declared in a base class,
        // whereas `Read` takes the fields of a record directly from the record's address.
        Read(item, FieldAddress(*field, obj), *field->shape, JsonFile::Child(pointer, key), context);
    }
}

// References come first and calls second, because the checks on a call look at its target. The
// first failure throws and leaves the later entries unresolved.
void SerializedValue::Resolve(ReadContext& context, const Resolver& resolver) {
    // Holds the addresses of slots whose referenced object was left out of the load, so the second
    // loop can tell such a null target from one that was never given.
    std::set<const void*> leftNull;
    for (const ReadContext::PendingReference& p : context.references) {
        Reflect::Object* target = resolver(*p.value, p.pointer);
        const json& key = p.value->contains("ref") ? (*p.value)["ref"] : (*p.value)["asset"];
        // Integer ids are turned into text, 7 into "7", so that they can be looked up in
        // `leftOutIds` and shown in messages.
        std::string name = key.is_string() ? key.get<std::string>() : key.dump();
        // Only ids known to be left out may name nothing; the slot is then not touched. Any other
        // missing target, including an asset, is an error.
        if (!target && p.value->contains("ref") && context.leftOutIds.count(name)) {
            leftNull.insert(p.address);
            continue;
        }
        if (!target)
            throw LoadError(context.file, p.pointer, "a reference to an existing object; '" + name + "' names nothing");
        if (p.shape->setReference(p.address, target))
            continue;
        // An object stands for its component of the expected type, and a component for its object.
        Reflect::Object* alternative = nullptr;
        // A scene object named for a component slot yields its component of that type, and a
        // component named for an object slot yields its owner. There is no step from one component
        // to a sibling, so naming the wrong component fails below.
        if (auto* so = dynamic_cast<SceneObject*>(target))
            alternative = so->GetComponent(*p.shape->type);
        else if (auto* c = dynamic_cast<Component*>(target))
            alternative = c->GetSceneObject();
        if (!alternative || !p.shape->setReference(p.address, alternative))
            throw LoadError(context.file, p.pointer,
                            "a reference to " + p.shape->type->FullName() + "; '" + name + "' is " +
                                target->GetType().FullName());
    }
    for (const ReadContext::PendingCall& p : context.calls) {
        // A call with a target type is bound to a type and not to an instance. The type must be a
        // registered component with the method, and `target` must be empty.
        if (!p.call->targetType.empty()) {
            const Reflect::Type* type = Reflect::Type::FindByName(p.call->targetType);
            if (!type || !type->IsComponent())
                throw LoadError(context.file, JsonFile::Child(p.pointer, "targetType"),
                                "the name of a registered component type; '" + p.call->targetType + "' is none");
            if (p.call->target)
                throw LoadError(context.file, JsonFile::Child(p.pointer, "target"),
                                "either a target or a target type, not both");
            if (!SceneEvent::FindCallable(*type, p.call->method))
                throw LoadError(context.file, JsonFile::Child(p.pointer, "method"),
                                "a registered method of " + type->FullName() +
                                    " without parameters; it has no method '" + p.call->method + "'");
            continue;
        }
        Component* target = p.call->target.Get();
        // The address of `target` is the one queued as a reference, which is why it can be found
        // in `leftNull`. The call is kept with its null target, and its method stays unchecked.
        if (!target && leftNull.count(&p.call->target))
            continue;
        if (!target)
            throw LoadError(context.file, JsonFile::Child(p.pointer, "target"), "a target component for the call");
        // An object id as the target means the first of its components with the method.
        if (!SceneEvent::FindCallable(target->GetType(), p.call->method) && dynamic_cast<Transform*>(target))
            for (Component* c : target->GetSceneObject()->Components())
                if (SceneEvent::FindCallable(c->GetType(), p.call->method)) {
                    p.call->target.Reset(c);
                    target = c;
                    break;
                }
        if (!SceneEvent::FindCallable(target->GetType(), p.call->method))
            throw LoadError(context.file, JsonFile::Child(p.pointer, "method"),
                            "a registered method of " + target->GetType().FullName() +
                                " without parameters; it has no method '" + p.call->method + "'");
    }
}

json SerializedValue::Write(const void* address, const ValueShape& shape, const Describer& describe) {
    switch (shape.kind) {
    case ValueKind::Bool:
        return *static_cast<const bool*>(address);
    case ValueKind::Int:
        return *static_cast<const std::int32_t*>(address);
    case ValueKind::Float: {
        float f = *static_cast<const float*>(address);
        // JSON can't express NaN or infinity, so null is written for them.
        return std::isfinite(f) ? json(f) : json(nullptr);
    }
    case ValueKind::Double: {
        double d = *static_cast<const double*>(address);
        return std::isfinite(d) ? json(d) : json(nullptr);
    }
    case ValueKind::String:
        return *static_cast<const std::string*>(address);
    case ValueKind::Enum: {
        // The first listed value that matches gives the name, so of two names with the same number
        // the earlier is written. A combination of flags without a name of its own is written as a
        // number: 1 and 2 together become 3, which `Read` accepts.
        std::int64_t v = shape.getEnum(address);
        for (const Reflect::EnumValue& e : shape.type->EnumValues())
            if (e.value == v)
                return e.name;
        return v;
    }
    case ValueKind::Record: {
        // Records are always written as objects by field name, including those that `Read` would
        // also take as an array of numbers.
        json out = json::object();
        std::vector<const Reflect::Field*> fields;
        shape.type->AllFields(fields);
        for (const Reflect::Field* f : fields)
            out[f->name] = Write(f->address(const_cast<void*>(address)), *f->shape, describe);
        return out;
    }
    case ValueKind::List: {
        json out = json::array();
        std::size_t n = shape.size(address);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(Write(shape.at(const_cast<void*>(address), i), *shape.element, describe));
        return out;
    }
    case ValueKind::Reference: {
        Reflect::Object* target = shape.getReference(address);
        // `describe` is called only for a non-null target and decides how the object is named in
        // the output.
        return target ? describe(target) : json(nullptr);
    }
    }
    return nullptr;
}

json SerializedValue::WriteFields(const Reflect::Object* obj, const Describer& describe) {
    // Starting from an explicit object makes a type without fields come out as {} and not as null.
    json out = json::object();
    std::vector<const Reflect::Field*> fields;
    obj->GetType().AllFields(fields);
    for (const Reflect::Field* f : fields)
        out[f->name] = Write(FieldAddress(*f, obj), *f->shape, describe);
    return out;
}

// Both addresses must hold values of the type `shape` describes. Going directly from memory to
// memory also keeps values that JSON can't hold, such as NaN.
void SerializedValue::Copy(const void* source, void* destination, const ValueShape& shape, const Remapper& remap) {
    switch (shape.kind) {
    case ValueKind::Bool:
        *static_cast<bool*>(destination) = *static_cast<const bool*>(source);
        return;
    case ValueKind::Int:
        *static_cast<std::int32_t*>(destination) = *static_cast<const std::int32_t*>(source);
        return;
    case ValueKind::Float:
        *static_cast<float*>(destination) = *static_cast<const float*>(source);
        return;
    case ValueKind::Double:
        *static_cast<double*>(destination) = *static_cast<const double*>(source);
        return;
    case ValueKind::String:
        *static_cast<std::string*>(destination) = *static_cast<const std::string*>(source);
        return;
    case ValueKind::Enum:
        // Goes through the shape's accessors, since the enum's storage type isn't known here.
        shape.setEnum(destination, shape.getEnum(source));
        return;
    case ValueKind::Record: {
        std::vector<const Reflect::Field*> fields;
        shape.type->AllFields(fields);
        for (const Reflect::Field* f : fields)
            Copy(f->address(const_cast<void*>(source)), f->address(destination), *f->shape, remap);
        return;
    }
    case ValueKind::List: {
        std::size_t n = shape.size(source);
        // Makes both lists equally long first, so surplus elements of the destination disappear
        // and each index below exists on both sides.
        shape.resize(destination, n);
        for (std::size_t i = 0; i < n; ++i)
            Copy(shape.at(const_cast<void*>(source), i), shape.at(destination, i), *shape.element, remap);
        return;
    }
    case ValueKind::Reference: {
        Reflect::Object* target = shape.getReference(source);
        // If the remapped object doesn't fit the slot, the copy keeps referring to the original
        // target. A null reference is stored without asking `remap`.
        if (!shape.setReference(destination, target ? remap(target) : nullptr))
            shape.setReference(destination, target);
        return;
    }
    }
}

// The field list comes from the source's type, so the destination must be of that type or derived
// from it for the casts in `FieldAddress` to hold.
void SerializedValue::CopyFields(const Reflect::Object* source, Reflect::Object* destination, const Remapper& remap) {
    std::vector<const Reflect::Field*> fields;
    source->GetType().AllFields(fields);
    for (const Reflect::Field* f : fields)
        Copy(FieldAddress(*f, source), FieldAddress(*f, destination), *f->shape, remap);
}

} // namespace Engine
