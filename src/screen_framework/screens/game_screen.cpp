// Opening, closing and the per-frame step of screens, and the collection of their listeners.
#include "screen_framework/screens/game_screen.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"

namespace Corvane::UI::Screens {

const Reflect::Registrar GameScreen::_registration =
    Reflect::Class<GameScreen>("Corvane::UI::Screens::GameScreen")
        .Base<Engine::Behaviour>()
        .Base<IScreenListener>()
        .Base<IGameScreen>()
        .OnePerObject()
        .Field("_closeOnStart", &GameScreen::_closeOnStart)
        .Field("_blockRaycastsWhenClosed", &GameScreen::_blockRaycastsWhenClosed);

namespace {
const Reflect::Registrar listenerRegistration =
    Reflect::Class<IScreenListener>("Corvane::UI::Screens::IScreenListener");
const Reflect::Registrar screenRegistration = Reflect::Class<IGameScreen>("Corvane::UI::Screens::IGameScreen");
} // namespace

void GameScreen::Awake() {
    if (_closeOnStart) {
        if (!IsOpened())
            CloseImmediately();
    } else {
        _isOpened = GetSceneObject()->ActiveSelf();
    }
}

void GameScreen::Open() {
    if (_isOpened == true)
        return;
    Engine::SceneObject* obj = GetSceneObject();
    // A first activation wakes the screen, which may close it at once and deactivate the object again.
    obj->SetActive(true);
    _isOpened = true;
    if (!obj->ActiveSelf())
        obj->SetActive(true);
    RaycastBlocker().SetActive(false);
    GetTransform()->SetAsLastSibling();
    for (IScreenListener* listener : Listeners())
        listener->OnOpened(this);
    _opened.Invoke(this, EventArgs::Empty);
}

void GameScreen::Close() {
    if (_isOpened == false)
        return;
    _isOpened = false;
    RaycastBlocker().SetActive(true);
    GetTransform()->SetAsFirstSibling();
    for (IScreenListener* listener : Listeners())
        listener->OnClosed(this);
    _closed.Invoke(this, EventArgs::Empty);
}

void GameScreen::CloseImmediately() {
    Close();
    GetSceneObject()->SetActive(false);
    for (IScreenListener* listener : Listeners())
        listener->OnClosedImmediately(this);
    _closedImmediately.Invoke(this, EventArgs::Empty);
}

void GameScreen::Update() {
    const float deltaTime = Engine::Time::UnscaledDeltaTime();
    bool awaited = false;
    for (IScreenListener* listener : Listeners()) {
        listener->OnUpdate(this, deltaTime);
        awaited = listener->ShouldBeAwaited() || awaited;
    }
    if (!IsOpened() && !awaited)
        GetSceneObject()->SetActive(false);
}

bool GameScreen::ShouldBeAwaited() {
    return GetSceneObject()->ActiveSelf();
}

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

const std::vector<IScreenListener*>& GameScreen::Listeners() {
    if (!_listenersCollected) {
        _listenersCollected = true;
        CollectListeners(GetSceneObject());
    }
    // Listeners destroyed since they were collected drop out.
    for (std::size_t i = _listeners.size(); i-- > 0;) {
        if (_listenerObjects[i].Get() == nullptr) {
            _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(i));
            _listenerObjects.erase(_listenerObjects.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return _listeners;
}

void GameScreen::CollectListeners(Engine::SceneObject* obj) {
    if (obj != GetSceneObject()) {
        if (GameScreen* nested = obj->GetComponent<GameScreen>()) {
            _listeners.push_back(nested);
            _listenerObjects.emplace_back(nested);
            return;
        }
    }
    for (Engine::Component* component : obj->Components()) {
        if (component == this)
            continue;
        if (auto* listener = dynamic_cast<IScreenListener*>(component)) {
            _listeners.push_back(listener);
            _listenerObjects.emplace_back(component);
        }
    }
    for (Engine::Transform* child : obj->GetTransform()->Children())
        CollectListeners(child->GetSceneObject());
}

} // namespace Corvane::UI::Screens
