// Treasure: the keys held and given back, the super prize drawn for each state of the items, what each pick pays
// and the series of picks.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ads/ad_mediation.h"
#include "platform/engine/core/random.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/settings/settings.h"
#include "progress_store/data.h"
#include "progression/economy_world.h"
#include "progression/treasure/treasure_screen.h"
#include "rewarded_ads/rewarded_ads.h"
#include "track/keys/treasure_key.h"
#include "track/keys/treasure_keys_handler.h"

namespace Core::Treasure {
namespace {

using Zeph::Data::Data;
using Zeph::Data::ItemClass;
using Zeph::Data::ItemState;

// The fixture opens a scene with the keys handler and a hidden treasure screen, and the tests
// follow keys, prizes and picks through it. Saved settings and item states decide which super
// prize may be drawn, and the seeded random generator decides which one is. Opening the window
// spends the keys, then each click on a crate pays an item or coins until three picks are used up.
// A watched ad starts another series, so the tests open the window first, pick next and report the
// ad last.
class TreasureTest : public EconomyTest::EconomyWorld {
protected:
    /// The scene with the keys handler and a treasure screen of `crates` crates, hidden until opened.
    void OpenScene(int crates = 9) {
        Open(1, [&](Engine::SceneObject* root) {
            handler = Engine::SceneObject::Create("Keys", root)->AddComponent<TreasureKeysHandler>();
            Engine::SceneObject* object = Engine::SceneObject::Create("Treasure Screen", root);
            screen = object->AddComponent<TreasureScreen>();
            std::vector<Engine::Ref<TreasureCell>> cells;
            for (int i = 0; i < crates; ++i)
                cells.emplace_back(Engine::SceneObject::Create("Crate", object)->AddComponent<TreasureCell>());
            TestSupport::SetField(screen, "_treasureCells", cells);
            object->SetActive(false);
        });
    }
    /// Every index of the class but those listed stays locked.
    static void Own(ItemClass itemClass, std::vector<int> owned) {
        for (int i : owned)
            Data::SaveItemState(itemClass, i, ItemState::Unlocked);
    }
    /// The super prizes a fresh screen draws over `seeds` seeds; `firstTreasure` forgets each time that a
    /// treasure was opened (and checks that the first pick then holds the item).
    std::set<UnlockType> DrawnTypes(int seeds, bool firstTreasure = false) {
        std::set<UnlockType> drawn;
        for (int seed = 0; seed < seeds; ++seed) {
            if (firstTreasure)
                Engine::Settings::DeleteKey(TreasureScreen::FirstUnlockItemKey);
            // Seeding with the loop counter makes the draws the same on every run.
            Engine::Random::InitState(seed);
            auto* object = Engine::SceneObject::Create("Fresh Screen");
            // This screen has no crates and is never opened; only the draw is tried on it.
            auto* fresh = object->AddComponent<TreasureScreen>();
            fresh->PickSuperUnlockType();
            // The set drops repeats, so what remains is which prizes can come up and not how
            // often.
            drawn.insert(fresh->GetUnlockType());
            if (firstTreasure) {
                EXPECT_EQ(fresh->SuperCrateIndex(), 0) << "the first pick holds the item";
                EXPECT_TRUE(Engine::Settings::HasKey(TreasureScreen::FirstUnlockItemKey));
            }
            // Destroyed at once rather than at a later step, so that the screens of 200 seeds
            // don't pile up in the scene.
            Engine::Object::DestroyImmediate(object);
        }
        return drawn;
    }
    int Coins() const { return Engine::Settings::GetInt("Coins"); }
    // Searches the children on each call; crates are expected in the order they were created, so
    // index i is the crate added as number i.
    TreasureCell* Cell(int i) const {
        std::vector<TreasureCell*> cells;
        screen->GetSceneObject()->GetComponentsInChildren(cells, true);
        return cells[static_cast<std::size_t>(i)];
    }

    TreasureKeysHandler* handler = nullptr;
    TreasureScreen* screen = nullptr;
};

TEST_F(TreasureTest, KeysTakenOnTheTrackAreCountedAndOneIsGivenBackOnALoss) {
    Data::SaveTreasureKeysCount(1);
    OpenScene();
    // A reference rather than a plain pointer, because the last check asks whether the object
    // still exists after it was destroyed.
    Engine::Ref<Engine::SceneObject> key = Engine::SceneObject::Create("Key");
    key->AddComponent<TreasureKey>()->Pull();
    key->GetComponent<TreasureKey>()->Pull();
    EXPECT_EQ(handler->keysCount(), 2) << "a second touch of the same key counts nothing";
    EXPECT_TRUE(handler->hasKeyInThisLevel());
    // One saved key and one pulled make 2, this makes 3, and three keys are enough to open the
    // treasure.
    handler->AddKey();
    EXPECT_TRUE(handler->openTreasure());
    handler->SpendKey();
    EXPECT_EQ(Data::GetTreasureKeysCount(), 2) << "a loss takes one key back";
    handler->ResetKeys();
    // Spending right after a reset tries to take a key from a count of zero, which has to stay
    // zero.
    handler->SpendKey();
    EXPECT_EQ(Data::GetTreasureKeysCount(), 0) << "never below zero";
    Step();
    EXPECT_FALSE(key) << "the key leaves the track";
}

TEST_F(TreasureTest, TheSuperPrizeDrawnFollowsWhatIsStillLocked) {
    OpenScene();
    struct Case {
        const char* what;
        bool firstTreasure;
        // The indexes given as owned leave out 0, which belongs to the player from the start;
        // heads 1 to 8 and weapons 1 to 4 are therefore everything that can be won.
        std::vector<int> ownedHeads, ownedWeapons;
        std::set<UnlockType> drawn;
    } cases[] = {
        {"first treasure", true, {}, {}, {UnlockType::Weapon, UnlockType::Head}},
        {"all locked", false, {}, {}, {UnlockType::Weapon, UnlockType::Head, UnlockType::Money}},
        {"weapons owned", false, {}, {1, 2, 3, 4}, {UnlockType::Head, UnlockType::Money}},
        {"heads owned", false, {1, 2, 3, 4, 5, 6, 7, 8}, {}, {UnlockType::Weapon, UnlockType::Money}},
        {"nothing locked", false, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4}, {UnlockType::Money}},
    };
    for (const Case& c : cases) {
        Engine::Settings::DeleteAll();
        // The key's presence marks that a treasure was opened before. Without it the draw is a
        // first treasure and leaves out money.
        if (!c.firstTreasure)
            Engine::Settings::SetInt(TreasureScreen::FirstUnlockItemKey, 1);
        Own(ItemClass::Heads, c.ownedHeads);
        Own(ItemClass::Weapons, c.ownedWeapons);
        // The sets must be equal, so a prize that never comes up fails the case just as one that
        // should be impossible does.
        EXPECT_EQ(DrawnTypes(200, c.firstTreasure), c.drawn) << c.what;
    }
}

TEST_F(TreasureTest, AHeadDrawnWhenOnlyTheCoinHeadsAreLockedPaysTheSuperMoneyInstead) {
    OpenScene();
    Engine::Settings::SetInt(TreasureScreen::FirstUnlockItemKey, 1);
    // Leaves only heads 2, 4 and 6 locked, the ones sold for coins. With all weapons owned, the
    // draw is between a head and money.
    Own(ItemClass::Heads, {1, 3, 5, 7, 8});
    Own(ItemClass::Weapons, {1, 2, 3, 4});
    screen->OpenWindow();
    Step();
    // Tries seeds until the draw lands on a head, since only that draw reaches the replacement by
    // coins.
    for (int seed = 0; screen->GetUnlockType() != UnlockType::Head; ++seed) {
        ASSERT_LT(seed, 100) << "a head is drawn half the time";
        Engine::Random::InitState(seed);
        screen->PickSuperUnlockType();
    }
    const int before = Coins();
    for (int pick = 0; pick < 3; ++pick)
        screen->OnCellClicked(Cell(pick));
    // Three picks pay 3 + 1 + 1 rewards, wherever among them the super prize lies.
    EXPECT_EQ(Coins() - before, 5 * Reward) << "three rewards for the super prize, one for each other pick";
    EXPECT_EQ(Data::GetLockedItemIndexes(ItemClass::Heads), (std::vector<int>{2, 4, 6})) << "no coin head given";
    EXPECT_EQ(Engine::Settings::GetInt("HatNotification"), 0);
}

TEST_F(TreasureTest, TheFirstTreasureGivesAnItemOnTheFirstPickAndCoinsOnTheOthers) {
    Data::SaveTreasureKeysCount(4);
    OpenScene();
    screen->OpenWindow();
    Step();
    EXPECT_EQ(Data::GetTreasureKeysCount(), 0) << "holding four keys leaves none";
    const int before = Coins();
    // Four clicks with only three allowed: the first gives the item, the next two pay one reward
    // each, and the last must leave its crate closed.
    for (int pick = 0; pick < 4; ++pick)
        screen->OnCellClicked(Cell(pick));
    EXPECT_EQ(screen->NumberOfTry(), 3) << "a fourth pick is ignored";
    EXPECT_EQ(Coins() - before, 2 * Reward);
    // The first treasure may hold either a weapon or a head, so the checks below follow whichever
    // was drawn.
    const bool weapon = screen->GetUnlockType() == UnlockType::Weapon;
    const ItemClass won = weapon ? ItemClass::Weapons : ItemClass::Heads;
    // Index 0 is owned from the start, which makes 1 the first locked item in either class.
    EXPECT_EQ(Data::GetItemState(won, 1), ItemState::Active) << "the first locked item is worn";
    EXPECT_EQ(Data::GetItemState(won, 0), ItemState::Unlocked);
    EXPECT_EQ(Engine::Settings::GetInt(weapon ? "WeaponNotification" : "HatNotification"), 1);
    EXPECT_FALSE(Cell(3)->IsOpened());
}

TEST_F(TreasureTest, AnotherSeriesNeedsAWatchedAdAndCanComeTwiceAtMost) {
    AdsSdk::AdMediation::SetSdkKey("test-key");
    AdsSdk::AdMediation::InitializeSdk();
    // Gives the ad SDK time to finish its start before the scene opens.
    Run(0.3f);
    OpenScene();
    Engine::SceneObject* offer = Engine::SceneObject::Create("Offer", screen->GetSceneObject());
    Engine::SceneObject* done = Engine::SceneObject::Create("Continue", screen->GetSceneObject());
    TestSupport::SetField(screen, "_askOneMoreKey", Engine::Ref<Engine::SceneObject>(offer));
    TestSupport::SetField(screen, "_continueAddKeyButton", Engine::Ref<Engine::SceneObject>(done));
    screen->OpenWindow();
    Step();
    for (int series = 0; series < 3; ++series) {
        // Both objects are switched off before each series, so what is active afterwards was
        // turned on by this series' picks.
        offer->SetActive(false);
        done->SetActive(false);
        // An ad is requested again for every series and given 0.6 seconds to load before the picks
        // end.
        AdsSdk::AdMediation::LoadRewardedAd(SDK::Ads::RewardedAds::DefaultAdUnitId);
        Run(0.6f);
        for (int pick = 0; pick < 3; ++pick)
            screen->OnCellClicked(Cell(series * 3 + pick));
        // The first two series end with the offer of another one and the third with the continue
        // button. By then all nine crates are open, as series * 3 + pick has run from 0 to 8.
        EXPECT_EQ(offer->ActiveSelf(), series < 2) << "series " << series;
        EXPECT_EQ(done->ActiveSelf(), series == 2) << "series " << series;
        // A watched ad sets the tries back to zero; without that the next three picks would be
        // ignored like a fourth pick.
        screen->OnAddKeyRewardedShown(true);
        EXPECT_EQ(screen->NumberOfTry(), 0);
    }
    screen->OnAddKeyRewardedShown(false);
    EXPECT_FALSE(screen->GetSceneObject()->ActiveSelf()) << "a declined ad closes the screen";
}

} // namespace
} // namespace Core::Treasure
