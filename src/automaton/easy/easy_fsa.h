// EasyFsa: the automaton component of the easy family; it can run itself when the scene starts.
#pragma once

#include "automaton/components/fsa_component.h"
#include "automaton/easy/easy_state_base.h"
#include "automaton/easy/easy_trigger.h"

namespace Corvane::FSA::Components::Easy {

class EasyFsa : public FsaComponent<EasyTrigger*, EasyStateBase> {
public:
    EasyFsa() = default;

    /// With run-on-start set: runs, or logs an error when no initial state is set.
    void Start() override;

private:
    static const Reflect::Registrar _registration;

    bool _runOnStart = true;
};

} // namespace Corvane::FSA::Components::Easy
