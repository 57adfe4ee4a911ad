// The rate-us window's rules on a fixed clock, the privacy screen and the vibration button.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "feedback/vibration_switch.h"
#include "game_flow/levels/level_model.h"
#include "game_flow/levels/levels_aggregator.h"
#include "game_flow/levels/levels_sequence.h"
#include "platform/ads/ad_mediation.h"
#include "platform/engine/application/application.h"
#include "platform/engine/settings/settings.h"
#include "progress_store/data.h"
#include "rating_and_settings/privacy_checker.h"
#include "rating_and_settings/rate_us.h"
#include "rating_and_settings/vibration_switch_button.h"
#include "support/engine_fixture.h"
#include "support/set_field.h"

namespace {

using namespace std::chrono_literals;
using Core::LevelSystem::Definition::Receiver::LevelsAggregator;
using Core::LevelSystem::Definition::Receiver::LevelsIterator;
using Zeph::Data::Data;

/// A fixed moment: 2026-03-01 12:00 UTC.
const RateUs::DateTime Monday = RateUs::DateTime(std::chrono::seconds(1772366400));

// Checks the rate-us window, the privacy screen and the vibration button against stored settings,
// with time and the browser replaced. The clock hook returns the member now, so a test moves time
// by assigning it, and the URL hook records addresses instead of opening them. Window builds the
// level objects the rate-us component depends on and counts its closing notifications from zero.
// Tests that loop over cases reset the runtime and call SetUp again for each one.
class SettingsUiTest : public TestSupport::EngineTest {
protected:
    // Both hooks capture this fixture, so they must be removed before it goes away.
    void SetUp() override {
        EngineTest::SetUp();
        RateUs::SetClock([this] { return now; });
        Engine::Application::SetUrlOpener([this](const std::vector<std::string>& argv) {
            // Keeps the last argument, which is the address to open; returning true reports
            // success to the caller.
            opened.push_back(argv.back());
            return true;
        });
    }
    // Clears the hooks while the fixture they point to still exists, then lets the base class
    // finish.
    void TearDown() override {
        RateUs::SetClock(nullptr);
        Engine::Application::SetUrlOpener(nullptr);
        EngineTest::TearDown();
    }

    /// The window over a sequence of ten levels, the next one being `levelNumber`.
    RateUs* Window(int levelNumber) {
        auto* sequence = Engine::Object::New<Core::Data::LevelsSequence>();
        // Ten default entries are enough: the tests need the length of the sequence, not its
        // contents.
        sequence->Levels.resize(10);
        Engine::SceneObject* levels = Engine::SceneObject::Create("Levels");
        // Kept inactive until the aggregator, model and iterator are connected and the level is
        // stored, so whatever runs on activation finds them ready.
        levels->SetActive(false);
        auto* aggregator = levels->AddComponent<LevelsAggregator>();
        aggregator->SetSequence(sequence);
        auto* model = levels->AddComponent<Core::Saves::LevelModel>();
        auto* iterator = levels->AddComponent<LevelsIterator>();
        iterator->Construct(aggregator, model);
        // Storage counts from zero: level 5 is saved as 4.
        Engine::Settings::SetInt(Core::Saves::LevelModel::SpecificKey, levelNumber - 1);
        levels->SetActive(true);

        Engine::SceneObject* holder = Engine::SceneObject::Create("Rate Us");
        // The window is a child, so hiding it leaves the object that carries RateUs active.
        windowObject = Engine::SceneObject::Create("Window", holder);
        auto* rateUs = holder->AddComponent<RateUs>();
        TestSupport::SetField(rateUs, "_rateUsWindow", Engine::Ref<Engine::SceneObject>(windowObject));
        TestSupport::SetField(rateUs, "_levelsIterator", Engine::Ref<LevelsIterator>(iterator));
        rateUs->OnWindowClosed.Subscribe([this] { ++closings; });
        // Lets the component start, then drops any closing it reported while starting, so tests
        // count from their own first call.
        Step();
        closings = 0;
        return rateUs;
    }

    RateUs::DateTime now = Monday;
    std::vector<std::string> opened;
    Engine::SceneObject* windowObject = nullptr;
    int closings = 0;
};

TEST_F(SettingsUiTest, TheWindowOpensByTheRulesOfLevelDeclineAndRating) {
    // Each row sets the stored state and the force flag. Together they show that a rating beats
    // force, that level 4 stays closed even with an old decline and force, and that the four-day
    // wait includes its limit: 3.99 days is too early, 4.0 is enough.
    const struct {
        const char* name;
        int levelNumber;
        bool rated;
        /// Days between the stored decline and now; none stored when absent.
        std::optional<double> declinedDaysAgo;
        bool force;
        bool opens;
    } cases[] = {
        {"level 5 reached for the first time, forced", 5, false, {}, true, true},
        {"a later level never declined, not forced", 8, false, {}, false, false},
        {"declined yesterday", 8, false, 1.0, false, false},
        {"declined just under four days ago", 8, false, 3.99, false, false},
        {"declined four days ago", 8, false, 4.0, false, true},
        {"declined four days ago, level 4", 4, false, 4.0, true, false},
        {"rated, even when forced", 5, true, 10.0, true, false},
        {"a decline in the future after the clock went back", 8, false, -30.0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts over so that a rating or decline saved by one row does not decide the next.
        Engine::Runtime::Reset();
        SetUp();
        if (c.rated)
            Data::SaveRated();
        // Fractional days are converted to the clock's own ticks: 3.99 days are 344736 seconds,
        // short of the 345600 in four days. The value -30 puts the decline 30 days after now.
        if (c.declinedDaysAgo)
            Data::SaveRateUsDateTime(now - std::chrono::duration_cast<RateUs::DateTime::duration>(
                                               std::chrono::duration<double, std::ratio<86400>>(*c.declinedDaysAgo)));
        RateUs* rateUs = Window(c.levelNumber);
        rateUs->CheckRateUs(c.force);
        EXPECT_EQ(rateUs->RateUsActive(), c.opens);
        // The closing event doubles as the answer "nothing to show", so a caller waiting on it is
        // released either way.
        EXPECT_EQ(closings, c.opens ? 0 : 1) << "a window that does not open says so at once";
    }
}

// Forcing opens the window on level 7 too, not just on level 5, as long as no rating or recent
// decline stands in the way.
TEST_F(SettingsUiTest, ADeclineOnLevelSevenComesBackFourDaysLaterNotTheNextDay) {
    RateUs* rateUs = Window(7);
    rateUs->CheckRateUs(true);
    ASSERT_TRUE(rateUs->RateUsActive());
    rateUs->Nope();
    EXPECT_FALSE(rateUs->RateUsActive());
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(Engine::Settings::HasKey("DateTime"));

    // The decline was stored at Monday, so this check comes 24 hours later and the next one
    // exactly at the 96-hour limit.
    now = Monday + 24h;
    rateUs->CheckRateUs(false);
    EXPECT_FALSE(rateUs->RateUsActive()) << "the next day";
    now = Monday + 96h;
    rateUs->CheckRateUs(false);
    EXPECT_TRUE(rateUs->RateUsActive()) << "four days later";
}

TEST_F(SettingsUiTest, AClockSetBackCountsTheFourDaysFromWhenItWasNoticed) {
    Data::SaveRateUsDateTime(Monday + 24h * 365); // a decline a year ahead of the clock
    RateUs* rateUs = Window(8);
    // This check has a side effect the test relies on: it replaces the future decline with the
    // current moment. Otherwise the decline would still lie 361 days ahead at the second check,
    // and the window would stay shut.
    rateUs->CheckRateUs(false);
    EXPECT_FALSE(rateUs->RateUsActive());
    now = Monday + 96h;
    rateUs->CheckRateUs(false);
    EXPECT_TRUE(rateUs->RateUsActive()) << "the stored moment was brought back to the day it was seen";
}

TEST_F(SettingsUiTest, RatingIsRememberedAndOpensTheStorePage) {
    RateUs* rateUs = Window(5);
    rateUs->CheckRateUs(true);
    rateUs->Sure();
    EXPECT_TRUE(Data::GetRated());
    EXPECT_FALSE(rateUs->RateUsActive());
    // Comparing the whole list also proves that the page was opened exactly once.
    EXPECT_EQ(opened, std::vector<std::string>{RateUs::StorePageUrl});
    // Even a forced check no longer opens the window once the rating is stored.
    rateUs->CheckRateUs(true);
    EXPECT_FALSE(rateUs->RateUsActive());
}

TEST_F(SettingsUiTest, ThePrivacyScreenStaysUntilAcceptedAndOpensItsPagesInTheBrowser) {
    for (bool acceptedBefore : {true, false}) {
        SCOPED_TRACE(acceptedBefore ? "accepted before" : "fresh install");
        Engine::Runtime::Reset();
        SetUp();
        Data::SavePrivacyAccepted(acceptedBefore);
        Engine::SceneObject* holder = Engine::SceneObject::Create("Privacy");
        Engine::SceneObject* screen = Engine::SceneObject::Create("Banner", holder);
        auto* privacy = holder->AddComponent<PrivacyChecker>();
        // Set before the first Step, in which the component decides whether the screen stays up.
        TestSupport::SetField(privacy, "_privacyScreen", Engine::Ref<Engine::SceneObject>(screen));
        Step();
        EXPECT_EQ(screen->ActiveSelf(), !acceptedBefore);
        if (acceptedBefore)
            continue;
        privacy->OpenPrivacy();
        privacy->OpenTerms();
        // The list was not filled in the accepted pass, which leaves the loop body early, so it
        // holds just these two pages, in call order.
        EXPECT_EQ(opened, (std::vector<std::string>{PrivacyChecker::PrivacyPolicyUrl, PrivacyChecker::TermsOfUseUrl}));
        for (const char* url : {PrivacyChecker::PrivacyPolicyUrl, PrivacyChecker::TermsOfUseUrl, RateUs::StorePageUrl})
            EXPECT_TRUE(Engine::Application::IsOpenableUrl(url)) << url;
        // Consent is cleared first, so the check below shows that Accept granted it.
        AdsSdk::AdMediation::SetHasUserConsent(false);
        privacy->Accept();
        EXPECT_TRUE(AdsSdk::AdMediation::HasUserConsent());
        EXPECT_TRUE(Data::GetPrivacyAccepted());
        EXPECT_FALSE(screen->ActiveSelf());
    }
}

TEST_F(SettingsUiTest, TheVibrationButtonFlipsTheSwitchAndShowsTheOffMarkWhileOff) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Vibration Button");
    // Inactive until the stroke is assigned, because activation already sets the mark: it is
    // checked below without a frame in between.
    object->SetActive(false);
    Engine::SceneObject* stroke = Engine::SceneObject::Create("Off Stroke", object);
    auto* button = object->AddComponent<Core::UI::VibrationSwitchButton>();
    TestSupport::SetField(button, "_iconBlockStick", Engine::Ref<Engine::SceneObject>(stroke));
    object->SetActive(true);
    EXPECT_FALSE(stroke->ActiveSelf()) << "vibration is on by default";
    button->SwitchVibration();
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Engine::Settings::GetInt("VibrationAllowed", -1), 0);
    EXPECT_TRUE(stroke->ActiveSelf());
    button->SwitchVibration();
    EXPECT_TRUE(Core::Feedback::VibrationSwitch::IsVibrationAllowed());
    EXPECT_FALSE(stroke->ActiveSelf());
}

} // namespace
