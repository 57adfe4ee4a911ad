// Markers of the collect-elements tutorial's hint and its arrow on the play screen; the tutorial finds them.
#pragma once

#include "platform/engine/core/behaviour.h"

class HintElementCollection final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

class HintElementCollectionArrow final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};
