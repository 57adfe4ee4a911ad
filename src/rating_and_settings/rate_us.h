// The rate-us window offered between levels: forced on the way to level 5, offered again on any later level
// once four days have passed since the player last said no, and never again once the player agreed.
#pragma once

#include <functional>

#include "game_flow/levels/levels_iterator.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/core/scene_object.h"
#include "progress_store/data.h"
#include "screens/rating/i_rate_us.h"

class RateUs final : public Engine::Behaviour, public Core::UI::IRateUs {
public:
    using DateTime = Zeph::Data::Data::DateTime;
    static constexpr double DaysBetweenOffers = 4.0;
    static constexpr int FirstLevelOffered = 5;
    static constexpr const char* StorePageUrl = "https://play.google.com/store/apps/details?id=games.evorun";

    /// Closes the window (nobody listens to `OnWindowClosed` yet).
    void Start() override;

    /// Opens the window when the player has not rated, the next level is above 4 and either `forceShow` or four
    /// days have passed since the last decline; otherwise closes it at once. A decline stored in the future (the
    /// clock was set back) counts from now, so it cannot hold the window back for ever.
    void CheckRateUs(bool forceShow) override;
    /// "No thanks": remembers the moment and closes.
    void Nope();
    /// "Rate": remembers it for good, opens the game's store page and closes.
    void Sure();

    bool RateUsActive() const { return _rateUsWindow && _rateUsWindow->ActiveSelf(); }

    /// The clock the rules read; null puts back the system clock.
    static void SetClock(std::function<DateTime()> clock);
    static DateTime Now();

private:
    static const Reflect::Registrar _registration;

    void Open();
    void Close();

    Engine::Ref<Engine::SceneObject> _rateUsWindow;
    Engine::Ref<Core::LevelSystem::Definition::Receiver::LevelsIterator> _levelsIterator;
};
