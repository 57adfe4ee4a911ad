// A multiplier gate: its pickable part counts its element this many times in one contact.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/text.h"

namespace Core::TrackObjects {

class GateMultiplicationElements final : public Engine::Behaviour {
public:
    /// Shows the number on the gate's text.
    void Start() override;

    int NumberMultiplication() const { return _numberMultiplication; }

private:
    static const Reflect::Registrar _registration;

    int _numberMultiplication = 2;
    Engine::Ref<Engine::Text> _textNumberMultiplication;
};

} // namespace Core::TrackObjects
