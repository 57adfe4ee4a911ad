// The game scene's own container; it registers nothing.
#pragma once

#include "di/containers/dependency_container_base.h"

namespace DI {

class GameCompositionRoot final : public Corvane::DIFramework::Containers::DependencyContainerBase {
protected:
    void ComposeDependencies(Corvane::DIFramework::ICanRegisterContainerBuilder& builder) override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace DI
