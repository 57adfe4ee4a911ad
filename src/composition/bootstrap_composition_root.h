// The bootstrap scene's global container: the unlocking sequences and the models the game scene shares.
#pragma once

#include "di/containers/dependency_container_base.h"
#include "progression/elements_unlocking/elements_unlocking_sequence.h"
#include "progression/skins/skins_unlocking_sequence.h"

namespace DI {

class BootstrapCompositionRoot final : public Corvane::DIFramework::Containers::DependencyContainerBase {
protected:
    /// Each sequence, and the model built on it, only where the scene sets the sequence.
    void ComposeDependencies(Corvane::DIFramework::ICanRegisterContainerBuilder& builder) override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Core::ElementsUnlocking::ElementsUnlockingSequence> _elementsUnlockingSequence;
    Engine::Ref<Core::Skins::SkinsUnlockingSequence> _skinsUnlockingSequence;
};

} // namespace DI
