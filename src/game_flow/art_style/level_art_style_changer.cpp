// The art style changer component.
#include "game_flow/art_style/level_art_style_changer.h"

#include <string>

#include "platform/engine/core/debug.h"
#include "platform/engine/rendering/render_settings.h"

namespace Core::LevelSystem::ArtStyle {

// Chooses an art style for a level and paints the level with it. GenerateNewStyle looks in a fixed
// table first and beyond it advances a rotation whose position is saved in the model;
// KeepCurrentStyle reapplies the saved position. Both end in ApplyStyle, which changes the level's
// renderers and the global render settings.
const Reflect::Registrar LevelArtStyleChanger::_registration =
    Reflect::Class<LevelArtStyleChanger>("Core::LevelSystem::ArtStyle::LevelArtStyleChanger")
        .Base<Engine::Behaviour>()
        .Method("Construct", &LevelArtStyleChanger::Construct)
        .Field("_artStyleChangeStep", &LevelArtStyleChanger::_artStyleChangeStep)
        .Field("_stylesPriorityOrder", &LevelArtStyleChanger::_stylesPriorityOrder);

namespace {

// Both ends are inclusive. The ranges cover levels 1 to 61 without gaps or overlaps, and
// `styleIndex` is a position in `_stylesPriorityOrder`, so reordering that list changes these
// levels too.
struct FixedRange {
    int first;
    int last;
    int styleIndex;
};

// Checked in this order: style 4's levels, then 1's, 2's, 0's and 3's.
constexpr FixedRange FixedRanges[] = {
    {1, 6, 4},   {31, 36, 4}, {61, 61, 4}, {7, 12, 1},  {37, 42, 1}, {13, 18, 2},
    {43, 48, 2}, {19, 24, 0}, {49, 54, 0}, {25, 30, 3}, {55, 60, 3},
};

} // namespace

// Level 20 falls in 19 to 24 and gives 0; level 62 matches nothing and gives -1, which hands it to
// the rotation.
int LevelArtStyleChanger::FixedStyleIndex(int levelNumber) {
    for (const FixedRange& range : FixedRanges)
        if (levelNumber >= range.first && levelNumber <= range.last)
            return range.styleIndex;
    return -1;
}

// Returns false when the level calls for no new style; nothing has been painted then.
bool LevelArtStyleChanger::GenerateNewStyle(Definition::LevelInfo* levelInfo) {
    const int levelNumber = levelInfo->LevelNumber();
    // A fixed style is not saved, so the rotation later resumes from where it stood.
    if (int fixed = FixedStyleIndex(levelNumber); fixed >= 0) {
        ApplyStyle(levelInfo, fixed);
        return true;
    }
    // A step of 0 would divide by zero in the remainder below, so anything under 1 counts as 1.
    const int step = _artStyleChangeStep > 0 ? _artStyleChangeStep : 1;
    // With a step of 3, level 64 changes style (63 % 3 is 0) and level 62 does not (61 % 3 is 1).
    if ((levelNumber - 1) % step != 0)
        return false;
    // Starting the same level again must not advance the rotation a second time.
    if (_levelArtStyleModel->LoadPreviousStyleGeneratingLevelNumber() == levelNumber)
        return false;
    // With five styles, a saved 4 becomes 5 and wraps to 0; a saved -1 also gives 0.
    int next = _levelArtStyleModel->LoadArtStyleIndex() + 1;
    if (next < 0 || next >= static_cast<int>(_stylesPriorityOrder.size()))
        next = 0;
    _levelArtStyleModel->SaveArtStyle(next);
    ApplyStyle(levelInfo, next);
    _levelArtStyleModel->SavePreviousStyleGenerating(levelNumber);
    return true;
}

void LevelArtStyleChanger::KeepCurrentStyle(Definition::LevelInfo* levelInfo) {
    int index = _levelArtStyleModel->LoadArtStyleIndex();
    // No style has been generated yet (a change step above 1 beyond the fixed levels): start the rotation.
    if (index < 0)
        index = 0;
    // The fallback index is used but not saved, so the next generated style is still the first in
    // the list.
    ApplyStyle(levelInfo, index);
}

// The index is checked before anything is touched, so a bad one leaves the level and
// `_currentStyle` as they were.
void LevelArtStyleChanger::ApplyStyle(Definition::LevelInfo* levelInfo, int index) {
    if (index < 0 || index >= static_cast<int>(_stylesPriorityOrder.size()) ||
        !_stylesPriorityOrder[static_cast<std::size_t>(index)]) {
        Engine::Debug::LogError("LevelArtStyleChanger: no art style at index " + std::to_string(index), this);
        return;
    }
    Data::LevelArtStyle* style = _stylesPriorityOrder[static_cast<std::size_t>(index)].Get();
    _currentStyle = style;
    const Definition::LevelInfo::ArtModule& art = levelInfo->ArtComponents();
    if (auto* roads = art.ArtRoadsSearcher())
        for (const auto& road : roads->Roads()) {
            if (!road)
                continue;
            // Stays null for an unlisted angle or an unassigned material.
            Engine::Material* inside = nullptr;
            switch (road->RoadDegree()) {
            case LevelEnvironment::ArtRoad::RoadAngel::Straight:
                inside = style->RoadInside();
                break;
            case LevelEnvironment::ArtRoad::RoadAngel::Degree15:
                inside = style->RoadInside15();
                break;
            case LevelEnvironment::ArtRoad::RoadAngel::Degree30:
                inside = style->RoadInside30();
                break;
            }
            // A piece of any other angle keeps its surface but still takes the border.
            if (inside && road->RoadInsideRenderer())
                road->RoadInsideRenderer()->SetSharedMaterial(inside);
            for (Engine::MeshRenderer* border : {road->LeftRoadBorderRenderer(), road->RightRoadBorderRenderer()})
                if (border)
                    border->SetSharedMaterial(style->RoadBorder());
        }
    if (auto* bridges = art.ArtBridgeSearcher())
        for (const auto& bridge : bridges->Bridges()) {
            if (!bridge)
                continue;
            // The order matters: the wall material goes to the first slot and the surface to the
            // second.
            if (auto* inside = bridge->BridgeInsideRenderer())
                inside->SetSharedMaterials({style->BridgeWall(), style->BridgeInside()});
            for (Engine::MeshRenderer* side : {bridge->DownBridgeRenderer(), bridge->UpBridgeRenderer()})
                if (side)
                    side->SetSharedMaterials({style->BridgeWall(), style->BridgeUpAndDown()});
        }
    // Sky and fog are global, not part of the level, so they hold until something sets them again.
    Engine::RenderSettings::SetSkybox(style->Skybox());
    Engine::RenderSettings::SetFogColor(style->FogColor());
    if (auto* water = art.WaterRenderer())
        water->SetSharedMaterial(style->Water());
}

} // namespace Core::LevelSystem::ArtStyle
