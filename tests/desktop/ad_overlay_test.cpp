// The placeholder ad's buttons: skip and fail at any time, the reward only after the countdown, a click being a press
// and a release on the same button.
#include <cmath>

#include <gtest/gtest.h>

#include "desktop/ad_overlay.h"

namespace {

using Desktop::AdOverlay;

// The midpoint lies well inside the button, so a press there does not depend on how the overlay
// treats a point exactly on an edge.
Engine::Vector2 Centre(const Engine::Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

TEST(AdOverlayTest, EachButtonEndsTheAdWithItsChoiceAndTheRewardWaitsForTheCountdown) {
    struct Case {
        // A pointer to a member lets the table name a button before any layout exists; the
        // rectangle is looked up once the overlay knows its screen size.
        Engine::Rect AdOverlay::Layout::*button;
        double at; // seconds into a 3 s ad
        std::optional<AdOverlay::Choice> choice;
    };
    const Case cases[] = {
        {&AdOverlay::Layout::skip, 0.5, AdOverlay::Choice::Skip},
        {&AdOverlay::Layout::fail, 0.5, AdOverlay::Choice::Fail},
        {&AdOverlay::Layout::close, 2.5, std::nullopt},
        {&AdOverlay::Layout::close, 3.0, AdOverlay::Choice::Reward},
        {&AdOverlay::Layout::card, 3.0, std::nullopt},
    };
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1920, 1080}})
        for (const Case& c : cases) {
            // A fresh overlay for each case, because a choice ends the ad and would leave nothing
            // for the next case to press.
            AdOverlay overlay;
            overlay.SetScreen(width, height);
            // The clock starts at 10 rather than 0, so elapsed time has to be counted from the
            // moment of showing.
            overlay.Show("unit", 3.0f, 10.0);
            // The countdown rounds up: 0.5 s in, 2.5 s remain and it reads 3; at 2.5 s it reads 1,
            // and at 3.0 s it reads 0.
            EXPECT_EQ(overlay.SecondsLeft(10.0 + c.at), static_cast<int>(std::ceil(3.0 - c.at)));
            const Engine::Vector2 at = Centre(overlay.CurrentLayout().*c.button);
            overlay.OnPointer(true, at, 10.0 + c.at);
            EXPECT_FALSE(overlay.TakeChoice()) << "a press alone chooses nothing";
            overlay.OnPointer(false, at, 10.0 + c.at);
            EXPECT_EQ(overlay.TakeChoice(), c.choice) << width << "x" << height << " at " << c.at;
            EXPECT_EQ(overlay.Active(), !c.choice.has_value());
        }
}

TEST(AdOverlayTest, APressThatLeavesItsButtonChoosesNothing) {
    AdOverlay overlay;
    overlay.SetScreen(540, 960);
    // With no countdown the close button could already pay the reward, so releasing on it after
    // pressing skip must yield neither of the two choices.
    overlay.Show("unit", 0.0f, 0.0);
    overlay.OnPointer(true, Centre(overlay.CurrentLayout().skip), 1.0);
    overlay.OnPointer(false, Centre(overlay.CurrentLayout().close), 1.0);
    EXPECT_FALSE(overlay.TakeChoice());
    EXPECT_TRUE(overlay.Active());
}

TEST(AdOverlayTest, TheButtonsLieOnTheScreenAndApart) {
    for (const auto& [width, height] : {std::pair{360, 640}, std::pair{540, 960}, std::pair{1920, 1080}}) {
        const AdOverlay::Layout l = AdOverlay::LayoutFor(width, height);
        const Engine::Rect screen(0, 0, static_cast<float>(width), static_cast<float>(height));
        for (const Engine::Rect& r : {l.card, l.close, l.skip, l.fail}) {
            EXPECT_TRUE(screen.Contains(Engine::Vector2(r.x, r.y)) &&
                        screen.Contains(Engine::Vector2(r.XMax(), r.YMax())))
                << width;
        }
        // Overlapping buttons would let one press mean two choices.
        EXPECT_FALSE(l.skip.Overlaps(l.fail));
        EXPECT_FALSE(l.skip.Overlaps(l.close));
    }
}

} // namespace
