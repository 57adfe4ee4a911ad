// The elements screen: every element of the unlocking list, unlocked, being unlocked or locked.
#pragma once

#include <optional>
#include <vector>

#include "game_flow/levels/level_determinant.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/ui/text.h"
#include "progression/elements_unlocking/elements_screen_model.h"
#include "progression/elements_unlocking/elements_screen_view_cell.h"
#include "progression/flow/model_handle.h"

namespace Core::ElementsUnlocking {

class ElementsScreenView final : public Engine::Behaviour {
public:
    void Construct(LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant, ElementsScreenModel* model);

    /// Creates the cells.
    void Awake() override;
    void OnEnable() override;

    void RefreshAll();
    /// The progress of element `index` when it is the one being unlocked (its predecessor is unlocked, it is not).
    std::optional<float> IsUnlocking(int index) const;

    const std::vector<Engine::Ref<ElementsScreenViewCell>>& Cells() const { return _cells; }

private:
    static const Reflect::Registrar _registration;

    bool IsUnlocked(int index) const;

    Engine::Ref<Engine::ObjectTemplate> _cellTemplate;
    Engine::Ref<Engine::Transform> _cellsRoot;
    Engine::Ref<Engine::Text> _playToUnlockText;
    std::vector<Engine::Ref<ElementsScreenViewCell>> _cells;
    Engine::Ref<LevelSystem::Definition::Receiver::LevelDeterminant> _levelDeterminant;
    ModelHandle<ElementsScreenModel> _model;
    bool _cellsCreated = false;
};

} // namespace Core::ElementsUnlocking
