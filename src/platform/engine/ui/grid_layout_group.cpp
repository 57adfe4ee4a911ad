// The grid layout of UI children.
#include "platform/engine/ui/grid_layout_group.h"

#include <algorithm>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/rect_transform.h"

namespace Engine {

// Arranges the active rect children in centred columns, filling each row before the next.
// LateUpdate() repeats the whole placement each frame, so added, hidden or reordered children need
// no notice, and values are written only where they differ.
const Reflect::Registrar GridLayoutGroup::_registration = Reflect::Class<GridLayoutGroup>("Engine::GridLayoutGroup")
                                                              .Base<Behaviour>()
                                                              .Field("_cellSize", &GridLayoutGroup::_cellSize)
                                                              .Field("_spacing", &GridLayoutGroup::_spacing)
                                                              .Field("_paddingTop", &GridLayoutGroup::_paddingTop)
                                                              .Field("_columns", &GridLayoutGroup::_columns);

void GridLayoutGroup::LateUpdate() {
    Apply();
}

void GridLayoutGroup::Apply() {
    // The setter and loaded data can hold 0 or less, which would break the division and remainder
    // below.
    const int columns = std::max(_columns, 1);
    const float rowWidth = columns * _cellSize.x + (columns - 1) * _spacing.x;
    int placed = 0;
    for (Transform* child : GetTransform()->Children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        // Skipped children use up no cell, so the ones after them close the gap.
        if (!rect || !child->GetSceneObject()->ActiveSelf())
            continue;
        const int column = placed % columns;
        const int row = placed / columns;
        ++placed;
        // With the default sizes a row is 640 wide: the cell centres lie at x = -220, 0 and 220,
        // and the first two rows at y = -100 and -320.
        const Vector2 position{-rowWidth * 0.5f + _cellSize.x * 0.5f + column * (_cellSize.x + _spacing.x),
                               -_paddingTop - _cellSize.y * 0.5f - row * (_cellSize.y + _spacing.y)};
        // The position is measured from the parent's top centre to the cell's middle, so it holds
        // only with these anchors and this pivot.
        if (rect->AnchorMin() != Vector2{0.5f, 1.0f})
            rect->SetAnchorMin({0.5f, 1.0f});
        if (rect->AnchorMax() != Vector2{0.5f, 1.0f})
            rect->SetAnchorMax({0.5f, 1.0f});
        if (rect->Pivot() != Vector2{0.5f, 0.5f})
            rect->SetPivot({0.5f, 0.5f});
        if (rect->SizeDelta() != _cellSize)
            rect->SetSizeDelta(_cellSize);
        if (rect->AnchoredPosition() != position)
            rect->SetAnchoredPosition(position);
    }
}

} // namespace Engine
