// Opening, closing and the per-frame step of screens, and the collection of their listeners.
#include "screen_framework/screens/game_screen.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"

namespace Corvane::UI::Screens {

// Keeps a screen's open state and passes each change on to the listeners below it. Opening and
// closing first switch the raycast blocker and the sibling order, then notify the listeners, then
// raise the event. A closed screen stays active until the per-frame step finds no listener to wait
// for; an immediate close skips that wait. Nested screens are listeners themselves, so a change
// travels down through them by the same calls.
const Reflect::Registrar GameScreen::_registration =
    Reflect::Class<GameScreen>("Corvane::UI::Screens::GameScreen")
        .Base<Engine::Behaviour>()
        .Base<IScreenListener>()
        .Base<IGameScreen>()
        .OnePerObject()
        .Method("Open", &GameScreen::Open)
        .Method("Close", &GameScreen::Close)
        .Method("CloseImmediately", &GameScreen::CloseImmediately)
        .Field("_closeOnStart", &GameScreen::_closeOnStart)
        .Field("_blockRaycastsWhenClosed", &GameScreen::_blockRaycastsWhenClosed);

namespace {
const Reflect::Registrar listenerRegistration =
    Reflect::Class<IScreenListener>("Corvane::UI::Screens::IScreenListener");
const Reflect::Registrar screenRegistration = Reflect::Class<IGameScreen>("Corvane::UI::Screens::IGameScreen");
} // namespace

template <class Call>
void GameScreen::ForEachListener(Call call) {
    if (!_listenersCollected) {
        _listenersCollected = true;
        CollectListeners(GetSceneObject());
    }
    // Goes empty when a listener destroys the screen, which tells the loop to stop before it reads
    // the list again.
    Engine::Ref<GameScreen> self = this;
    ++_notifying;
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        if (_listeners[i].Get())
            call(_listeners[i]);
        if (!self.Get())
            return; // a listener destroyed the screen itself
    }
    // If a listener closes the screen from within OnOpened, the inner walk runs at a count of 2
    // and leaves dead entries in place; the outer walk brings the count to 0 and erases them.
    if (--_notifying == 0)
        std::erase_if(_listeners, [](const Listener& l) { return !l.Get(); });
}

void GameScreen::Awake() {
    if (_closeOnStart) {
        // An unset state reads as closed, so waking runs a full close, with its notifications and
        // events.
        if (!IsOpened())
            CloseImmediately();
    } else {
        // The state is taken from the scene here, without notifying anyone.
        _isOpened = GetSceneObject()->ActiveSelf();
    }
}

void GameScreen::Open() {
    if (_isOpened == true)
        return;
    Engine::SceneObject* obj = GetSceneObject();
    // A first activation wakes the screen, which may close it at once and deactivate the object again.
    obj->SetActive(true);
    // Replaces the false that a close during the activation leaves behind.
    _isOpened = true;
    if (!obj->ActiveSelf())
        obj->SetActive(true);
    RaycastBlocker().SetActive(false);
    GetTransform()->SetAsLastSibling();
    ForEachListener([this](const Listener& entry) { entry.Get()->OnOpened(this); });
    _opened.Invoke(this, EventArgs::Empty);
}

void GameScreen::Close() {
    // An unset state equals neither true nor false, so a first close does its work although
    // IsOpened already reads false.
    if (_isOpened == false)
        return;
    _isOpened = false;
    // The object may stay active for a while after this, and the blocker takes the pointer in the
    // meantime.
    RaycastBlocker().SetActive(true);
    GetTransform()->SetAsFirstSibling();
    ForEachListener([this](const Listener& entry) { entry.Get()->OnClosed(this); });
    _closed.Invoke(this, EventArgs::Empty);
}

void GameScreen::CloseImmediately() {
    // Returns early on a screen already closed; the deactivation and the immediate-close
    // notifications below still follow.
    Close();
    GetSceneObject()->SetActive(false);
    ForEachListener([this](const Listener& entry) { entry.Get()->OnClosedImmediately(this); });
    _closedImmediately.Invoke(this, EventArgs::Empty);
}

void GameScreen::Update() {
    const float deltaTime = Engine::Time::UnscaledDeltaTime();
    bool awaited = false;
    Engine::Ref<GameScreen> self = this;
    // One listener answering true is enough to keep the object active. The question stands left of
    // the `||`, so it is put to a listener even after an earlier one said yes.
    ForEachListener([&](const Listener& entry) {
        entry.Get()->OnUpdate(this, deltaTime);
        // The update may have destroyed the listener, or the screen and its list.
        if (IScreenListener* listener = self ? entry.Get() : nullptr)
            awaited = listener->ShouldBeAwaited() || awaited;
    });
    if (!self)
        return;
    // The state is read after the updates, so a listener that reopens the screen during its update
    // keeps it active.
    if (!IsOpened() && !awaited)
        GetSceneObject()->SetActive(false);
}

// Lets an enclosing screen wait for this one: a nested screen that is still closing keeps its
// object active until its own listeners are done.
bool GameScreen::ShouldBeAwaited() {
    return GetSceneObject()->ActiveSelf();
}

// Empty because a nested screen drives its listeners from its own Update; forwarding the call
// would update them twice a frame.
void GameScreen::OnUpdate(GameScreen*, float) {}

void GameScreen::OnOpened(GameScreen*) {
    Open();
}

void GameScreen::OnClosed(GameScreen*) {
    Close();
}

void GameScreen::OnClosedImmediately(GameScreen*) {
    CloseImmediately();
}

Raycasts::IRaycastBlocker& GameScreen::RaycastBlocker() {
    if (!_blockRaycastsWhenClosed) {
        _nullRaycastBlocker = Raycasts::NullRaycastBlocker();
        return _nullRaycastBlocker;
    }
    // Made once; made again only if something destroyed it.
    if (!_raycastBlocker)
        _raycastBlocker.Reset(Raycasts::RaycastBlocker::CreateAt(GetTransform()));
    return *_raycastBlocker.Get();
}

void GameScreen::CollectListeners(Engine::SceneObject* obj) {
    // A nested screen is taken as a single listener and the descent ends there, since it collects
    // what lies below it by itself. The starting object is exempt, or the screen would find itself
    // and collect nothing else.
    if (obj != GetSceneObject()) {
        if (GameScreen* nested = obj->GetComponent<GameScreen>()) {
            _listeners.push_back({nested, nested});
            return;
        }
    }
    for (Engine::Component* component : obj->Components()) {
        // The screen is a listener too. In its own list, its ShouldBeAwaited would answer true
        // while the object is active, and a closed screen would never be deactivated by Update.
        if (component == this)
            continue;
        if (auto* listener = dynamic_cast<IScreenListener*>(component)) {
            _listeners.push_back({listener, component});
        }
    }
    for (Engine::Transform* child : obj->GetTransform()->Children())
        CollectListeners(child->GetSceneObject());
}

} // namespace Corvane::UI::Screens
