// Materials as the shaders read them.
#include "desktop/gpu_material_cache.h"

#include <string_view>

namespace Desktop {
namespace {

/// Property ids are handed out once for the whole run.
struct Ids {
    int color = Engine::Material::PropertyToID("_Color");
    int mainTexture = Engine::Material::PropertyToID("_MainTex");
    int emissionColor = Engine::Material::PropertyToID("_EmissionColor");
    int emissionMap = Engine::Material::PropertyToID("_EmissionMap");
    struct Slot {
        int texture, emission, noise, degree, speed, noisePower, smoothness, emissionSpeed;
    };
    // The entries must follow the member order of Slot: all of them are ints, so two swapped names
    // would still compile. Index 0 holds the properties ending in 1, index 1 those ending in 2.
    std::array<Slot, 2> slots{{
        {Engine::Material::PropertyToID("_Texture1"), Engine::Material::PropertyToID("_Emission1"),
         Engine::Material::PropertyToID("_Noise1"), Engine::Material::PropertyToID("_Degree1"),
         Engine::Material::PropertyToID("_Speed1"), Engine::Material::PropertyToID("_NoisePower1"),
         Engine::Material::PropertyToID("_Smoothness1"), Engine::Material::PropertyToID("_EmissionSpeed1")},
        {Engine::Material::PropertyToID("_Texture2"), Engine::Material::PropertyToID("_Emission2"),
         Engine::Material::PropertyToID("_Noise2"), Engine::Material::PropertyToID("_Degree2"),
         Engine::Material::PropertyToID("_Speed2"), Engine::Material::PropertyToID("_NoisePower2"),
         Engine::Material::PropertyToID("_Smoothness2"), Engine::Material::PropertyToID("_EmissionSpeed2")},
    }};
};

const Ids& PropertyIds() {
    // Built on the first call and not during static initialisation, then shared by all later
    // reads.
    static const Ids ids;
    return ids;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

GLuint TextureOr(const Engine::Material& material, int id, GpuTextureCache& textures, bool& found) {
    Engine::Texture2D* texture = material.GetTexture(id);
    // The caller gets a texture name to bind either way; `found` tells a texture of the material
    // from the white fallback.
    found = texture != nullptr;
    return texture ? textures.Get(*texture) : textures.White();
}

} // namespace

const GpuMaterial& GpuMaterialCache::Get(const Engine::Material& material, GpuTextureCache& textures, int frame) {
    auto [it, added] = _materials.try_emplace(material.GetInstanceID());
    GpuMaterial& gpu = it->second;
    // `added` is tested as well because a new entry starts at revision 0, which could equal the
    // material's own revision and leave the entry unread.
    if (added || gpu.revision != material.Revision()) {
        Read(material, textures, gpu);
        ++_refreshes;
    }
    gpu.lastUsedFrame = frame;
    return gpu;
}

void GpuMaterialCache::DropUnusedSince(int frame) {
    // An entry used in `frame` itself is kept: with 100, one last used in 99 goes. Erasing makes
    // no GL call, since the entry only holds names obtained from the texture cache.
    for (auto it = _materials.begin(); it != _materials.end();)
        it = it->second.lastUsedFrame < frame ? _materials.erase(it) : std::next(it);
}

void GpuMaterialCache::Read(const Engine::Material& material, GpuTextureCache& textures, GpuMaterial& out) {
    const Ids& ids = PropertyIds();
    out.revision = material.Revision();
    out.color = material.HasProperty(ids.color) ? material.GetColor(ids.color) : Engine::Color::White();
    bool found = false;
    out.mainTexture = TextureOr(material, ids.mainTexture, textures, found);
    bool hasEmissionMap = false;
    out.emissionTexture = TextureOr(material, ids.emissionMap, textures, hasEmissionMap);
    // An emission colour set on the material wins. Without one, an emission map is shown at full
    // strength, and no map means no glow.
    if (material.HasProperty(ids.emissionColor))
        out.emission = material.GetColor(ids.emissionColor);
    else
        out.emission = hasEmissionMap ? Engine::Color::White() : Engine::Color::Black();
    // The kinds are found by case-sensitive parts of the shader's name and can overlap: a name
    // containing "Water" sets both water and transparent.
    const std::string_view shader = material.GetShader();
    out.unlit = Contains(shader, "Unlit") || Contains(shader, "Particle");
    out.water = Contains(shader, "Water");
    out.road = Contains(shader, "Road");
    // A colour alpha below 0.999 makes any material transparent, whatever its shader; the margin
    // keeps an alpha just short of 1 opaque.
    out.transparent = Contains(shader, "Transparent") || Contains(shader, "Fade") || Contains(shader, "Water") ||
                      out.color.a < 0.999f;
    for (std::size_t i = 0; i < out.slots.size(); ++i) {
        const Ids::Slot& id = ids.slots[i];
        BlendSlot& slot = out.slots[i];
        bool hasTexture = false;
        slot.texture = TextureOr(material, id.texture, textures, hasTexture);
        slot.emission = TextureOr(material, id.emission, textures, slot.hasEmission);
        slot.noise = TextureOr(material, id.noise, textures, slot.hasNoise);
        // Only the slot's main texture decides this; a slot with just an emission or noise texture
        // counts as unused.
        slot.used = hasTexture;
        slot.degree = material.GetFloat(id.degree);
        slot.noisePower = material.GetFloat(id.noisePower);
        slot.smoothness = material.GetFloat(id.smoothness);
        const Engine::Vector4 speed = material.GetVector(id.speed);
        const Engine::Vector4 emissionSpeed = material.GetVector(id.emissionSpeed);
        // Only x and y of the four-component property are used, as the scroll along the two
        // texture axes.
        slot.speed = {speed.x, speed.y};
        slot.emissionSpeed = {emissionSpeed.x, emissionSpeed.y};
    }
}

} // namespace Desktop
