// A global container: collects the containers beneath it and, while enabled, is searched by global look-ups.
#pragma once

#include <vector>

#include "di/containers/i_show_icon_in_hierarchy.h"
#include "di/i_dependency_container.h"
#include "di/typed_cache.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::DIFramework {

class RootDependencyContainer final : public Engine::Behaviour,
                                      public IDependencyContainer,
                                      public Containers::IShowIconInHierarchy {
public:
    /// The enabled root containers, in the order they were enabled.
    static const std::vector<Engine::Ref<RootDependencyContainer>>& Containers();
    static int InstancesCount();
    static RootDependencyContainer* GetInstance(int index);

    bool TryResolve(const Reflect::Type* type, Reflect::Object*& dependency) override;
    bool CanBeResolvedSafe(const Reflect::Type* type) override;
    void GetAllRegisteredExternalObjects(std::vector<Reflect::Object*>* objects) override;
    void GetAllRegisteredObjectsOfType(const Reflect::Type* type, std::vector<Reflect::Object*>* objects) override;

    void SetDontDestroyOnLoad(bool value) { _dontDestroyOnLoad = value; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct SubContainer {
        Engine::Ref<Engine::Component> component;
        IDependencyContainer* container = nullptr;
    };

    static const Reflect::Registrar _registration;

    void CollectSubContainers(std::vector<SubContainer>& out);
    void EnsureInitialized();

    bool _dontDestroyOnLoad = false;
    TypedCache _cache;
    bool _initialized = false;
    /// Fixed on first use; sub-containers destroyed since are skipped.
    std::vector<SubContainer> _subContainers;
};

} // namespace Corvane::DIFramework
