// The widget that shows the level number on the start and play screens.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/ui/text.h"

namespace Core::UI {

class ContextLevelNumberShower : public Engine::Behaviour {
public:
    static constexpr const char* LevelFormat = "关卡 {0}";

    void Initialize(int levelNumber);

protected:
    ContextLevelNumberShower() = default;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Text> _numberShower;
};

} // namespace Core::UI
