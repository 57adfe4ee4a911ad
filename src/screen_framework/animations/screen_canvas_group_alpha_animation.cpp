// The canvas-group alpha animation.
#include "screen_framework/animations/screen_canvas_group_alpha_animation.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "screen_framework/animations/tweeners/properties/elements/canvas_group_transparent_element.h"

namespace Corvane::UI::Animations {

// Provides the canvas group whose alpha the base class animates, wrapping it in a transparent
// element. The base calls the hook when it first needs the element and keeps the result.
const Reflect::Registrar ScreenCanvasGroupAlphaAnimation::_registration =
    Reflect::Class<ScreenCanvasGroupAlphaAnimation>("Corvane::UI::Animations::ScreenCanvasGroupAlphaAnimation")
        .Base<ScreenAlphaAnimation>();

std::unique_ptr<Tweeners::Properties::Elements::ITransparentElement>
ScreenCanvasGroupAlphaAnimation::CreateTransparentElement() {
    Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
    // Adding the missing group here means the element is built on a real component, so the object
    // needs no setup beforehand.
    if (!group)
        group = GetSceneObject()->AddComponent<Engine::CanvasGroup>();
    return std::make_unique<Tweeners::Properties::Elements::CanvasGroupTransparentElement>(group);
}

} // namespace Corvane::UI::Animations
