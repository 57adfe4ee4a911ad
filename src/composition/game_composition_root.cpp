// The game scene's empty container.
#include "composition/game_composition_root.h"

namespace DI {

// Registers the game scene's container type with reflection and leaves its composition empty, so
// it adds no registrations.
const Reflect::Registrar GameCompositionRoot::_registration =
    Reflect::Class<GameCompositionRoot>("DI::GameCompositionRoot")
        .Base<Corvane::DIFramework::Containers::DependencyContainerBase>();

void GameCompositionRoot::ComposeDependencies(Corvane::DIFramework::ICanRegisterContainerBuilder&) {}

} // namespace DI
