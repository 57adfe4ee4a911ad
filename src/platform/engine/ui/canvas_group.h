// Alpha, interactability and pointer blocking for a whole UI subtree.
#pragma once

#include "platform/engine/ui/ui_behaviour.h"

namespace Engine {

class SceneObject;

class CanvasGroup : public UIBehaviour {
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool GetInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool GetBlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    /// Groups above this one stop having a say on its subtree.
    bool GetIgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    /// The combined effect of the enabled groups at and above `obj`.
    static float AlphaAt(const SceneObject* obj);
    static bool InteractableAt(const SceneObject* obj);
    static bool BlocksRaycastsAt(const SceneObject* obj);

private:
    static const Reflect::Registrar _registration;

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Engine
