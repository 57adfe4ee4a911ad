// A save component for a level number and an element progress; the level flow keeps its position elsewhere.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Saves {

class ILevelManagerSaver {
public:
    virtual ~ILevelManagerSaver() = default;
    virtual int Level() const = 0;
    virtual void SetLevel(int value) = 0;
    virtual float Progress() const = 0;
    virtual void SetProgress(float value) = 0;
};

/// Every setter writes and flushes the store.
class LevelManagerSaver final : public Engine::Behaviour, public ILevelManagerSaver {
public:
    static constexpr const char* LevelKey = "Last Level";
    static constexpr const char* ProgressKey = "New Element Progress";

    int Level() const override;
    void SetLevel(int value) override;
    float Progress() const override;
    void SetProgress(float value) override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Saves
