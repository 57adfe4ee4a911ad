// The first level's lesson: shortly after the run starts the creature stops, a hint with an arrow pulses and the
// track's pickups give way to glowing tutorial elements; then everything is put back and the run goes on.
#pragma once

#include <vector>

#include "platform/engine/animation/animator.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/rendering/light.h"
#include "player/animation/t_rex_animator.h"
#include "player/motion/player_motion_controller.h"
#include "reminders/hint_pulse.h"
#include "track/elements/pickable_element.h"
#include "tutorials/element_tutorial.h"
#include "tutorials/hint_element_collection.h"

class TutorialCollectElements final : public Engine::Behaviour {
public:
    /// Written to the debug log as the creature stops and as it runs on.
    static constexpr const char* ShowLine = "Tutorial: collect elements";
    static constexpr const char* HideLine = "Tutorial: run on";

    /// Finds the track's active pickups, the creature's animator and the light; a tutorial added to a level
    /// after it was built finds the creature's motion too.
    void Start() override;

    /// Finds the play screen's hint and arrow.
    void InitializeHint();
    void StartTutorialRoutine();

    /// The tutorial is between its stop and its resume.
    bool IsShowing() const { return _isShowing; }
    const std::vector<Engine::Ref<ElementTutorial>>& ElementsTutorial() const { return _elementsTutorial; }
    const std::vector<Engine::Ref<Core::TrackObjects::PickableElement>>& StoneElementsDefault() const {
        return _stoneElementsDefault;
    }

private:
    static const Reflect::Registrar _registration;

    Engine::Routine StartTutorial();
    void Show();
    void Hide();
    void ShowTutorialElements(bool show);
    void PlaceOnPickups();
    Engine::Transform* HintTransform() const;
    Engine::Transform* ArrowTransform() const;

    Engine::Ref<Core::Player::Motion::PlayerMotionController> _playerMotionController;
    std::vector<Engine::Ref<ElementTutorial>> _elementsTutorial;
    /// Seconds after Play before the creature stops.
    float _delayBeforeTutorial = 1.2f;
    /// Seconds the creature stands; a tap on the screen ends the pause sooner.
    float _durationTutorial = 4.0f;
    /// A tutorial added to a level after it was built lays its elements over the element pickups nearest to the
    /// creature, one each.
    bool _placeOnPickups = false;

    std::vector<Engine::Ref<Core::TrackObjects::PickableElement>> _stoneElementsDefault;
    Engine::Ref<Core::Player::Animation::TRexAnimator> _tRexAnimator;
    Engine::Ref<Engine::Animator> _playerAnimator;
    Engine::Ref<Engine::Light> _directionLight;
    Engine::Ref<HintElementCollection> _hint;
    Engine::Ref<HintElementCollectionArrow> _arrow;
    HintPulse _pulse;
    bool _isShowing = false;
};
