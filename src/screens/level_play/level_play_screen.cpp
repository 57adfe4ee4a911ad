// The level play screen.
#include "screens/level_play/level_play_screen.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "screen_framework/screens/game_screen.h"
#include "screens/level_info/show_level_information.h"
#include "track/elements/checking_corrected_elements.h"

namespace Core::UI::LevelPlay {
namespace {

/// The first active scene component whose type is, or derives from, the registered type `typeName`.
Engine::Behaviour* FindSceneComponent(std::string_view typeName) {
    // The type is resolved by its registered name, so this file needs no header for it. An
    // unregistered name gives null, the same result as a scene without such a component.
    const Reflect::Type* type = Reflect::Type::FindByName(typeName);
    if (!type)
        return nullptr;
    std::vector<Engine::Behaviour*> behaviours;
    Engine::SceneManager::FindObjectsOfType(behaviours);
    // If several components match, the order in which the scene lists them decides.
    for (Engine::Behaviour* behaviour : behaviours)
        if (type->IsAssignableFrom(behaviour->GetType()))
            return behaviour;
    return nullptr;
}

// Calls a method by its reflected name with an empty argument list, so it suits only methods
// without parameters. An unknown name throws, which StartTutorial catches.
void CallMethod(Engine::Behaviour& target, std::string_view method) {
    const Reflect::Method* found = target.GetType().FindMethod(method);
    if (!found)
        throw std::runtime_error(target.GetType().FullName() + " has no method " + std::string(method));
    found->invoke(&target, {});
}

} // namespace

// Construct and _lostUI are registered by name, so renaming either one means changing its string
// here as well.
const Reflect::Registrar LevelPlayScreen::_registration =
    Reflect::Class<LevelPlayScreen>("Core::UI::LevelPlay::LevelPlayScreen")
        .Base<Engine::Behaviour>()
        .Method("Construct", &LevelPlayScreen::Construct)
        .Field("_lostUI", &LevelPlayScreen::_lostUI);

// Must run before Awake, which looks up the Play and Finish states through the stored state
// behaviour.
void LevelPlayScreen::Construct(Core::Game::GameStateBehavior* gameStateBehavior,
                                Core::LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                                LevelDefaultElementsShower* levelDefaultElementsShower,
                                LevelNumberShower* levelNumberShower,
                                Core::Player::Evolution::EvolutionProgressBar* evolutionProgressBar) {
    _gameStateBehavior = gameStateBehavior;
    _levelDeterminant = levelDeterminant;
    _levelDefaultElementsShower = levelDefaultElementsShower;
    _levelNumberShower = levelNumberShower;
    _evolutionProgressBar = evolutionProgressBar;
}

// Ties the screen to the game flow: launching Play runs Initialize, and launching Finish runs
// CloseScreen. A state that is not found is skipped.
void LevelPlayScreen::Awake() {
    if (auto* play = Core::Game::FindState<Core::Game::PlayGameState>(_gameStateBehavior.Get()))
        play->SubscribeActionToLaunch(Core::Game::Action::Bind(this, &LevelPlayScreen::Initialize));
    if (auto* finish = Core::Game::FindState<Core::Game::FinishGameState>(_gameStateBehavior.Get()))
        finish->SubscribeActionToLaunch(Core::Game::Action::Bind(this, &LevelPlayScreen::CloseScreen));
}

// Mirrors Awake with freshly built bindings, which have to match the subscribed ones by object and
// method for the removal to work.
void LevelPlayScreen::OnDestroy() {
    if (auto* play = Core::Game::FindState<Core::Game::PlayGameState>(_gameStateBehavior.Get()))
        play->UnSubscribeActionToLaunch(Core::Game::Action::Bind(this, &LevelPlayScreen::Initialize));
    if (auto* finish = Core::Game::FindState<Core::Game::FinishGameState>(_gameStateBehavior.Get()))
        finish->UnSubscribeActionToLaunch(Core::Game::Action::Bind(this, &LevelPlayScreen::CloseScreen));
}

// Fills the widgets before the screen becomes visible, so it does not open with old contents. The
// element check comes after opening and is left out when the scene has no such component.
void LevelPlayScreen::Initialize() {
    ShowLevelInformation(_levelDeterminant.Get(), _levelNumberShower.Get(), _levelDefaultElementsShower.Get());
    OpenScreen();
    if (auto* check = Engine::SceneManager::FindObjectOfType<Core::TrackObjects::CheckingCorrectedElements>())
        check->Check();
}

// A GameScreen component on the same object takes over the opening; without one, the object is
// simply activated. CloseScreen makes the same choice, so the two stay symmetrical.
void LevelPlayScreen::OpenScreen() {
    if (auto* screen = GetComponent<Corvane::UI::Screens::GameScreen>())
        screen->Open();
    else
        GetSceneObject()->SetActive(true);
    ShowEvolutionBar(true);
    // The lose UI is prepared at the start of play, well before a loss could need it.
    if (_lostUI)
        _lostUI->InitializeObjects();
    StartTutorial();
}

// Switches the bar's whole scene object, and does nothing when no bar was supplied.
void LevelPlayScreen::ShowEvolutionBar(bool shown) {
    if (Core::Player::Evolution::EvolutionProgressBar* bar = _evolutionProgressBar.Get())
        bar->GetSceneObject()->SetActive(shown);
}

// The tutorial is optional to the opening: a missing component, a missing method or a standard
// exception from either call ends in one log line, and Initialize still goes on to its element
// check.
void LevelPlayScreen::StartTutorial() {
    try {
        Engine::Behaviour* tutorial = FindSceneComponent(TutorialTypeName);
        if (!tutorial)
            throw std::runtime_error("no collect-elements tutorial in the scene");
        // The hint is initialized before the routine starts. If this call throws, the routine is
        // not started at all.
        CallMethod(*tutorial, "InitializeHint");
        CallMethod(*tutorial, "StartTutorialRoutine");
    } catch (const std::exception&) {
        Engine::Debug::Log(TutorialFailureLine, this);
    }
}

void LevelPlayScreen::CloseScreen() {
    // The battle that follows shows its own bars where the evolution bar stands.
    ShowEvolutionBar(false);
    if (auto* screen = GetComponent<Corvane::UI::Screens::GameScreen>())
        screen->Close();
    else
        GetSceneObject()->SetActive(false);
}

} // namespace Core::UI::LevelPlay
