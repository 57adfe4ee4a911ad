// A cell of the elements screen.
#include "progression/elements_unlocking/elements_screen_view_cell.h"

#include <vector>

#include "platform/engine/core/scene_object.h"

namespace Core::ElementsUnlocking {

// Draws one list entry in one of three states. Initialize stores the entry and sets its first
// sprite; after that each of the Show methods sets the background, icon, question mark and slider
// alike, so a cell can go from any state to any other without leftovers. Parts that are not
// assigned are skipped.
const Reflect::Registrar ElementsScreenViewCell::_registration =
    Reflect::Class<ElementsScreenViewCell>("Core::ElementsUnlocking::ElementsScreenViewCell")
        .Base<Engine::Behaviour>()
        .Field("_background", &ElementsScreenViewCell::_background)
        .Field("_icon", &ElementsScreenViewCell::_icon)
        .Field("_questionMark", &ElementsScreenViewCell::_questionMark)
        .Field("_fill", &ElementsScreenViewCell::_fill);

namespace {
// Works for any graphic type with SetEnabled and ignores an unset reference, so a cell can do
// without a part.
template <class G>
void Enable(const Engine::Ref<G>& graphic, bool enabled) {
    if (graphic)
        graphic->SetEnabled(enabled);
}
} // namespace

void ElementsScreenViewCell::Initialize(const UnlockingElement* element) {
    _element = element;
    if (_icon && element && element->Element())
        _icon->SetSprite(element->Element()->GetSprite());
}

void ElementsScreenViewCell::ShowAsUnlocked() {
    Enable(_background, false);
    Enable(_icon, true);
    // Set again because ShowAsUnlocking may have left the shadow in the icon.
    if (_icon && _element && _element->Element())
        _icon->SetSprite(_element->Element()->GetSprite());
    Enable(_questionMark, false);
    if (_fill)
        _fill->GetSceneObject()->SetActive(false);
}

void ElementsScreenViewCell::ShowAsUnlocking(float progress) {
    Enable(_background, true);
    Enable(_icon, true);
    if (_icon && _element && _element->Element())
        _icon->SetSprite(_element->Element()->Shadow());
    Enable(_questionMark, false);
    if (_fill) {
        _fill->GetSceneObject()->SetActive(true);
        // Has to come before the images are filled, as they read the value back from the slider.
        _fill->SetValue(progress);
        // The slider has no picture of its own: a filled image under it shows the value.
        std::vector<Engine::Image*> images;
        _fill->GetSceneObject()->GetComponentsInChildren(images, true);
        // Takes the slider's normalized value instead of the raw progress, so the picture agrees
        // with the slider's own range and limits.
        for (Engine::Image* image : images)
            if (image->GetImageType() == Engine::Image::Type::Filled)
                image->SetFillAmount(_fill->GetNormalizedValue());
    }
}

void ElementsScreenViewCell::ShowAsLocked() {
    Enable(_background, false);
    Enable(_icon, false);
    Enable(_questionMark, true);
    // Switches off the slider's whole object, and with it the filled images below it.
    if (_fill)
        _fill->GetSceneObject()->SetActive(false);
}

} // namespace Core::ElementsUnlocking
