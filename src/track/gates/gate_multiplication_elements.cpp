// The multiplier gate.
#include "track/gates/gate_multiplication_elements.h"

#include "platform/text/format.h"

namespace Core::TrackObjects {

// Holds a gate's serialized multiplier and writes it on the gate's label once, at start, so a
// later change of the number would not reach the text. The label is optional: without it the
// getter still gives the number.
const Reflect::Registrar GateMultiplicationElements::_registration =
    Reflect::Class<GateMultiplicationElements>("Core::TrackObjects::GateMultiplicationElements")
        .Base<Engine::Behaviour>()
        .Field("_numberMultiplication", &GateMultiplicationElements::_numberMultiplication)
        .Field("_textNumberMultiplication", &GateMultiplicationElements::_textNumberMultiplication);

void GateMultiplicationElements::Start() {
    if (_textNumberMultiplication)
        _textNumberMultiplication->SetText(
            Text::Formatter::Format("{0}", {static_cast<std::int64_t>(_numberMultiplication)}));
}

} // namespace Core::TrackObjects
