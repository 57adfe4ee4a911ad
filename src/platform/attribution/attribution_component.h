// The attribution SDK's scene component.
#pragma once

#include "platform/engine/core/component.h"

namespace AttributionSdk {

// Holds a debug logging switch, on by default, that callers read and change through accessors and
// reflection reaches by field name.
class AttributionComponent : public Engine::Component {
public:
    bool IsDebugLogging() const { return _debugLogging; }
    void SetDebugLogging(bool enabled) { _debugLogging = enabled; }

private:
    static const Reflect::Registrar _registration;

    bool _debugLogging = true;
};

} // namespace AttributionSdk
