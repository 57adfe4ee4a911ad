// Material assets: a shader name and named float, colour, vector and texture properties.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/rendering/texture2d.h"
#include "platform/engine/resources/data_asset.h"

namespace Engine {

struct MaterialFloat {
    std::string name;
    float value = 0.0f;
};
struct MaterialColor {
    std::string name;
    Color value;
};
struct MaterialVector {
    std::string name;
    Vector4 value;
};
struct MaterialTexture {
    std::string name;
    Ref<Texture2D> value;
};

/// Properties of different kinds may share a name; each kind keeps its own value.
class Material final : public DataAsset {
public:
    Material() = default;
    explicit Material(std::string shader) : _shader(std::move(shader)) {}

    /// The same positive id for the same name for the whole run (never reset); ids are not stable across runs.
    static int PropertyToID(std::string_view name);
    /// The name an id was handed out for; empty for any other id.
    static const std::string& IDToProperty(int id);

    /// A new material with the shader and every property of `source`, named "<name> (Instance)".
    static Material* Instantiate(const Material& source);
    /// Takes the shader and every property of `source`, dropping its own.
    void CopyPropertiesFrom(const Material& source);

    const std::string& GetShader() const { return _shader; }
    void SetShader(std::string shader) {
        _shader = std::move(shader);
        ++_revision;
    }

    /// The "_Color" property; white while it is not set.
    Color GetMainColor() const;
    void SetMainColor(Color color) { SetColor(ColorProperty, color); }
    /// The "_MainTex" property.
    Texture2D* GetMainTexture() const { return GetTexture(MainTextureProperty); }
    void SetMainTexture(Texture2D* texture) { SetTexture(MainTextureProperty, texture); }

    /// Setting an id that was never handed out does nothing; getters of unset properties return zero / null.
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    float GetFloat(int id) const;
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToID(name), value); }
    void SetColor(int id, Color value);
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    Color GetColor(int id) const;
    void SetVector(std::string_view name, Vector4 value) { SetVector(PropertyToID(name), value); }
    void SetVector(int id, Vector4 value);
    Vector4 GetVector(std::string_view name) const { return GetVector(PropertyToID(name)); }
    Vector4 GetVector(int id) const;
    void SetTexture(std::string_view name, Texture2D* value) { SetTexture(PropertyToID(name), value); }
    void SetTexture(int id, Texture2D* value);
    Texture2D* GetTexture(std::string_view name) const { return GetTexture(PropertyToID(name)); }
    Texture2D* GetTexture(int id) const;
    /// Set as a property of any kind (a texture property whose texture was destroyed still counts).
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }
    bool HasProperty(int id) const;

    /// Changes on every write of the shader or a property, so that a copy of them elsewhere knows when to refresh.
    std::uint32_t Revision() const { return _revision; }

    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr std::string_view MainTextureProperty = "_MainTex";

private:
    static const Reflect::Registrar _registration;

    std::string _shader;
    std::vector<MaterialFloat> _floats;
    std::vector<MaterialColor> _colors;
    std::vector<MaterialVector> _vectors;
    std::vector<MaterialTexture> _textures;
    std::uint32_t _revision = 0;
};

} // namespace Engine
