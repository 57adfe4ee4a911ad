// The level editor's tool that lifts the flat nodes of a track spline to the road's height.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core {

class SplineNodesChanger final : public Engine::Behaviour {
public:
    /// Every node of the spline on this object whose position and direction heights are both exactly 0 gets both
    /// set to `_updateValueY`; the other coordinates and the other nodes stay. Returns how many nodes changed.
    int ApplyChanges();

private:
    static const Reflect::Registrar _registration;

    void Apply() { ApplyChanges(); }

    float _updateValueY = 2.6f;
};

} // namespace Core
