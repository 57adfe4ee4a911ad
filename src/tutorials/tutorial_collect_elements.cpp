// The collect-elements tutorial.
#include "tutorials/tutorial_collect_elements.h"

#include <algorithm>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"

// Stops the run for a moment to point out the pickups, then lets it go on. StartTutorialRoutine,
// which is also registered by name, starts a routine that waits, calls Show, waits for the time
// limit or a press, and calls Hide. Show and Hide mirror each other over the animator, the motion
// controller, the pulse and the two sets of objects on the track. They work on what Start has
// collected, so Start has to run before the delay is over; the hint and arrow come from
// InitializeHint alone.
const Reflect::Registrar TutorialCollectElements::_registration =
    Reflect::Class<TutorialCollectElements>("TutorialCollectElements")
        .Base<Engine::Behaviour>()
        .Field("_playerMotionController", &TutorialCollectElements::_playerMotionController)
        .Field("_elementsTutorial", &TutorialCollectElements::_elementsTutorial)
        .Field("_delayBeforeTutorial", &TutorialCollectElements::_delayBeforeTutorial)
        .Field("_durationTutorial", &TutorialCollectElements::_durationTutorial)
        .Field("_placeOnPickups", &TutorialCollectElements::_placeOnPickups)
        .Method("InitializeHint", &TutorialCollectElements::InitializeHint)
        .Method("StartTutorialRoutine", &TutorialCollectElements::StartTutorialRoutine);

void TutorialCollectElements::Start() {
    // A controller set through the registered field is kept; the scene is searched only when there
    // is none. This has to come before PlaceOnPickups, which returns at once without a controller.
    if (!_playerMotionController)
        _playerMotionController =
            Engine::SceneManager::FindObjectOfType<Core::Player::Motion::PlayerMotionController>();
    // The list is taken once. Pickups that appear later are neither hidden by Show nor brought
    // back by Hide.
    std::vector<Core::TrackObjects::PickableElement*> pickups;
    Engine::SceneManager::FindObjectsOfType(pickups);
    _stoneElementsDefault.assign(pickups.begin(), pickups.end());
    _tRexAnimator = Engine::SceneManager::FindObjectOfType<Core::Player::Animation::TRexAnimator>();
    if (_tRexAnimator)
        _playerAnimator = _tRexAnimator->GetComponent<Engine::Animator>();
    _directionLight = Engine::SceneManager::FindObjectOfType<Engine::Light>();
    if (_placeOnPickups)
        PlaceOnPickups();
}

// Pairs the tutorial elements with the nearest pickups by index. With three elements and two
// pickups, the third element stays where it was. An empty slot still uses up its index: if slot 0
// is null, the nearest pickup gets no element over it.
void TutorialCollectElements::PlaceOnPickups() {
    if (!_playerMotionController)
        return;
    const Engine::Vector3 creature = _playerMotionController->GetTransform()->Position();
    std::vector<Core::TrackObjects::PickableElement*> elements;
    // Gates, dynamite and bullets get no tutorial element, but they stay in _stoneElementsDefault
    // and so are hidden with the rest while the lesson shows.
    for (const Engine::Ref<Core::TrackObjects::PickableElement>& pickup : _stoneElementsDefault)
        if (pickup && !pickup->IsGate() && !pickup->IsDynamite() && !pickup->IsBullet())
            elements.push_back(pickup.Get());
    // Squared lengths sort in the same order as lengths and need no square root: distances 3 and 4
    // compare as 9 and 16.
    auto distance = [&](const Core::TrackObjects::PickableElement* p) {
        return (p->GetTransform()->Position() - creature).SqrMagnitude();
    };
    std::sort(elements.begin(), elements.end(),
              [&](const auto* a, const auto* b) { return distance(a) < distance(b); });
    for (std::size_t i = 0; i < _elementsTutorial.size() && i < elements.size(); ++i)
        if (_elementsTutorial[i])
            _elementsTutorial[i]->GetTransform()->SetPosition(elements[i]->GetTransform()->Position());
}

void TutorialCollectElements::InitializeHint() {
    _hint = Engine::SceneManager::FindObjectOfType<HintElementCollection>();
    _arrow = Engine::SceneManager::FindObjectOfType<HintElementCollectionArrow>();
}

void TutorialCollectElements::StartTutorialRoutine() {
    StartRoutine(StartTutorial());
}

Engine::Transform* TutorialCollectElements::HintTransform() const {
    return _hint ? _hint->GetTransform() : nullptr;
}

Engine::Transform* TutorialCollectElements::ArrowTransform() const {
    return _arrow ? _arrow->GetTransform() : nullptr;
}

Engine::Routine TutorialCollectElements::StartTutorial() {
    // The delay counts from the call of StartTutorialRoutine, not from Start.
    co_await Engine::WaitSeconds{_delayBeforeTutorial};
    Show();
    // The press that started the level is long over; a new one ends the pause early.
    const float until = Engine::Time::GetTime() + _durationTutorial;
    // Moves on from the frame in which Show ran, so that a press in that same frame does not end
    // the pause.
    co_await Engine::NextFrame{};
    // Whichever comes first ends the pause. With the default duration, a lesson shown at second 10
    // ends at second 14, or at an earlier press.
    co_await Engine::WaitUntil{[until] { return Engine::Time::GetTime() >= until || Engine::Input::GetPointerDown(); }};
    Hide();
}

void TutorialCollectElements::Show() {
    _isShowing = true;
    Engine::Debug::Log(ShowLine, this);
    // Disabling the animator holds the creature's pose while StopForTutorial stops its motion;
    // Hide has to undo both.
    if (_playerAnimator)
        _playerAnimator->SetEnabled(false);
    _pulse.Start(HintTransform(), ArrowTransform());
    if (_playerMotionController)
        _playerMotionController->StopForTutorial();
    ShowTutorialElements(true);
}

void TutorialCollectElements::Hide() {
    _pulse.Hide(HintTransform(), ArrowTransform());
    if (_playerAnimator) {
        // The animator is enabled before it gets the trigger, so the trigger reaches one that is
        // running again.
        _playerAnimator->SetEnabled(true);
        _playerAnimator->SetTrigger("Start");
    }
    if (_playerMotionController)
        _playerMotionController->StartAfterTutorial();
    ShowTutorialElements(false);
    // Cleared last, so IsShowing stays true until the creature, the pickups and the hint are all
    // put back.
    _isShowing = false;
    Engine::Debug::Log(HideLine, this);
}

// One flag drives both sets in opposite directions, so the tutorial elements and the real pickups
// are not shown together. References that have become empty are skipped.
void TutorialCollectElements::ShowTutorialElements(bool show) {
    for (const Engine::Ref<ElementTutorial>& element : _elementsTutorial)
        if (element)
            element->GetSceneObject()->SetActive(show);
    for (const Engine::Ref<Core::TrackObjects::PickableElement>& pickup : _stoneElementsDefault)
        if (pickup)
            pickup->GetSceneObject()->SetActive(!show);
}
