// The UI text trace of the headless game.
#include "app/ui_text_trace.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/text.h"

namespace App {

// Compares the texts found in the scene with the content last recorded for each instance id, and
// logs what is new or different. A disabled text is skipped before its record is touched, so a
// change made meanwhile is logged once it is enabled.
void UiTextTrace::Check() {
    _found.clear();
    Engine::SceneManager::FindObjectsOfType(_found);
    for (Engine::Text* text : _found) {
        if (!text->GetEnabled())
            continue;
        auto [it, added] = _shown.try_emplace(text->GetInstanceID(), text->GetText());
        if (!added && it->second == text->GetText())
            continue;
        it->second = text->GetText();
        // The record is already updated, so calls that see "A", "" and "A" log "A" twice.
        if (!text->GetText().empty())
            Engine::Debug::Log("Text " + text->GetSceneObject()->Path() + ": " + text->GetText());
    }
}

} // namespace App
