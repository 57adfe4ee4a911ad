// The evolution window and what follows every pick.
#include "player/evolution/player_evolution.h"

#include <cmath>

#include "elements/basic_transformation_type.h"
#include "elements/texture_transformation_type.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/math/mathf.h"

namespace Core::Player::Evolution {

// The progress is listed so that scene dumps show it; the levels leave it unset.
const Reflect::Registrar PlayerEvolution::_registration =
    Reflect::Class<PlayerEvolution>("Core::Player::Evolution::PlayerEvolution")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerEvolution::Construct)
        .Field("_modifiers", &PlayerEvolution::_modifiers)
        .Field("_bufferLength", &PlayerEvolution::_bufferLength)
        .Field("_maxProgress", &PlayerEvolution::_maxProgress)
        .Field("_curveForTwoElementsBlend", &PlayerEvolution::_curveForTwoElementsBlend)
        .Field("_evolutionProgress", &PlayerEvolution::_evolutionProgress);

void PlayerEvolution::Construct(LevelSystem::Definition::LevelInfo* levelInfo, EvolutionProgressBar* evolutionBar,
                                Transformation::PlayerTransformationDelegator* playerTransformationDelegator) {
    // Only stores the references; the level's elements are not read until ApplyTransformations.
    _levelInfo = levelInfo;
    _evolutionBar = evolutionBar;
    _playerTransformationDelegator = playerTransformationDelegator;
}

// Changes the reference only. Transformations already applied stay with the previous delegator
// until ApplyTransformations runs again, so switch first and apply afterwards.
void PlayerEvolution::SwitchDelegator(Transformation::PlayerTransformationDelegator* delegator) {
    _playerTransformationDelegator = delegator;
}

void PlayerEvolution::ApplyTransformations() {
    // Rebuilt from scratch, so a repeated call does not list elements twice. Null entries are
    // dropped here, which lets the later loops use the elements without checking.
    _defaultElements.clear();
    if (LevelSystem::Definition::LevelInfo* level = _levelInfo.Get())
        for (const Engine::Ref<BasicElement>& element : level->DefaultElements())
            if (element)
                _defaultElements.push_back(element);
    // A fresh buffer forgets earlier picks, but the bar and the modifiers keep the old progress
    // until the next pick calls SetProgress.
    _transformationBuffer = std::make_unique<TransformationBuffer>(_bufferLength);
    for (const Engine::Ref<BasicElement>& element : _defaultElements) {
        // Each element is initialized before its transformation types are read and bound to the
        // current delegator.
        element->Initialize();
        for (const auto& type : element->TransformationTypes())
            type->Apply(_playerTransformationDelegator.Get());
    }
}

// Compares object identity, not names: a different element object with the same name as a right
// one counts as wrong.
bool PlayerEvolution::IsDefault(const BasicElement* element) const {
    for (const Engine::Ref<BasicElement>& e : _defaultElements)
        if (e.Get() == element)
            return true;
    return false;
}

void PlayerEvolution::TryToFitElement(BasicElement* element) {
    if (!_transformationBuffer) {
        Engine::Debug::LogWarning("PlayerEvolution: a pick before the evolution started is ignored");
        return;
    }
    // Null takes the wrong-pick branch, so an empty pick also costs one entry of the window.
    if (element && IsDefault(element)) {
        _transformationBuffer->Enqueue(element);
        // The progress is recalculated from the window after each change rather than adjusted, so
        // it cannot drift from the buffer's content.
        SetProgress(_transformationBuffer->CalculateImpact(_defaultElements));
        PickedDefaultElement.Invoke();
    } else {
        // Listeners run before the entry is removed and still see the old progress, whereas the
        // right-pick event above fires with the new one.
        PickedWrongElement.Invoke();
        _transformationBuffer->Dequeue();
        SetProgress(_transformationBuffer->CalculateImpact(_defaultElements));
    }
    UpdateTransformations();
}

// Stores the value before passing it on. At 0.6 a modifier with the default maximum 4 computes 3 *
// 0.6 + 1 = 2.8, which the characteristics floor to a factor of 2.
void PlayerEvolution::SetProgress(float points) {
    _evolutionProgress = points;
    if (EvolutionProgressBar* bar = _evolutionBar.Get())
        bar->SetFillAmount(points);
    for (const Engine::Ref<Characteristics::BasicModifier>& modifier : _modifiers)
        if (modifier)
            modifier->Apply(points);
}

void PlayerEvolution::UpdateTransformations() {
    // Exactly two right elements are blended against each other; with any other number each
    // element simply follows its own share of the window.
    if (_defaultElements.size() == 2) {
        UpdateTwoElements();
        return;
    }
    for (const Engine::Ref<BasicElement>& element : _defaultElements) {
        const float share = _transformationBuffer->CalculateImpact(element.Get());
        for (const auto& type : element->TransformationTypes())
            type->UpdateTransformation(share);
    }
}

void PlayerEvolution::UpdateTwoElements() {
    BasicElement* first = _defaultElements[0].Get();
    BasicElement* second = _defaultElements[1].Get();
    const float a = _transformationBuffer->CalculateImpact(first);
    const float b = _transformationBuffer->CalculateImpact(second);
    // The first element's skin blends in faster than its own share, following the curve over the total progress;
    // it stays off while the first element has no entry at all.
    const float boost = Engine::Mathf::Clamp01(_curveForTwoElementsBlend.Evaluate(std::fabs(a + b)));
    // With a = 0.2 and a boost of 0.5 the texture gets 0.2 + 0.8 * 0.5 = 0.6. Without the zero
    // test, picks of the second element alone could raise the boost and show the first element's
    // skin.
    const float texture = a == 0.0f ? 0.0f : Engine::Mathf::Lerp(a, 1.0f, boost);
    for (const auto& type : first->TransformationTypes()) {
        // Only texture transformations take the boosted value; the first element's other types
        // follow its plain share.
        const bool isTexture = dynamic_cast<Transformation::TextureTransformationType*>(type.get()) != nullptr;
        type->UpdateTransformation(isTexture ? texture : a);
    }
    // The second element gets no boost, not even for its textures.
    for (const auto& type : second->TransformationTypes())
        type->UpdateTransformation(b);
}

} // namespace Core::Player::Evolution
