// Puts the worn skin's model on the creature: one instantiated model, kept as this object's child.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "progression/flow/model_handle.h"
#include "progression/skins/skins_screen_model.h"
#include "progression/skins/skins_screen_view.h"

namespace Core::Skins {

class PlayerSkinChanger final : public Engine::Behaviour {
public:
    /// The skins screen is looked up in the scene, hidden or not: it is usually hidden while the creature is made.
    void Construct(SkinsScreenModel* skinsScreenModel);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Replaces the model with the one of the worn skin. The old model leaves the hierarchy and is destroyed
    /// before the new one is made, so nothing finds two models; a worn index the list does not hold falls back
    /// to skin 0.
    void Change();

    Engine::SceneObject* CurrentSkin() const { return _currentSkin.Get(); }

private:
    static const Reflect::Registrar _registration;

    /// Authored: the model the player template carries, so that the player's own components find a model when
    /// they are injected; it is replaced when the changer starts.
    Engine::Ref<Engine::SceneObject> _currentSkin;
    Engine::Ref<SkinsScreenView> _skinsScreenView;
    ModelHandle<SkinsScreenModel> _skinsScreenModel;
    bool _subscribed = false;
};

} // namespace Core::Skins
