// The creature's element effects.
#include "elements/vfx_tranformation_controller.h"

#include "elements/basic_element.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"

namespace Core::Player::Transformation {

// Decides which element's effects are visible by comparing the shares of the registered elements.
// Initialize must come first for an element, because UpdateVFX ignores one it does not find in the
// progress list. Each update hides what a falling share no longer reaches, then, if the element
// takes the lead, clears the other groups and shows its own effects.
const Reflect::Registrar VFXTranformationController::_registration =
    Reflect::Class<VFXTranformationController>("Core::Player::Transformation::VFXTranformationController")
        .Base<Engine::Behaviour>()
        .Field("_vfxTransformationGroups", &VFXTranformationController::_vfxTransformationGroups);

// The result points into the vector, so it must not be kept across an Initialize call, whose
// push_back may move the entries.
VFXTranformationController::Progress* VFXTranformationController::Find(const Evolution::BasicElement* element) {
    for (Progress& p : _effectsProgress)
        if (p.element.Get() == element)
            return &p;
    return nullptr;
}

VFXTransformationGroup* VFXTranformationController::GroupOf(const Evolution::BasicElement* element) const {
    for (const Engine::Ref<VFXTransformationGroup>& group : _vfxTransformationGroups)
        if (group && group->AttachedElement() == element)
            return group.Get();
    return nullptr;
}

void VFXTranformationController::Initialize(Evolution::BasicElement* element) {
    if (Find(element)) {
        Engine::Debug::LogError("VFXTranformationController: " + element->Name() + " is registered twice", this);
        return;
    }
    _effectsProgress.push_back(Progress{element, 0.0f});
    if (VFXTransformationGroup* group = GroupOf(element)) {
        // HideAll works on the units and leaves the group's own object alone, so that object is
        // switched on separately.
        group->GetSceneObject()->SetActive(true);
        group->HideAll();
    }
}

void VFXTranformationController::UpdateVFX(Evolution::BasicElement* element, float value) {
    Progress* own = Find(element);
    if (!own)
        return;
    VFXTransformationGroup* group = GroupOf(element);
    if (group && value < own->value)
        for (const Engine::Ref<VFXTransformationUnit>& unit : group->Effects())
            if (unit && unit->InclusionDegree() > value)
                unit->SetShown(false);
    // The stored shares include this element's previous one, so leading takes a rise as well as
    // the highest share. With 0.4 stored here and 0.5 for another element, 0.6 leads; a tie at 0.5
    // or a repeated 0.6 does not.
    bool leads = true;
    for (const Progress& p : _effectsProgress)
        if (!(value > p.value))
            leads = false;
    if (leads) {
        for (const Engine::Ref<VFXTransformationGroup>& other : _vfxTransformationGroups)
            if (other && other.Get() != group)
                other->HideAll();
        if (group)
            for (const Engine::Ref<VFXTransformationUnit>& unit : group->Effects())
                if (unit && unit->InclusionDegree() <= value)
                    unit->SetShown(true);
    }
    // Stored last, because both the falling test and the lead test need the previous share.
    own->value = value;
}

} // namespace Core::Player::Transformation
