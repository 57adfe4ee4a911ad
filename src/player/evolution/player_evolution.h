// The creature's evolution: every pick goes through here, fills or empties the window of right picks and hands
// the progress to the bar, the health and damage modifiers and each right element's transformations.
#pragma once

#include <memory>
#include <vector>

#include "elements/basic_element.h"
#include "elements/player_transformation_delegator.h"
#include "game_flow/levels/level_info.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/math/animation_curve.h"
#include "player/characteristics/basic_modifier.h"
#include "player/evolution/evolution_progress_bar.h"
#include "player/evolution/transformation_buffer.h"

namespace Core::Player::Evolution {

class PlayerEvolution final : public Engine::Behaviour {
public:
    void Construct(LevelSystem::Definition::LevelInfo* levelInfo, EvolutionProgressBar* evolutionBar,
                   Transformation::PlayerTransformationDelegator* playerTransformationDelegator);

    /// The single entry for every pick: a right element of the level joins the window, anything else pushes the
    /// oldest right pick out. Ignored (with a warning) until `ApplyTransformations` has made the window.
    void TryToFitElement(BasicElement* element);
    /// (Re)starts the evolution for the current model: takes the level's right elements, empties the window and
    /// binds every element's transformations to the delegator. The progress itself stays.
    void ApplyTransformations();
    void SwitchDelegator(Transformation::PlayerTransformationDelegator* delegator);

    /// The filled share of the window, 0 to 1.
    float evolutionProgress() const { return _evolutionProgress; }
    /// 1 to 2 with the default divisor.
    float Multiplier() const { return _evolutionProgress / _maxProgress + 1.0f; }

    /// Raised after a right pick is counted.
    Engine::Event<> PickedDefaultElement;
    /// Raised when a wrong pick arrives, before it is counted.
    Engine::Event<> PickedWrongElement;

    /// Null until `ApplyTransformations` ran.
    const TransformationBuffer* Buffer() const { return _transformationBuffer.get(); }
    const std::vector<Engine::Ref<BasicElement>>& DefaultElements() const { return _defaultElements; }
    Transformation::PlayerTransformationDelegator* Delegator() const { return _playerTransformationDelegator.Get(); }

private:
    static const Reflect::Registrar _registration;

    bool IsDefault(const BasicElement* element) const;
    /// Evolution and involution alike: store, show and apply the progress.
    void SetProgress(float points);
    void UpdateTransformations();
    void UpdateTwoElements();

    std::vector<Engine::Ref<Characteristics::BasicModifier>> _modifiers;
    int _bufferLength = 5;
    float _maxProgress = 1.0f;
    Engine::AnimationCurve _curveForTwoElementsBlend;

    Engine::Ref<LevelSystem::Definition::LevelInfo> _levelInfo;
    Engine::Ref<EvolutionProgressBar> _evolutionBar;
    Engine::Ref<Transformation::PlayerTransformationDelegator> _playerTransformationDelegator;
    std::unique_ptr<TransformationBuffer> _transformationBuffer;
    std::vector<Engine::Ref<BasicElement>> _defaultElements;
    float _evolutionProgress = 0.0f;
};

} // namespace Core::Player::Evolution
