// Running a list of systems on an entity: each one that should run, in list order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "entities/errors.h"
#include "entities/i_system.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/object.h"

namespace Corvane::Entities {

/// A list may hold plain pointers or engine references (a destroyed system reads as missing).
class SystemsExtensions {
public:
    /// Throws ArgumentNullError ("systems", "entity"); a missing system is skipped with a warning.
    template <class E>
    static void ExecuteAllThatShould(const std::vector<E>* systems, IEntity* entity, float deltaTime) {
        Check(systems, entity);
        for (std::size_t i = 0; i < systems->size(); ++i) {
            IExecuteSystem* system = Raw((*systems)[i]);
            if (!system) {
                Engine::Debug::LogWarning("An execute system at " + std::to_string(i) + " is null. Skipping.");
                continue;
            }
            if (system->ShouldBeExecuted(entity))
                Execute(*system, entity, deltaTime);
        }
    }

    /// Init systems; throws and warns as the execute form does.
    template <class E>
    static void ExecuteAllThatShould(const std::vector<E>* systems, IEntity* entity) {
        Check(systems, entity);
        for (std::size_t i = 0; i < systems->size(); ++i) {
            IInitSystem* system = Raw((*systems)[i]);
            if (!system) {
                Engine::Debug::LogWarning("An init system at " + std::to_string(i) + " is null. Skipping.");
                continue;
            }
            if (system->ShouldBeExecuted(entity))
                system->Init(entity);
        }
    }

private:
    template <class T>
    static T* Raw(T* system) {
        return system;
    }
    template <class T>
    static T* Raw(const Engine::Ref<T>& system) {
        return system.Get();
    }
    template <class E>
    static void Check(const std::vector<E>* systems, IEntity* entity) {
        if (!systems)
            throw ArgumentNullError("systems");
        if (!entity)
            throw ArgumentNullError("entity");
    }
    /// Throws ArgumentError for a system that is neither an update, a fixed-update nor a late-update system.
    static void Execute(IExecuteSystem& system, IEntity* entity, float deltaTime);
};

} // namespace Corvane::Entities
