// The treasure keys as the end-of-level screens see them: whether the treasure can be opened, and the level's key.
#pragma once

namespace Core::Progression {

/// Found in the scene by the level complete and lose screens; a scene without one has no treasure.
class ITreasureKeys {
public:
    virtual ~ITreasureKeys() = default;
    /// Enough keys are stored to open the treasure.
    virtual bool OpenTreasure() const = 0;
    /// A key was picked up in the level being played.
    virtual bool HasKeyInThisLevel() const = 0;
    /// Gives one stored key back (not below 0).
    virtual void SpendKey() = 0;
};

} // namespace Core::Progression
