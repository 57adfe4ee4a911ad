// A screen-space overlay canvas: the root of a UI hierarchy, drawn above the 3D view in sort order.
#pragma once

#include <vector>

#include "platform/engine/ui/ui_behaviour.h"

namespace Engine {

class Canvas : public UIBehaviour {
public:
    Canvas();
    ~Canvas() override;

    /// Higher orders draw above (and take the pointer before) lower ones.
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Screen pixels per canvas unit; a `CanvasScaler` on the same object decides it while enabled.
    float ScaleFactor() const;
    void SetScaleFactor(float factor);

    /// Enabled top-most canvases, ordered from the bottom of the drawing to the top (sort order, then the
    /// order they were enabled in). The list is reused: copy it before enabling or disabling canvases.
    static const std::vector<Canvas*>& RootCanvasesInDrawingOrder();
    /// Brings every UI object's local position in step with its layout (see `RectTransform`). The engine
    /// runs it once a frame, after `LateUpdate`; it visits nothing when nothing the layout depends on changed
    /// (look-ups such as pointer events lay out what they read on their own).
    static void UpdateLayouts();

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    static const Reflect::Registrar _registration;

    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
};

} // namespace Engine
