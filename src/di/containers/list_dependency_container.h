// A container of the components and assets listed on it in the scene.
#pragma once

#include <vector>

#include "di/containers/dependency_container_base.h"

namespace Corvane::DIFramework::Containers {

class ListDependencyContainer final : public DependencyContainerBase {
public:
    void Add(Engine::Object* object);

protected:
    /// Null or destroyed entries are logged as errors and scene objects as warnings; both are skipped.
    void ComposeDependencies(ICanRegisterContainerBuilder& builder) override;

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<Engine::Object>> _dependencies;
};

} // namespace Corvane::DIFramework::Containers
