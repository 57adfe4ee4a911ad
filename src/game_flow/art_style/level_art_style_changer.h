// Picks the art style of a loaded level (a fixed table for the first levels, then a rotation) and applies it.
#pragma once

#include <vector>

#include "game_flow/art_style/level_art_style.h"
#include "game_flow/art_style/level_art_style_model.h"
#include "game_flow/levels/level_info.h"

namespace Core::LevelSystem::ArtStyle {

class LevelArtStyleChanger final : public Engine::Behaviour {
public:
    /// The last level number whose style the fixed table gives.
    static constexpr int LastFixedLevelNumber = 61;

    void Construct(LevelArtStyleModel* levelArtStyleModel) { _levelArtStyleModel = levelArtStyleModel; }

    /// Applies the style this level should get; false when the current style is to be kept instead.
    bool GenerateNewStyle(Definition::LevelInfo* levelInfo);
    /// Applies the stored style (the first one when none is stored).
    void KeepCurrentStyle(Definition::LevelInfo* levelInfo);

    /// The style index the fixed table gives a level number; -1 beyond the table.
    static int FixedStyleIndex(int levelNumber);
    void SetStyles(const std::vector<Data::LevelArtStyle*>& styles) {
        _stylesPriorityOrder.assign(styles.begin(), styles.end());
    }
    const std::vector<Engine::Ref<Data::LevelArtStyle>>& StylesPriorityOrder() const { return _stylesPriorityOrder; }
    void SetArtStyleChangeStep(int step) { _artStyleChangeStep = step; }

    /// The style applied last; null before the first.
    Data::LevelArtStyle* CurrentStyle() const { return _currentStyle.Get(); }

private:
    static const Reflect::Registrar _registration;

    void ApplyStyle(Definition::LevelInfo* levelInfo, int index);

    int _artStyleChangeStep = 1;
    std::vector<Engine::Ref<Data::LevelArtStyle>> _stylesPriorityOrder;
    Engine::Ref<LevelArtStyleModel> _levelArtStyleModel;
    Engine::Ref<Data::LevelArtStyle> _currentStyle;
};

} // namespace Core::LevelSystem::ArtStyle
