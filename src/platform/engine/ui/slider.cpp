// Sliders.
#include "platform/engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/rect_transform.h"

namespace Engine {

// Holds a number within a range and lets the pointer move it. A press or drag becomes a fraction
// of the rectangle's width, then a value between the two ends, and goes through `Set`, which
// stores it and raises `onValueChanged` only if it differs from the current one. Changing an end
// or the whole-number rule sends the current value through `Set` again, so that may raise the
// event too.
const Reflect::Registrar Slider::_registration = Reflect::Class<Slider>("Engine::Slider")
                                                     .Base<Selectable>()
                                                     .Base<IPointerDownHandler>()
                                                     .Base<IDragHandler>()
                                                     .Field("_minValue", &Slider::_minValue)
                                                     .Field("_maxValue", &Slider::_maxValue)
                                                     .Field("_wholeNumbers", &Slider::_wholeNumbers)
                                                     .Field("_value", &Slider::_value);

float Slider::Clamped(float value) const {
    // The ends may be given in reverse, but `std::clamp` needs them ordered: with a minimum of 10
    // and a maximum of 0, 12 becomes 10.
    float lo = std::min(_minValue, _maxValue);
    float hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    value = Clamped(value);
    if (value == _value)
        return;
    // Stored before the event is raised, so a listener that reads the slider sees the new value,
    // and one that sets the same value again stops at the check above.
    _value = value;
    if (notify)
        onValueChanged.Invoke(_value);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::GetNormalizedValue() const {
    // With equal ends the span is zero and no fraction exists, so 0 stands in.
    return _minValue == _maxValue ? 0.0f : Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Mathf::Lerp(_minValue, _maxValue, normalized));
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    if (!IsInteractable())
        return;
    auto* rt = Reflect::Cast<RectTransform>(GetTransform());
    if (!rt)
        return;
    Rect r = rt->ScreenRect();
    // With the left edge at 100 and a width of 200, a pointer at 150 gives 0.25; on a range of 0
    // to 10 that is 2.5, or 3 in whole numbers.
    if (r.width > 0.0f)
        SetNormalizedValue((screenPoint.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    SetFromPointer(eventData.position);
}
void Slider::OnDrag(const PointerEventData& eventData) {
    SetFromPointer(eventData.position);
}

} // namespace Engine
