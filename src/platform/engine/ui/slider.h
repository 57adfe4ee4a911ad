// A horizontal slider: a value between a minimum and a maximum, set from code or by pressing and dragging.
#pragma once

#include "platform/engine/core/event.h"
#include "platform/engine/ui/pointer_handlers.h"
#include "platform/engine/ui/selectable.h"

namespace Engine {

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    /// Raised with the new value whenever it changes.
    Event<float> onValueChanged;

    float GetValue() const { return _value; }
    /// Clamped to [min, max] (rounded when whole numbers are set).
    void SetValue(float value);
    /// Sets the value without raising `onValueChanged`.
    void SetValueWithoutNotify(float value);
    float GetMinValue() const { return _minValue; }
    void SetMinValue(float value);
    float GetMaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool GetWholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    /// The value as a fraction from min (0) to max (1); 0 when min equals max.
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    static const Reflect::Registrar _registration;

    float Clamped(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(Vector2 screenPoint);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
};

} // namespace Engine
