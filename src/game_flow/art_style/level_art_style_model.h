// Persists the art style rotation: the current style index and the level number that last picked a style.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::LevelSystem::ArtStyle {

class LevelArtStyleModel final : public Engine::Behaviour {
public:
    static constexpr const char* ArtStyleSpecificKey = "ArtStyleIndex";
    static constexpr const char* PreviousStyleGeneratingSpecificKey = "PreviousStyleGeneratingLevelNumber";

    /// Both savers write and flush the store.
    void SaveArtStyle(int index);
    /// -1 while no style has been picked.
    int LoadArtStyleIndex() const;
    void SavePreviousStyleGenerating(int levelNumber);
    /// -1 while no level has picked a style.
    int LoadPreviousStyleGeneratingLevelNumber() const;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::LevelSystem::ArtStyle
