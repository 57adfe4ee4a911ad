// The rate-us window.
#include "rating_and_settings/rate_us.h"

#include <chrono>

#include "platform/engine/application/application.h"
#include "platform/tween/tweens.h"

namespace {

// Decides when to offer the rating window and records the answer. CheckRateUs weighs the rated
// flag, the level and the time since the last decline; Nope restarts that wait, and Sure sets the
// flag that stops later offers, forced ones included. A refused check and both answers end in
// Close, which raises OnWindowClosed. Time is read through Now, whose replaceable clock is one
// static shared by the whole class.
std::function<RateUs::DateTime()>& Clock() {
    static std::function<RateUs::DateTime()> clock;
    return clock;
}

} // namespace

const Reflect::Registrar RateUs::_registration = Reflect::Class<RateUs>("RateUs")
                                                     .Base<Engine::Behaviour>()
                                                     .Base<Core::UI::IRateUs>()
                                                     .Field("_rateUsWindow", &RateUs::_rateUsWindow)
                                                     .Field("_levelsIterator", &RateUs::_levelsIterator)
                                                     .Method("CheckRateUs", &RateUs::CheckRateUs)
                                                     .Method("Nope", &RateUs::Nope)
                                                     .Method("Sure", &RateUs::Sure);

void RateUs::SetClock(std::function<DateTime()> clock) {
    Clock() = std::move(clock);
}

RateUs::DateTime RateUs::Now() {
    return Clock() ? Clock()() : std::chrono::system_clock::now();
}

void RateUs::Start() {
    Close();
}

void RateUs::CheckRateUs(bool forceShow) {
    using Zeph::Data::Data;
    if (!Data::GetRated() && _levelsIterator && _levelsIterator->LevelNumber() >= FirstLevelOffered) {
        const DateTime now = Now();
        DateTime declined = Data::LoadRateUsDateTime(now);
        // A decline 10 days ahead would count as -10 days and hold the offer back for 14; moved to
        // now and saved, it holds it back for 4.
        if (declined > now) {
            Data::SaveRateUsDateTime(now);
            declined = now;
        }
        // Days as a fraction: 84 hours give 3.5, too few, and 96 hours give 4.0, enough.
        const double days = std::chrono::duration<double, std::ratio<86400>>(now - declined).count();
        if (days >= DaysBetweenOffers || forceShow) {
            Open();
            return;
        }
    }
    Close();
}

void RateUs::Open() {
    if (!_rateUsWindow)
        return;
    Engine::Transform* window = _rateUsWindow->GetTransform();
    // Flat in height only: a zero depth would leave the window's buttons without an inverse for hit tests.
    window->SetLocalScale({1.0f, 0.0f, 1.0f});
    Tween::Tweens::ScaleY(window, 1.0f, 1.0f).SetEase(Tween::Ease::OutElastic);
    // Activated after the height was set to 0, so the window does not first appear at full size.
    _rateUsWindow->SetActive(true);
}

void RateUs::Close() {
    // Raised before the window is hidden, and also when it was not open, as in Start.
    OnWindowClosed.Invoke();
    if (_rateUsWindow)
        _rateUsWindow->SetActive(false);
}

void RateUs::Nope() {
    Zeph::Data::Data::SaveRateUsDateTime(Now());
    Close();
}

void RateUs::Sure() {
    Zeph::Data::Data::SaveRated();
    Engine::Application::OpenURL(StorePageUrl);
    Close();
}
