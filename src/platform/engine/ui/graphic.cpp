// UI graphics.
#include "platform/engine/ui/graphic.h"

#include <algorithm>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Keeps the list of enabled graphics, which EngineEnable() and EngineDisable() maintain and a
// reset hook empties, and works out a graphic's final colour and hit rectangle on demand. Being a
// local static, the list is created at its first use, whatever the order of static initialisation.
std::vector<Graphic*>& Enabled() {
    static std::vector<Graphic*> graphics;
    return graphics;
}

const int resetHook = Runtime::AddResetHook([] { Enabled().clear(); });

} // namespace

const Reflect::Registrar Graphic::_registration = Reflect::Class<Graphic>("Engine::Graphic")
                                                      .Base<UIBehaviour>()
                                                      .Field("_color", &Graphic::_color)
                                                      .Field("_raycastTarget", &Graphic::_raycastTarget);

Color Graphic::DisplayColor() const {
    Color c = _color * _tint;
    // Read on each call, so a changed group needs no notice: a colour alpha of 0.5 under a group
    // alpha of 0.5 gives 0.25.
    c.a *= CanvasGroup::AlphaAt(GetSceneObject());
    return c;
}

RectTransform* Graphic::GetRectTransform() const {
    return Reflect::Cast<RectTransform>(GetTransform());
}

bool Graphic::Contains(Vector2 screenPoint) const {
    RectTransform* rt = GetRectTransform();
    return rt && rt->ScreenContains(screenPoint);
}

const std::vector<Graphic*>& Graphic::All() {
    return Enabled();
}

void Graphic::EngineEnable() {
    (void)resetHook;
    Enabled().push_back(this);
}

void Graphic::EngineDisable() {
    // Does nothing when the reset hook has already emptied the list.
    std::erase(Enabled(), this);
}

} // namespace Engine
