// The scene's switches for optional parts of the game.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core {

class FunctionalitySwitcher final : public Engine::Behaviour {
public:
    /// Whether the skins screen and the new-skin rewards are part of this build of the scene.
    bool HasSkinsFunctionality() const { return _hasSkinsFunctionality; }

private:
    static const Reflect::Registrar _registration;

    bool _hasSkinsFunctionality = false;
};

} // namespace Core
