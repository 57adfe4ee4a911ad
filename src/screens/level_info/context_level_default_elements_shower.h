// The widget that shows the icons of the level's starting elements on the start and play screens.
#pragma once

#include <vector>

#include "game_flow/levels/level_info.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/sprite.h"

namespace Core::UI {

class ContextLevelDefaultElementsShower : public Engine::Behaviour {
public:
    /// Adds one icon, a copy of the template image's object under this widget's object, drawn with `sprite`.
    /// The template keeps the last sprite given. The icons form a row centred on the template's place.
    void CreateDefaultElement(Engine::Sprite* sprite);
    /// One icon per default element of `level`, in the level's order; none for a null level.
    void ShowDefaultElements(const LevelSystem::Definition::LevelInfo* level);

protected:
    ContextLevelDefaultElementsShower() = default;

private:
    static const Reflect::Registrar _registration;

    /// The icons of the level's default elements, in the level's order.
    static std::vector<Engine::Sprite*> DefaultElementSprites(const LevelSystem::Definition::LevelInfo& level);

    /// Normally an inactive child; its copies are activated.
    Engine::Ref<Engine::Image> _uiDefaultElementInstance;
    /// Canvas units between the centres of two neighbouring icons.
    float _iconSpacing = 150.0f;
    std::vector<Engine::Ref<Engine::Transform>> _icons;
};

} // namespace Core::UI
