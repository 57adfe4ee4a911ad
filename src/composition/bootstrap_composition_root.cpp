// The bootstrap's global registrations.
#include "composition/bootstrap_composition_root.h"

#include "di/i_registered_container_builder.h"
#include "progression/elements_unlocking/elements_screen_model.h"
#include "progression/skins/skins_screen_model.h"

namespace DI {

// Fills the global container in two independent blocks, one for elements and one for skins, so a
// scene may set either sequence, both or neither.
const Reflect::Registrar BootstrapCompositionRoot::_registration =
    Reflect::Class<BootstrapCompositionRoot>("DI::BootstrapCompositionRoot")
        .Base<Corvane::DIFramework::Containers::DependencyContainerBase>()
        .Field("_elementsUnlockingSequence", &BootstrapCompositionRoot::_elementsUnlockingSequence)
        .Field("_skinsUnlockingSequence", &BootstrapCompositionRoot::_skinsUnlockingSequence);

void BootstrapCompositionRoot::ComposeDependencies(Corvane::DIFramework::ICanRegisterContainerBuilder& builder) {
    if (_elementsUnlockingSequence) {
        // The sequence goes in as an existing object, the model by type alone. Both stay under one
        // check, so the model is never registered without its sequence.
        builder.Register(_elementsUnlockingSequence.Get());
        builder.Register<Core::ElementsUnlocking::ElementsScreenModel>();
    }
    if (_skinsUnlockingSequence) {
        builder.Register(_skinsUnlockingSequence.Get());
        builder.Register<Core::Skins::SkinsScreenModel>();
    }
}

} // namespace DI
