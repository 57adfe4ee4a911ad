// The element icons widget.
#include "screens/level_info/context_level_default_elements_shower.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"

namespace Core::UI {

// Builds a row of element icons by copying a template image once per sprite. ShowDefaultElements
// collects the sprites of a level and passes them one at a time to CreateDefaultElement, which
// adds a copy and lays out the whole row again. The created icons are remembered in _icons and not
// removed here, so further calls extend the same row.
const Reflect::Registrar ContextLevelDefaultElementsShower::_registration =
    Reflect::Class<ContextLevelDefaultElementsShower>("Core::UI::ContextLevelDefaultElementsShower")
        .Base<Engine::Behaviour>()
        .Field("_uiDefaultElementInstance", &ContextLevelDefaultElementsShower::_uiDefaultElementInstance)
        .Field("_iconSpacing", &ContextLevelDefaultElementsShower::_iconSpacing);

void ContextLevelDefaultElementsShower::CreateDefaultElement(Engine::Sprite* sprite) {
    if (!_uiDefaultElementInstance)
        return;
    // The sprite goes onto the template before copying, so the copy is created with it.
    _uiDefaultElementInstance->SetSprite(sprite);
    Engine::SceneObject* icon =
        Engine::Instantiate(_uiDefaultElementInstance->GetSceneObject(), GetSceneObject(), true);
    icon->GetTransform()->SetLocalScale(Engine::Vector3::One());
    icon->SetActive(true);
    _icons.emplace_back(icon->GetTransform());

    const Engine::Vector3 centre = _uiDefaultElementInstance->GetTransform()->LocalPosition();
    // Half the row's width to the left of the centre. With spacing 150, three icons start at -150
    // and stand at -150, 0 and 150; two stand at -75 and 75. The new icon is already in the list,
    // so size() - 1 cannot wrap below zero.
    const float first = -0.5f * _iconSpacing * static_cast<float>(_icons.size() - 1);
    // Every icon is placed again, since each addition shifts the start of the row. An icon that no
    // longer exists is skipped but keeps its slot.
    for (std::size_t i = 0; i < _icons.size(); ++i)
        if (Engine::Transform* placed = _icons[i].Get())
            placed->SetLocalPosition({centre.x + first + _iconSpacing * static_cast<float>(i), centre.y, centre.z});
}

std::vector<Engine::Sprite*>
ContextLevelDefaultElementsShower::DefaultElementSprites(const LevelSystem::Definition::LevelInfo& level) {
    std::vector<Engine::Sprite*> sprites;
    // Empty entries in the level's list are dropped, so they leave no gap in the row.
    for (const auto& element : level.DefaultElements())
        if (element)
            sprites.push_back(element->GetSprite());
    return sprites;
}

void ContextLevelDefaultElementsShower::ShowDefaultElements(const LevelSystem::Definition::LevelInfo* level) {
    if (!level)
        return;
    for (Engine::Sprite* sprite : DefaultElementSprites(*level))
        CreateDefaultElement(sprite);
}

} // namespace Core::UI
