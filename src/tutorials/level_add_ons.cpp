// The level add-ons.
#include "tutorials/level_add_ons.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/engine/resources/scene_event.h"
#include "platform/reflect/type.h"

namespace Core::LevelSystem {
namespace {

// Adds configured objects to a level and wires the level's events to them. Awake subscribes
// AddToLevel to the prestart state; when that runs, it creates each add-on that applies and passes
// its listeners to Listen. Listen finds components, events and methods by name through reflection,
// so a wrong name shows up at run time as a logged warning, and only that listener is dropped.
// Construct has to come before Awake, which does nothing without a state holder.
const Reflect::Registrar listener = Reflect::Class<LevelAddOns::Listener>("Core::LevelSystem::LevelAddOns::Listener")
                                        .Field("source", &LevelAddOns::Listener::source)
                                        .Field("sourceType", &LevelAddOns::Listener::sourceType)
                                        .Field("event", &LevelAddOns::Listener::event)
                                        .Field("targetType", &LevelAddOns::Listener::targetType)
                                        .Field("method", &LevelAddOns::Listener::method);
const Reflect::Registrar addOn = Reflect::Class<LevelAddOns::AddOn>("Core::LevelSystem::LevelAddOns::AddOn")
                                     .Field("template", &LevelAddOns::AddOn::objectTemplate)
                                     .Field("under", &LevelAddOns::AddOn::under)
                                     .Field("tutorialOnly", &LevelAddOns::AddOn::tutorialOnly)
                                     .Field("listeners", &LevelAddOns::AddOn::listeners);

// One flag for the whole program, not one per component: it outlives any single LevelAddOns and
// keeps its value until set again.
bool tutorialsSkipped = false;

} // namespace

void LevelAddOns::SetTutorialsSkipped(bool skipped) {
    tutorialsSkipped = skipped;
}

bool LevelAddOns::TutorialsSkipped() {
    return tutorialsSkipped;
}

const Reflect::Registrar LevelAddOns::_registration = Reflect::Class<LevelAddOns>("Core::LevelSystem::LevelAddOns")
                                                          .Base<Engine::Behaviour>()
                                                          .Field("_addOns", &LevelAddOns::_addOns)
                                                          .Method("Construct", &LevelAddOns::Construct);

void LevelAddOns::Construct(Game::GameStateBehavior* gameStateBehavior,
                            Definition::Receiver::LevelDeterminant* levelDeterminant,
                            Definition::Receiver::LevelsAggregator* levelsAggregator) {
    _gameStateBehavior = gameStateBehavior;
    _levelDeterminant = levelDeterminant;
    _levelsAggregator = levelsAggregator;
}

void LevelAddOns::Awake() {
    if (!_gameStateBehavior)
        return;
    // The subscription goes to whichever state is current, so prestart has to be selected first.
    _gameStateBehavior->SwitchState<Game::PrestartGameState>();
    _gameStateBehavior->SubscribeActionToCurrentState(Game::Action::Bind(this, &LevelAddOns::AddToLevel));
}

// Levels with an index below the first non-tutorial one count as tutorials. If the iterator or the
// aggregator is missing the answer is no, which leaves out the add-ons marked tutorialOnly.
bool LevelAddOns::IsTutorialLevel() const {
    const Definition::Receiver::LevelsIterator* iterator = _levelDeterminant ? _levelDeterminant->Iterator() : nullptr;
    return iterator && _levelsAggregator && iterator->LevelIndex() < _levelsAggregator->FirstNonTutorialLevelIndex();
}

// Reads the level when the action runs, not in Awake, and does nothing if there is none.
void LevelAddOns::AddToLevel() {
    Definition::LevelInfo* level = _levelDeterminant ? _levelDeterminant->LevelInformation() : nullptr;
    if (!level)
        return;
    Engine::SceneObject* root = level->GetSceneObject();
    // Skipping tutorials makes a tutorial level count as an ordinary one here, so its tutorialOnly
    // add-ons are not created while the others still are.
    const bool tutorialLevel = IsTutorialLevel() && !tutorialsSkipped;
    for (const AddOn& addOn : _addOns) {
        if (!addOn.objectTemplate || (addOn.tutorialOnly && !tutorialLevel))
            continue;
        // The level's root is the default parent: it serves when "under" is empty and also when
        // the named object is not found, so a wrong name misplaces an add-on but does not drop it.
        Engine::SceneObject* parent = root;
        if (!addOn.under.empty()) {
            Engine::Transform* found = root->GetTransform()->Find(addOn.under);
            if (!found) {
                Engine::Debug::LogWarning("LevelAddOns: the level has no object '" + addOn.under + "'; " +
                                              addOn.objectTemplate->File() + " goes under its root",
                                          this);
            } else {
                parent = found->GetSceneObject();
            }
        }
        Engine::SceneObject* instance = Engine::Instantiate(addOn.objectTemplate.Get(), parent);
        if (!instance)
            continue;
        // Wired only after the instance exists, since the targets are components inside it.
        // Sources are looked up from the level's root, even if the add-on hangs deeper.
        for (const Listener& listener : addOn.listeners)
            Listen(listener, root, instance);
    }
}

// Connects one event of a level component to one method of an add-on component. Each name is
// resolved and checked in turn, and the first failure logs its reason and returns, so the event is
// touched only when both ends are known to exist.
void LevelAddOns::Listen(const Listener& listener, Engine::SceneObject* level, Engine::SceneObject* addOn) {
    auto refuse = [&](const std::string& why) {
        Engine::Debug::LogWarning("LevelAddOns: " + listener.sourceType + "." + listener.event + " -> " +
                                      listener.targetType + "." + listener.method + " is left out: " + why,
                                  this);
    };
    // An empty source means the level's root itself.
    Engine::Transform* sourceObject =
        listener.source.empty() ? level->GetTransform() : level->GetTransform()->Find(listener.source);
    const Reflect::Type* sourceType = Reflect::Type::FindByName(listener.sourceType);
    const Reflect::Type* targetType = Reflect::Type::FindByName(listener.targetType);
    // An unknown type name ends up here as a null source, so it is reported with the same message
    // as a missing object or component.
    Engine::Component* source =
        sourceObject && sourceType ? sourceObject->GetSceneObject()->GetComponent(*sourceType) : nullptr;
    if (!source)
        return refuse("the level has no such component at '" + listener.source + "'");
    const Reflect::Field* field = sourceType->FindField(listener.event);
    // The exact type check is what makes the static_cast further down valid; a field of another
    // type would be read as an event.
    if (!field || field->shape->type != &Reflect::TypeOf<Engine::SceneEvent>())
        return refuse("no such scene-bound event");
    Engine::Component* target = targetType ? addOn->GetComponentInChildren(*targetType, true) : nullptr;
    // The method is checked before the call is added, so a misspelt name is reported now and not
    // left for the moment the event fires.
    if (!target || !Engine::SceneEvent::FindCallable(*targetType, listener.method))
        return refuse("the add-on has no such component or method");
    // The field may be declared in a base class of the source's type, so the pointer is first cast
    // to the declaring class, and the field's address is taken from there.
    auto* event = static_cast<Engine::SceneEvent*>(field->address(field->declaringType->CastRaw(source)));
    event->AddCall(target, listener.method);
}

} // namespace Core::LevelSystem
