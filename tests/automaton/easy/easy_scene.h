// A small authored easy automaton for the tests: Idle -Go-> Running -Finish-> Done (terminal), Running -Back-> Idle.
#pragma once

#include "automaton/easy/authoring.h"
#include "automaton/easy/easy_fsa.h"
#include "automaton/easy/easy_state.h"
#include "automaton/easy/easy_trigger.h"
#include "platform/engine/core/scene_object.h"

namespace Corvane::FSA::Testing {

struct EasyScene {
    Components::Easy::EasyTrigger* go = nullptr;
    Components::Easy::EasyTrigger* finish = nullptr;
    Components::Easy::EasyTrigger* back = nullptr;
    Engine::SceneObject* root = nullptr;
    Components::Easy::EasyFsa* fsa = nullptr;
    Components::Easy::EasyState* idle = nullptr;
    Components::Easy::EasyState* running = nullptr;
    Components::Easy::EasyState* done = nullptr;
};

/// Call inside an open Engine::WakeBatch so that the fields are set before anything wakes. The states sit on
/// children of the automaton's object, the triggers are assets.
inline EasyScene AuthorEasyScene(bool runOnStart = true) {
    using namespace Components::Easy;
    EasyScene scene;
    scene.go = NewTrigger("Go");
    scene.finish = NewTrigger("Finish");
    scene.back = NewTrigger("Back");
    scene.root = Engine::SceneObject::Create("Fsa");
    auto addState = [&](const char* name) {
        return Engine::SceneObject::Create(name, scene.root)->AddComponent<EasyState>();
    };
    scene.idle = addState("Idle");
    scene.running = addState("Running");
    scene.done = addState("Done");
    AddTransition(*scene.idle, scene.go, scene.running);
    AddTransition(*scene.running, scene.finish, scene.done);
    AddTransition(*scene.running, scene.back, scene.idle);
    SetValue(*scene.done, "_isTerminal", true);
    scene.fsa = scene.root->AddComponent<EasyFsa>();
    SetReference(*scene.fsa, "_initialState", scene.idle);
    SetValue(*scene.fsa, "_runOnStart", runOnStart);
    return scene;
}

} // namespace Corvane::FSA::Testing
