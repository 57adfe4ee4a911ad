// Lays the UI children of its object out in a grid of equal cells, row by row from the top.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/math/vector2.h"

namespace Engine {

/// Children are placed by their sibling order, inactive ones skipped; each child's anchors and pivot are set to
/// the top centre of the parent and its size to the cell size. The layout is applied once per frame, late.
class GridLayoutGroup final : public Behaviour {
public:
    void LateUpdate() override;
    /// Places the children now.
    void Apply();

    void SetColumns(int columns) { _columns = columns; }

private:
    static const Reflect::Registrar _registration;

    /// Canvas units.
    Vector2 _cellSize{200.0f, 200.0f};
    Vector2 _spacing{20.0f, 20.0f};
    float _paddingTop = 0.0f;
    /// At least 1.
    int _columns = 3;
};

} // namespace Engine
