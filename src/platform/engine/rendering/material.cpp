// Materials and the run-wide table of property ids.
#include "platform/engine/rendering/material.h"

#include <algorithm>
#include <unordered_map>

namespace Engine {
namespace {

// Maps property names to integer ids for the whole run and stores each material's values in one
// list per kind, keyed by name. A call by name gets its id from PropertyToID; the id overload then
// turns that back into the name and searches the list linearly. Entries hold names because ids
// differ between runs. Writes go through Set, and its result decides whether the material's
// revision moves.
struct PropertyTable {
    std::unordered_map<std::string, int> ids;
    /// Index id - 1.
    std::vector<std::string> names;
};

PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

template <class Entry>
Entry* Find(std::vector<Entry>& list, int id) {
    // An id that was never handed out yields the empty name and is rejected before the search.
    const std::string& name = Material::IDToProperty(id);
    if (name.empty())
        return nullptr;
    auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.name == name; });
    // The pointer leads into the vector, so it must not be kept across a call that may add an
    // entry.
    return it == list.end() ? nullptr : &*it;
}

template <class Entry>
const Entry* Find(const std::vector<Entry>& list, int id) {
    // Casting const away is sound here: the other overload only reads the list, and the result
    // goes back out as const.
    return Find(const_cast<std::vector<Entry>&>(list), id);
}

/// True when the list changed.
template <class Entry, class Value>
bool Set(std::vector<Entry>& list, int id, Value value) {
    if (Entry* e = Find(list, id)) {
        // Writing an equal value also counts as a change, so the caller still raises its revision.
        e->value = value;
        return true;
    }
    const std::string& name = Material::IDToProperty(id);
    if (name.empty())
        return false;
    // Adding an entry may move the whole list, but name refers to the property table and stays
    // valid.
    list.push_back(Entry{name, value});
    return true;
}

const Reflect::Registrar floatEntry = Reflect::Class<MaterialFloat>("Engine::MaterialFloat")
                                          .Field("name", &MaterialFloat::name)
                                          .Field("value", &MaterialFloat::value);
const Reflect::Registrar colorEntry = Reflect::Class<MaterialColor>("Engine::MaterialColor")
                                          .Field("name", &MaterialColor::name)
                                          .Field("value", &MaterialColor::value);
const Reflect::Registrar vectorEntry = Reflect::Class<MaterialVector>("Engine::MaterialVector")
                                           .Field("name", &MaterialVector::name)
                                           .Field("value", &MaterialVector::value);
const Reflect::Registrar textureEntry = Reflect::Class<MaterialTexture>("Engine::MaterialTexture")
                                            .Field("name", &MaterialTexture::name)
                                            .Field("value", &MaterialTexture::value);

} // namespace

const Reflect::Registrar Material::_registration = Reflect::Class<Material>("Engine::Material")
                                                       .Base<DataAsset>()
                                                       .Field("_shader", &Material::_shader)
                                                       .Field("_floats", &Material::_floats)
                                                       .Field("_colors", &Material::_colors)
                                                       .Field("_vectors", &Material::_vectors)
                                                       .Field("_textures", &Material::_textures);

int Material::PropertyToID(std::string_view name) {
    PropertyTable& table = Table();
    std::string key(name);
    auto it = table.ids.find(key);
    if (it != table.ids.end())
        return it->second;
    // The name goes in first so that the new size is the id: the first name lands at index 0 and
    // gets id 1. It is copied here because the map takes the key itself by move below.
    table.names.push_back(key);
    const int id = static_cast<int>(table.names.size());
    table.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Material::IDToProperty(int id) {
    // A static gives the returned reference something to point at after the call.
    static const std::string none;
    const PropertyTable& table = Table();
    if (id < 1 || id > static_cast<int>(table.names.size()))
        return none;
    // The reference holds until a new name makes the table grow, so copy the string to keep it
    // longer.
    return table.names[static_cast<std::size_t>(id - 1)];
}

Material* Material::Instantiate(const Material& source) {
    Material* copy = Object::New<Material>();
    copy->SetName(source.GetName() + " (Instance)");
    // The name is set separately because this call copies only the shader and properties.
    copy->CopyPropertiesFrom(source);
    return copy;
}

void Material::CopyPropertiesFrom(const Material& source) {
    // Copying onto itself changes nothing, so the revision stays too.
    if (&source == this)
        return;
    _shader = source._shader;
    _floats = source._floats;
    _colors = source._colors;
    _vectors = source._vectors;
    _textures = source._textures;
    // Counts on from this material's own revision instead of taking the source's: at 5 it becomes
    // 6 even if the source is also at 5, so a holder of the old contents sees the change.
    ++_revision;
}

Color Material::GetMainColor() const {
    // Searches directly instead of calling GetColor, which could not tell an unset colour from a
    // stored one and would not fall back to white.
    const MaterialColor* e = Find(_colors, PropertyToID(ColorProperty));
    return e ? e->value : Color::White();
}

void Material::SetFloat(int id, float value) {
    if (Set(_floats, id, value))
        ++_revision;
}
float Material::GetFloat(int id) const {
    const MaterialFloat* e = Find(_floats, id);
    return e ? e->value : 0.0f;
}
void Material::SetColor(int id, Color value) {
    if (Set(_colors, id, value))
        ++_revision;
}
Color Material::GetColor(int id) const {
    const MaterialColor* e = Find(_colors, id);
    return e ? e->value : Color();
}
void Material::SetVector(int id, Vector4 value) {
    if (Set(_vectors, id, value))
        ++_revision;
}
Vector4 Material::GetVector(int id) const {
    const MaterialVector* e = Find(_vectors, id);
    return e ? e->value : Vector4();
}
void Material::SetTexture(int id, Texture2D* value) {
    if (Set(_textures, id, Ref<Texture2D>(value)))
        ++_revision;
}
Texture2D* Material::GetTexture(int id) const {
    const MaterialTexture* e = Find(_textures, id);
    // Null can mean an unset property or an entry without a live texture; HasProperty tells the
    // two apart.
    return e ? e->value.Get() : nullptr;
}

bool Material::HasProperty(int id) const {
    // Tests for entries, not values, so a float set to 0 still counts as set.
    return Find(_floats, id) || Find(_colors, id) || Find(_vectors, id) || Find(_textures, id);
}

} // namespace Engine
