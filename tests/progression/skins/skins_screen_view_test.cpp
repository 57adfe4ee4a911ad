// Skins: availability by level, the skins screen's cells (ads counted, coins paid, the worn skin), the badge, the
// new-skin screen after a won level and the creature's skin model.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "progress_store/data.h"
#include "progression/economy_world.h"
#include "progression/flow/i_level_complete_screen.h"
#include "progression/skins/new_skin_screen.h"
#include "progression/skins/player_skin_changer.h"
#include "progression/skins/skins_screen_notification.h"
#include "progression/skins/skins_screen_view.h"

namespace Core::Skins {
namespace {

using Zeph::Data::Data;

/// Stands in for the level complete screen: counts what the economy screens ask of it.
class LevelCompleteProbe final : public Engine::Behaviour, public ILevelCompleteScreen {
public:
    // Counts how often the new-skin screen hands the opening over; the tests expect one call when
    // there is no skin to offer and none when there is.
    void SubscribeOpeningScreen() override { ++subscribed; }
    void UnsubscribeOpeningScreen() override {}
    void OpenScreen() override { ++opened; }
    void OnLevelChange() override { ++levelChanges; }
    int subscribed = 0;
    int opened = 0;
    int levelChanges = 0;

private:
    static const Reflect::Registrar _registration;
};
// Both bases are registered, so reflection knows the probe as a behaviour and as an
// ILevelCompleteScreen.
const Reflect::Registrar LevelCompleteProbe::_registration =
    Reflect::Class<LevelCompleteProbe>("SkinsTests::LevelCompleteProbe")
        .Base<Engine::Behaviour>()
        .Base<ILevelCompleteScreen>();

/// Counts the skin models alive, to see that an old model is gone before the next is made.
class SkinProbe final : public Engine::Behaviour {
public:
    // The count is raised before the peak is taken, so a model waking while the old one still
    // lives gives a peak of 2.
    void Awake() override { peak = std::max(peak, ++alive); }
    void OnDestroy() override { --alive; }
    // Shared by all instances and kept between scenes, so a test that reads the counters has to
    // reset them first.
    static inline int alive = 0;
    static inline int peak = 0;

private:
    static const Reflect::Registrar _registration;
};
// The registered name has to match the type string in the templates of the model test, which
// create this probe by name.
const Reflect::Registrar SkinProbe::_registration =
    Reflect::Class<SkinProbe>("SkinsTests::SkinProbe").Base<Engine::Behaviour>();

class SkinsTest : public EconomyTest::EconomyWorld {
protected:
    void SetUp() override {
        EconomyWorld::SetUp();
        // The cell template is loaded from the resources in the source tree, so the root must be
        // set before a screen is opened.
        Engine::Resources::SetRoot(EVORUN_SOURCE_DIR "/resources");
    }

    /// The skins screen with the shipped cell template, open.
    void OpenScreen(int levelNumber) {
        Open(levelNumber, [this](Engine::SceneObject* root) {
            Engine::SceneObject* screen = Engine::SceneObject::Create("Skins Screen", root);
            hint = Engine::SceneObject::Create("Hint", screen)->AddComponent<Engine::Text>();
            view = screen->AddComponent<SkinsScreenView>();
            TestSupport::SetField(view, "_cellTemplate",
                                  Engine::Ref<Engine::ObjectTemplate>(Engine::Resources::Load<Engine::ObjectTemplate>(
                                      "templates/ui/skin_cell.template.json")));
            TestSupport::SetField(view, "_playToUnlockText", Engine::Ref<Engine::Text>(hint));
        });
        // One cell per skin in the sequence is what lets Cell use a skin index directly as a cell
        // index.
        ASSERT_EQ(view->Cells().size(), skins->UnlockingSkins().size());
    }
    SkinsScreenViewCell* Cell(int index) const { return view->Cells()[static_cast<std::size_t>(index)].Get(); }
    // The path follows child names in the cell template, such as "Level/Number". The result is
    // used at once, so the part has to exist.
    static Engine::SceneObject* Part(SkinsScreenViewCell* cell, const char* path) {
        return cell->GetTransform()->Find(path)->GetSceneObject();
    }
    static std::string TextOf(SkinsScreenViewCell* cell, const char* path) {
        return Part(cell, path)->GetComponent<Engine::Text>()->GetText();
    }

    SkinsScreenView* view = nullptr;
    Engine::Text* hint = nullptr;
};

TEST_F(SkinsTest, AFreshInstallOwnsAndWearsSkinZeroOnly) {
    // Each number is the level at which the skin of that index becomes available.
    SetSkins({0, 1, 2});
    OpenScreen(1);
    EXPECT_EQ(view->Model()->TakenSkinIndex(), 0);
    // This flag works as the mark of ownership: it is set here for the starting skin and, in the
    // coin test, for a skin that was bought without any ad.
    EXPECT_TRUE(Data::GetSkinAdShown(0));
    EXPECT_FALSE(Data::GetSkinAdShown(1));
    EXPECT_TRUE(Part(Cell(0), "Worn")->GetComponent<Engine::Image>()->GetEnabled()) << "skin 0 shows worn";
    EXPECT_FALSE(Part(Cell(1), "Worn")->GetComponent<Engine::Image>()->GetEnabled());
}

// At level 6 the skins for levels 1, 3 and 5 are available and the one for level 8 is not. The
// highest available index, 2, is therefore saved as seen and cell 3 shows its level instead of an
// icon.
TEST_F(SkinsTest, OpeningTheScreenMarksTheAvailableSkinsSeenAndShowsTheLevelOfTheOthers) {
    SetSkins({1, 3, 5, 8});
    OpenScreen(6);
    EXPECT_EQ(view->Model()->LastViewedUnlockedSkinIndex(), 2);
    EXPECT_TRUE(hint->GetEnabled()) << "skin 3 is not available yet";
    SkinsScreenViewCell* locked = Cell(3);
    EXPECT_TRUE(Part(locked, "Level")->ActiveSelf());
    EXPECT_EQ(TextOf(locked, "Level/Number"), "等级 8");
    EXPECT_TRUE(Part(locked, "Placeholder")->GetComponent<Engine::Image>()->GetEnabled());
    EXPECT_FALSE(Part(locked, "Icon")->GetComponent<Engine::Image>()->GetEnabled());
    EXPECT_FALSE(locked->GetComponent<Engine::Button>()->GetInteractable()) << "an unavailable skin takes no ad";
}

TEST_F(SkinsTest, AThreeAdSkinCountsEachAdAndIsWornAfterTheThird) {
    // Nine entries are needed to reach index 7, a skin that takes three ads, while skin 1 in the
    // same list takes one.
    SetSkins({0, 1, 1, 1, 1, 1, 1, 1, 1});
    OpenScreen(2);
    SkinsScreenViewCell* cell = Cell(7);
    EXPECT_TRUE(Part(cell, "Counter")->ActiveSelf());
    for (const char* shown : {"1/3", "2/3"}) {
        cell->OnClick();
        // The test reports the ad's result itself, so the count moves exactly when it says so. The
        // first two results only raise the counter: the skin is neither owned nor worn.
        cell->AdsCallback(true);
        EXPECT_EQ(TextOf(cell, "Counter/Count"), shown);
        EXPECT_FALSE(Data::GetSkinAdShown(7)) << shown;
        EXPECT_EQ(view->Model()->TakenSkinIndex(), 0) << shown;
    }
    // Reported between the second and third watched ads, so the stored count has to stay at 2 and
    // the next success has to complete the three.
    cell->AdsCallback(false);
    EXPECT_EQ(Engine::Settings::GetInt("BruteAdsThreeTimes7"), 2) << "a declined ad counts nothing";
    cell->AdsCallback(true);
    EXPECT_TRUE(Data::GetSkinAdShown(7));
    EXPECT_EQ(view->Model()->TakenSkinIndex(), 7);
    EXPECT_FALSE(Part(cell, "Counter")->ActiveSelf());

    Reload();
    // The cell is looked up again after the reload; the pointer taken before it is not used any
    // more.
    EXPECT_FALSE(Part(Cell(7), "Counter")->ActiveSelf()) << "after a reload the counter stays hidden";

    SkinsScreenViewCell* oneAd = Cell(1);
    EXPECT_EQ(TextOf(oneAd, "Counter/Count"), "0/1");
    oneAd->AdsCallback(true);
    EXPECT_EQ(view->Model()->TakenSkinIndex(), 1) << "a one-ad skin is worn after its ad";
    // Wearing skin 1 must also redraw the cell of the skin worn before, not only the cell that was
    // pressed.
    EXPECT_TRUE(Part(Cell(7), "Normal")->GetComponent<Engine::Image>()->GetEnabled()) << "skin 7 no longer worn";
}

TEST_F(SkinsTest, ACoinSkinIsBoughtOnlyWithTheWholePrice) {
    struct Case {
        int balance;
        bool canBuy;
        // The balance after the attempt: 299 stays as it is, 300 goes to 0 and 700 keeps 400.
        int left;
    } cases[] = {{299, false, 299}, {300, true, 0}, {700, true, 400}};
    for (const Case& c : cases) {
        // Ownership and the purchase key are saved in settings, so without this the second
        // purchase would start with the skin already owned. The balance is written after the
        // clearing and before the screen opens.
        Engine::Settings::DeleteAll();
        SetSkins({0, 1, 1}, {{2, 300}});
        Engine::Settings::SetInt("Coins", c.balance);
        OpenScreen(2);
        SkinsScreenViewCell* cell = Cell(2);
        Engine::Button* buy = Part(cell, "Buy/Price Button")->GetComponent<Engine::Button>();
        EXPECT_EQ(buy->GetEnabled(), c.canBuy) << c.balance;
        EXPECT_EQ(TextOf(cell, "Buy/Price"), "300");
        cell->OnClick();
        EXPECT_EQ(view->Model()->TakenSkinIndex(), 0) << "a press on an unowned coin skin wears nothing";
        // Called in the 299 case as well, where the button is off, so the purchase itself has to
        // refuse.
        cell->BuyProduct();
        EXPECT_EQ(Engine::Settings::GetInt("Coins"), c.left) << c.balance;
        EXPECT_EQ(Data::GetSkinAdShown(2), c.canBuy) << c.balance;
        EXPECT_EQ(Engine::Settings::HasKey("buySkin2"), c.canBuy) << c.balance;
        // At 700 the remaining 400 would still cover the price, so here the button must go off
        // because the skin is owned, not because coins are short.
        EXPECT_FALSE(buy->GetEnabled()) << "the buy button is off once bought, whatever is left: " << c.balance;
        if (c.canBuy) {
            EXPECT_EQ(view->Model()->TakenSkinIndex(), 2) << "bought means worn";
        }
    }
}

TEST_F(SkinsTest, TheCoinsForAnAdArriveOneAndAHalfSecondsAfterTheCoinsFly) {
    SetSkins({0, 1});
    OpenScreen(1);
    // The routine needs the scene's coin manager, which can only be looked up once the scene is
    // open.
    TestSupport::SetField(
        view, "_coinManager",
        Engine::Ref<Coins::CoinManager>(Engine::SceneManager::FindObjectOfType<Coins::CoinManager>()));
    const int before = Engine::Settings::GetInt("Coins");
    view->StartRoutine(view->AddMoney());
    // Checks both sides of the delay: at 1.4 seconds nothing has been paid, and at 1.6 seconds the
    // 150 coins have arrived.
    Run(1.4f);
    EXPECT_EQ(Engine::Settings::GetInt("Coins"), before);
    Run(0.2f);
    EXPECT_EQ(Engine::Settings::GetInt("Coins"), before + 150);
}

TEST_F(SkinsTest, TheBadgeShowsUntilTheNewestAvailableSkinHasBeenSeen) {
    SetSkins({0, 1, 2, 3, 9});
    // Saved before the scene opens, so the badge compares the seen index 2 with the newest
    // available index 3 as it starts.
    Engine::Settings::SetInt("SkinsScreenModel_LastViewedUnlockedSkinIndex", 2);
    SkinsScreenNotification* badge = nullptr;
    Engine::Image* dot = nullptr;
    Open(5, [&](Engine::SceneObject* root) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Badge", root);
        dot = object->AddComponent<Engine::Image>();
        badge = object->AddComponent<SkinsScreenNotification>();
        TestSupport::SetField(badge, "_notification", Engine::Ref<Engine::Image>(dot));
    });
    EXPECT_TRUE(dot->GetEnabled()) << "skins 0-3 are available, only 0-2 were seen";
    Engine::Settings::SetInt("SkinsScreenModel_LastViewedUnlockedSkinIndex", 3);
    // The badge is told to read the saved index again; with 3 seen and 3 available nothing is new,
    // since skin 4 waits for level 9.
    badge->Refresh();
    EXPECT_FALSE(dot->GetEnabled());
}

// Adds a scene with the new-skin screen, its shower and claim button, next to a probe in place of
// the level complete screen. The probe's counters show which of the two screens takes the lead
// after a win.
class NewSkinScreenTest : public SkinsTest {
protected:
    void OpenAt(int levelNumber) {
        Open(levelNumber, [this](Engine::SceneObject* root) {
            probe = Engine::SceneObject::Create("Level Complete", root)->AddComponent<LevelCompleteProbe>();
            Engine::SceneObject* object = Engine::SceneObject::Create("New Skin Screen", root);
            object->AddComponent<NewSkinShower>();
            Engine::SceneObject* claim = Engine::SceneObject::Create("Claim", object);
            claim->AddComponent<Engine::Button>();
            claim->AddComponent<NewSkinClaimButton>();
            screen = object->AddComponent<NewSkinScreen>();
        });
    }
    NewSkinScreen* screen = nullptr;
    LevelCompleteProbe* probe = nullptr;
};

TEST_F(NewSkinScreenTest, TheLevelThatMakesASkinAvailableOffersTheFirstAnnouncedOne) {
    struct Case {
        std::vector<int> levels;
        // The index to be offered, or -1 when the level has no skin to announce. In the third row
        // skins 2, 4, 6 and 7 share level 5, and 7 is offered because the other three are never
        // announced.
        int expected;
    } cases[] = {
        {{0, 5, 5}, 1},              // two skins on level 5: the lower index
        {{0, 1, 5, 1, 5, 1, 5}, -1}, // only 2, 4 and 6 unlock on level 5: none is announced
        {{0, 1, 5, 1, 5, 1, 5, 5}, 7},
    };
    for (const Case& c : cases) {
        Engine::Settings::DeleteAll();
        SetSkins(c.levels);
        OpenAt(5);
        EXPECT_EQ(screen->UnlockingSkinIndex(), c.expected);
        EXPECT_EQ(probe->subscribed, c.expected < 0 ? 1 : 0) << "without a skin the level complete screen opens itself";
        // The screen stays hidden after the scene opens, even with a skin to offer, until the win
        // state is launched.
        EXPECT_FALSE(screen->GetSceneObject()->ActiveSelf());
        Launch<Game::WinGameState>();
        EXPECT_EQ(screen->GetSceneObject()->ActiveSelf(), c.expected >= 0) << "the win shows the offer";
    }
}

TEST_F(NewSkinScreenTest, AClaimOwnsAndWearsAOneAdSkinAndCountsOneAdOfAThreeAdSkin) {
    SetSkins({0, 5});
    OpenAt(5);
    Launch<Game::WinGameState>();
    screen->ShowAdAndCloseScreen();
    EXPECT_TRUE(Data::GetSkinAdShown(1));
    EXPECT_EQ(Engine::Settings::GetInt("SkinsScreenModel_TakenSkinIndex"), 1);
    EXPECT_EQ(probe->opened, 1) << "closing goes on to the level complete screen";
    EXPECT_FALSE(screen->GetSceneObject()->ActiveSelf());

    // Clears the skin owned and worn in the first half; otherwise the last check, that skin 0 is
    // still worn, would read 1.
    Engine::Settings::DeleteAll();
    SetSkins({0, 1, 1, 1, 1, 1, 1, 1, 4});
    OpenAt(4);
    // Only the last of the nine skins belongs to level 4, and it is one that takes three ads.
    ASSERT_EQ(screen->UnlockingSkinIndex(), 8);
    EXPECT_TRUE(screen->IsMultySkin());
    Launch<Game::WinGameState>();
    screen->AdsCallback(false);
    EXPECT_TRUE(screen->GetSceneObject()->ActiveSelf()) << "a declined ad leaves the offer open";
    // One ad of three: the count becomes 1, but the skin is neither owned nor worn.
    screen->AdsCallback(true);
    EXPECT_EQ(Engine::Settings::GetInt("BruteAdsThreeTimes8"), 1);
    EXPECT_FALSE(Data::GetSkinAdShown(8));
    EXPECT_EQ(Engine::Settings::GetInt("SkinsScreenModel_TakenSkinIndex"), 0);
}

TEST_F(SkinsTest, ChangingTheSkinTwiceRemovesEachModelBeforeTheNextIsMade) {
    // Replaces the fixture's sequence before the scene opens, so that each model carries the probe
    // that counts it.
    skins = Engine::Object::New<SkinsUnlockingSequence>();
    for (int i = 0; i < 3; ++i)
        skins->Add(EconomyTest::MakeTemplate("Model " + std::to_string(i), R"([{"type": "SkinsTests::SkinProbe"}])"),
                   nullptr, 0);
    SkinProbe::alive = SkinProbe::peak = 0;
    Engine::Settings::SetInt("SkinsScreenModel_TakenSkinIndex", 1);
    PlayerSkinChanger* changer = nullptr;
    Open(1, [&](Engine::SceneObject* root) {
        Engine::SceneObject* pivot = Engine::SceneObject::Create("Model Pivot", root);
        // The pivot stands away from the origin on purpose: a model placed at world zero would
        // have the local position (-3, 0, 0) and fail the check below.
        pivot->GetTransform()->SetLocalPosition({3, 0, 0});
        changer = pivot->AddComponent<PlayerSkinChanger>();
    });
    ASSERT_NE(changer->CurrentSkin(), nullptr);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // and the instance's name may carry a suffix.
    EXPECT_EQ(changer->CurrentSkin()->GetName().rfind("Model 1", 0), 0u) << "the worn skin replaced the laid model";
    for (int index : {2, 0}) {
        Engine::Settings::SetInt("SkinsScreenModel_TakenSkinIndex", index);
        changer->Change();
        Engine::SceneObject* model = changer->CurrentSkin();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->GetName().rfind("Model " + std::to_string(index), 0), 0u);
        // Checked with no step in between, so the old model must have left the pivot by the time
        // Change returns.
        EXPECT_EQ(changer->GetTransform()->ChildCount(), 1);
        EXPECT_EQ(model->GetTransform()->LocalPosition(), Engine::Vector3(0, 0, 0)) << "at the player's origin";
    }
    EXPECT_EQ(SkinProbe::peak, 1) << "never two models at once";
    EXPECT_EQ(SkinProbe::alive, 1);
}

} // namespace
} // namespace Core::Skins
