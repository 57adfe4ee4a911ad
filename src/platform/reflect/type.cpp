// Type descriptions and the registry that owns them.
#include "platform/reflect/type.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include <cxxabi.h>

#include "platform/reflect/object.h"
#include "platform/reflect/type_of.h"

namespace Reflect {
namespace {

// Owns the type descriptions and answers questions about them. GetOrCreate makes an unregistered
// description the first time a C++ type is seen, and MarkRegistered later opens it to lookup by
// name. Queries about bases, members and flags walk the base lists recursively, so they see only
// bases declared in registrations. Objects remember their own description through SettleType. The
// tables are shared and have no locking here.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// `byId` owns the descriptions and the other tables point into it. Nothing erases a description,
// so those pointers last as long as the registry.
struct RegistryState {
    std::map<std::type_index, std::unique_ptr<Type>> byId;
    /// In front of `byId`: the same types by the address of their `type_info`, found without comparing names.
    /// A C++ type may have more than one `type_info` object (one per shared library); each gets its entry.
    std::unordered_map<const std::type_info*, Type*> byInfo;
    // In order of creation; a type's `_index` is its position here.
    std::vector<Type*> all;
    /// The types `FindByName` found, by the name asked; emptied whenever a type is registered or renamed. Data files
    /// name a type for every component they hold, so the same names are asked for again and again. Misses are not
    /// kept: names from damaged files would pile up.
    std::unordered_map<std::string, const Type*, NameHash, std::equal_to<>> byName;
};

// Built on first call, because registrars in other source files may run during static
// initialisation, in no fixed order between files.
RegistryState& State() {
    static RegistryState state;
    return state;
}

std::string Demangle(const char* name) {
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    // Falls back to the raw name when demangling fails. The buffer comes from malloc, hence the
    // free, which accepts null.
    std::string result = status == 0 && out ? out : name;
    std::free(out);
    return result;
}

} // namespace

Type& Registry::GetOrCreate(const std::type_info& info, bool* created) {
    auto& state = State();
    if (auto known = state.byInfo.find(&info); known != state.byInfo.end()) {
        *created = false;
        return *known->second;
    }
    const std::type_index id(info);
    auto it = state.byId.find(id);
    if (it != state.byId.end()) {
        // The same type met through another type_info object: remembering this address lets the
        // next call stop at the first lookup.
        state.byInfo.emplace(&info, it->second.get());
        *created = false;
        return *it->second;
    }
    auto type = std::make_unique<Type>();
    type->_id = id;
    type->_fullName = Demangle(id.name());
    type->_index = static_cast<std::uint32_t>(state.all.size());
    Type* raw = type.get();
    state.byId.emplace(id, std::move(type));
    state.byInfo.emplace(&info, raw);
    state.all.push_back(raw);
    *created = true;
    return *raw;
}

std::string_view Type::Name() const {
    std::string_view full = _fullName;
    auto pos = full.rfind("::");
    // "Engine::Sprite" finds the separator at 6 and returns the text from 8, "Sprite". The view
    // points into `_fullName`, so renaming the type invalidates it.
    return pos == std::string_view::npos ? full : full.substr(pos + 2);
}

bool Type::IsAssignableFrom(const Type& other) const {
    if (&other == this)
        return true;
    for (const Type* base : other._bases)
        if (IsAssignableFrom(*base))
            return true;
    return false;
}

void* Type::CastSlow(Object* obj, std::uint32_t source) const {
    void* cast = _cast ? _cast(obj) : nullptr;
    const std::ptrdiff_t offset = cast ? static_cast<char*>(cast) - reinterpret_cast<char*>(obj) : 0;
    // An offset that could be mistaken for NoCast, or is too large for 32 bits, is not remembered;
    // the cast result is still right.
    if (offset <= NoCast || offset > INT32_MAX)
        return cast;
    // Grows on demand: source 5 on an empty table makes six slots, and the other five stay
    // UnknownCast.
    if (_castOffsets.size() <= source)
        _castOffsets.resize(source + 1, UnknownCast);
    _castOffsets[source] = cast ? static_cast<std::int32_t>(offset) : NoCast;
    return cast;
}

bool Type::IsEngineObject() const {
    if (_engineObjectRoot)
        return true;
    return std::any_of(_bases.begin(), _bases.end(), [](const Type* b) { return b->IsEngineObject(); });
}

bool Type::IsComponent() const {
    if (_componentRoot)
        return true;
    return std::any_of(_bases.begin(), _bases.end(), [](const Type* b) { return b->IsComponent(); });
}

bool Type::IsScriptComponent() const {
    if (_scriptComponentRoot)
        return true;
    return std::any_of(_bases.begin(), _bases.end(), [](const Type* b) { return b->IsScriptComponent(); });
}

// A type's own order wins. Otherwise only the first base that is not an interface is asked, and
// later bases have no say.
int Type::ExecutionOrder() const {
    if (_hasExecutionOrder)
        return _executionOrder;
    for (const Type* base : _bases)
        if (!base->IsInterface())
            return base->ExecutionOrder();
    return 0;
}

// Returns the type that carries the mark, not the one asked, so two subclasses of one marked base
// give the same answer.
const Type* Type::OnePerObjectType() const {
    if (_onePerObject)
        return this;
    for (const Type* base : _bases)
        if (const Type* found = base->OnePerObjectType())
            return found;
    return nullptr;
}

// Collects overloads and base versions too, own methods first; a base reached by two paths is
// listed twice.
void Type::Methods(std::string_view name, std::vector<const Method*>& out) const {
    for (const Method& m : _methods)
        if (m.name == name)
            out.push_back(&m);
    for (const Type* base : _bases)
        base->Methods(name, out);
}

// Own methods come before inherited ones, and among overloads the first registered is returned.
const Method* Type::FindMethod(std::string_view name) const {
    for (const Method& m : _methods)
        if (m.name == name)
            return &m;
    for (const Type* base : _bases)
        if (const Method* m = base->FindMethod(name))
            return m;
    return nullptr;
}

// Base fields come before own fields, and interfaces are skipped. FindField works the other way
// round: own fields first, so a derived field hides a base field of the same name.
void Type::AllFields(std::vector<const Field*>& out) const {
    for (const Type* base : _bases)
        if (!base->IsInterface())
            base->AllFields(out);
    for (const Field& f : _fields)
        out.push_back(&f);
}

const Field* Type::FindField(std::string_view name) const {
    for (const Field& f : _fields)
        if (f.name == name)
            return &f;
    for (const Type* base : _bases)
        if (const Field* f = base->FindField(name))
            return f;
    return nullptr;
}

void Type::AllProperties(std::vector<const Property*>& out) const {
    for (const Type* base : _bases)
        if (!base->IsInterface())
            base->AllProperties(out);
    for (const Property& p : _properties)
        out.push_back(&p);
}

const Property* Type::FindProperty(std::string_view name) const {
    for (const Property& p : _properties)
        if (p.name == name)
            return &p;
    for (const Type* base : _bases)
        if (const Property* p = base->FindProperty(name))
            return p;
    return nullptr;
}

const EnumValue* Type::FindEnumValue(std::string_view name) const {
    for (const EnumValue& v : _enumValues)
        if (v.name == name)
            return &v;
    return nullptr;
}

std::span<Type* const> Type::All() {
    // A view of the live list: creating a type can reallocate it and leave the span dangling.
    return State().all;
}

void Registry::MarkRegistered(Type& type, std::string fullName) {
    type._registered = true;
    if (!fullName.empty())
        type._fullName = std::move(fullName);
    // This type may make a remembered short name ambiguous, or may just have lost the name it was
    // remembered by.
    State().byName.clear();
}

const Type* Type::FindByName(std::string_view name) {
    auto& known = State().byName;
    if (auto it = known.find(name); it != known.end())
        return it->second;
    // The full name first; a short name only when one type has it.
    const Type* found = nullptr;
    int shortMatches = 0;
    for (const Type* t : State().all) {
        // Types that were only described, never registered, cannot be found by name.
        if (!t->_registered)
            continue;
        if (t->_fullName == name) {
            found = t;
            // Reset to 1, since short matches may already have been counted before the full name
            // turned up.
            shortMatches = 1;
            break;
        }
        if (t->Name() == name) {
            found = t;
            ++shortMatches;
        }
    }
    // With A::Foo and B::Foo registered, "Foo" counts 2 and gives null, as does a name with no
    // match.
    if (shortMatches != 1)
        return nullptr;
    known.emplace(std::string(name), found);
    return found;
}

const Type* Type::Find(std::type_index id) {
    auto& state = State();
    auto it = state.byId.find(id);
    return it == state.byId.end() ? nullptr : it->second.get();
}

const Type& Object::SettleType(const std::type_info& info) const {
    bool created = false;
    // Fills the pair that GetType compares, so the next call for the same type needs no lookup.
    _type = &Registry::GetOrCreate(info, &created);
    _typeInfo = &info;
    return *_type;
}

std::string Object::ToString() const {
    return GetType().FullName();
}

} // namespace Reflect
