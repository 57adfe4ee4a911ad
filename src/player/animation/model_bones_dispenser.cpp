// Registration of the model's bones.
#include "player/animation/model_bones_dispenser.h"

namespace Core::Player::Animation {

// Registers the root bone and the extra bones under their field names for reflection; the class
// only stores them and hands them out through its getters.
const Reflect::Registrar ModelBonesDispenser::_registration =
    Reflect::Class<ModelBonesDispenser>("Core::Player::Animation::ModelBonesDispenser")
        .Base<Engine::Behaviour>()
        .Field("_rootElement", &ModelBonesDispenser::_rootElement)
        .Field("_additionalElements", &ModelBonesDispenser::_additionalElements);

} // namespace Core::Player::Animation
