// Renderers and their material slots.
#include "platform/engine/rendering/renderer.h"

#include <algorithm>
#include <array>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/rendering/mesh.h"

namespace Engine {
namespace {

// Keeps the process-wide list of enabled renderers and each renderer's material slots.
// EngineEnable and EngineDisable maintain the list. A slot in _materials may refer to a shared
// asset or to a private copy, and _copies records which materials this renderer made. GetMaterial
// swaps a shared material for a copy, while SetSharedMaterials and EngineDestroy destroy the
// copies that are no longer kept. GetBounds asks the virtual DrawnMesh and BoundsSpace, so a
// derived class decides what is measured and where.
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

const int resetHook = Runtime::AddResetHook([] { Enabled().clear(); });

} // namespace

const Reflect::Registrar Renderer::_registration = Reflect::Class<Renderer>("Engine::Renderer")
                                                       .Base<Component>()
                                                       .Field("enabled", &Renderer::_enabled)
                                                       .Field("_materials", &Renderer::_materials);

void Renderer::SetEnabled(bool enabled) {
    // EnabledChanged runs on a real change, so setting the same value twice has no further effect.
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    EnabledChanged();
}

Material* Renderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front().Get();
}

Material* Renderer::SharedMaterialAt(int index) const {
    if (index < 0 || index >= static_cast<int>(_materials.size()))
        return nullptr;
    return _materials[static_cast<std::size_t>(index)].Get();
}

// This is the live list, not a snapshot: enabling or disabling a renderer while iterating over it
// can invalidate the iterators.
const std::vector<Renderer*>& Renderer::AllRenderers() {
    return Enabled();
}

void Renderer::EngineEnable() {
    Enabled().push_back(this);
}

void Renderer::EngineDisable() {
    auto& renderers = Enabled();
    // The others keep their order, and a renderer that is not listed, as after a reset, is simply
    // not found.
    renderers.erase(std::remove(renderers.begin(), renderers.end(), this), renderers.end());
}

std::vector<Material*> Renderer::SharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(_materials.size());
    for (const Ref<Material>& m : _materials)
        out.push_back(m.Get());
    return out;
}

void Renderer::SetSharedMaterial(Material* material) {
    // Going through the full list lets SetSharedMaterials destroy a replaced copy in slot 0 while
    // copies in the other slots survive.
    std::vector<Material*> next = SharedMaterials();
    if (next.empty())
        next.push_back(material);
    else
        next.front() = material;
    SetSharedMaterials(next);
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    // A copy that appears in the new list is kept, even if it moves to another slot.
    DropCopiesNotIn(materials);
    _materials.assign(materials.begin(), materials.end());
}

Material* Renderer::GetMaterial(int index) {
    if (index < 0 || index >= static_cast<int>(_materials.size()))
        return nullptr;
    Ref<Material>& slot = _materials[static_cast<std::size_t>(index)];
    Material* current = slot.Get();
    // The null test comes first because a null argument to IsOwnCopy would match the entry of a
    // destroyed copy.
    if (!current || IsOwnCopy(current))
        return current;
    // Two slots with the same asset get separate copies, since the asset itself never counts as an
    // own copy.
    Material* copy = Material::Instantiate(*current);
    _copies.emplace_back(copy);
    slot.Reset(copy);
    return copy;
}

std::vector<Material*> Renderer::Materials() {
    std::vector<Material*> out;
    for (int i = 0; i < MaterialCount(); ++i)
        out.push_back(GetMaterial(i));
    return out;
}

Bounds Renderer::GetBounds() const {
    const Transform* t = BoundsSpace();
    Mesh* mesh = DrawnMesh();
    if (!mesh || mesh->VertexCount() == 0)
        return Bounds(t->Position(), Vector3::Zero());
    const Bounds& local = mesh->GetBounds();
    const Vector3 lo = local.Min(), hi = local.Max();
    Bounds world(t->TransformPoint(lo), Vector3::Zero());
    // Corner 0 seeds the box and the bits of i pick the other seven: i = 5 takes hi.x, lo.y and
    // hi.z. All eight are needed because under rotation any corner can become an extreme.
    for (int i = 1; i < 8; ++i)
        world.Encapsulate(t->TransformPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z}));
    return world;
}

void Renderer::EngineDestroy() {
    // An empty list keeps nothing, so all living copies are destroyed; shared assets are not in
    // _copies and stay.
    DropCopiesNotIn({});
    _materials.clear();
}

bool Renderer::IsOwnCopy(const Material* material) const {
    return std::any_of(_copies.begin(), _copies.end(), [&](const Ref<Material>& c) { return c.Get() == material; });
}

void Renderer::DropCopiesNotIn(const std::vector<Material*>& kept) {
    for (const Ref<Material>& c : _copies) {
        Material* copy = c.Get();
        if (copy && std::find(kept.begin(), kept.end(), copy) == kept.end())
            Object::Destroy(copy);
    }
    // The test drops null entries as well as unwanted ones, so the result is the same whether
    // Destroy takes effect at once or later.
    _copies.erase(std::remove_if(_copies.begin(), _copies.end(),
                                 [&](const Ref<Material>& c) {
                                     return !c || std::find(kept.begin(), kept.end(), c.Get()) == kept.end();
                                 }),
                  _copies.end());
}

} // namespace Engine
