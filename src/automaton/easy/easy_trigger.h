// EasyTrigger: an authored asset that names one trigger of the easy automata; triggers compare by identity.
#pragma once

#include <string>

#include "platform/engine/core/object.h"
#include "platform/engine/resources/data_asset.h"

namespace Corvane::FSA::Components::Easy {

/// Automata of the easy family take `EasyTrigger*` as their trigger type: two triggers are equal only when they
/// are the same asset.
class EasyTrigger : public Engine::DataAsset {
public:
    EasyTrigger() = default;

    /// The overridden name when it is switched on, else the asset's name.
    std::string ToString() const override;
    /// The asset's instance id.
    int GetHashCode() const { return GetInstanceID(); }

private:
    static const Reflect::Registrar _registration;

    bool _overrideName = false;
    std::string _overridenName = "Trigger";
};

/// The text of a trigger in log lines; empty for none.
std::string ToString(const EasyTrigger* trigger);

} // namespace Corvane::FSA::Components::Easy
