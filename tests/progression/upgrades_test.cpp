// Upgrades: levels, prices and maximum of a table, the stored levels, the button's looks and the shipped tables.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "di/resolver.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "progression/upgrades/damage_modification.h"
#include "progression/upgrades/health_modification.h"
#include "progression/upgrades/upgrade_health_modification_button.h"
#include "support/engine_fixture.h"
#include "upgrade_levels/damage_modification_level_model.h"
#include "upgrade_levels/health_modification_level_model.h"
#include "upgrade_levels/upgrade_characteristic_accordance.h"

namespace Core::Upgrades {
namespace {

// Drives the health and damage upgrades over a five-entry table built in memory, then the upgrade
// button that displays them, and last the tables loaded from the data folder. The fixture hangs
// both modifications under one root and points them at the same table, so a test can change the
// table or the stored level and see the answer change. The button fixture extends it and calls its
// SetUp first, because the button is initialized from the health modification made there. SetField
// fills the components' serialized fields by name.
template <class V>
void SetField(Reflect::Object* obj, const char* name, V value) {
    // The field may belong to a base class, so its address is taken from the object cast to the
    // declaring type. The cast to V* is unchecked and V is deduced from the argument, which is why
    // callers wrap raw pointers in Engine::Ref to match the field's type.
    const Reflect::Field* field = obj->GetType().FindField(name);
    // A fatal assertion returns from this helper alone; the calling test records the failure and
    // runs on.
    ASSERT_NE(field, nullptr) << name;
    *static_cast<V*>(field->address(field->declaringType->CastRaw(obj))) = value;
}

class UpgradesTest : public TestSupport::EngineTest {
protected:
    /// Five entries of each kind: health 100, 110, ..., damage 1, 2, ..., costs 0, 10, 20, 30, 40.
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        table = Engine::Object::New<UpgradeCharacteristicAccordance>();
        for (int k = 0; k < 5; ++k) {
            // Inside the loop the locals health and damage hide the members of the same names,
            // which are assigned further down.
            AccordanceUpgradeHealth health;
            health.BasicHealth = 100 + 10 * k;
            health.UpgradeCost = 10 * k;
            table->AccordanceHealth.push_back(health);
            AccordanceUpgradeDamage damage;
            damage.BasicDamage = 1 + k;
            // Damage costs sit 5 above the health costs (5, 15, 25, 35, 45), so a price read from
            // the wrong list shows up at once.
            damage.UpgradeCost = 10 * k + 5;
            table->AccordanceDamage.push_back(damage);
        }
        // Lives until the end of SetUp, so both modifications have their level model and table
        // before the batch closes.
        Engine::WakeBatch batch;
        Engine::SceneObject* root = Engine::SceneObject::Create("Upgrades");
        root->AddComponent<Corvane::DIFramework::Resolver>();
        Engine::SceneObject* healthObject = Engine::SceneObject::Create("Health", root);
        healthObject->AddComponent<HealthModificationLevelModel>();
        health = healthObject->AddComponent<HealthModification>();
        SetField(health, "_upgradeCharacteristicAccordance", Engine::Ref<UpgradeCharacteristicAccordance>(table));
        Engine::SceneObject* damageObject = Engine::SceneObject::Create("Damage", root);
        damageObject->AddComponent<DamageModificationLevelModel>();
        damage = damageObject->AddComponent<DamageModification>();
        SetField(damage, "_upgradeCharacteristicAccordance", Engine::Ref<UpgradeCharacteristicAccordance>(table));
    }

    UpgradeCharacteristicAccordance* table = nullptr;
    HealthModification* health = nullptr;
    DamageModification* damage = nullptr;
};

TEST_F(UpgradesTest, AFiveEntryTableShowsLevelsOneToFourAndChargesEntriesOneToThree) {
    // The message is evaluated only when the assertion fails, and then the list has a first
    // element to index.
    ASSERT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];
    int upgradedEvents = 0;
    health->Upgraded().Subscribe([&] { ++upgradedEvents; });
    // What is expected before and after one upgrade. The price is the entry whose index equals the
    // shown level: level 1 costs entry 1, which is 10. The last step returns false although it
    // does raise the level, because level 4 is the top of a five-entry table.
    struct Step {
        int level;
        int cost;
        bool isNextLevelMax;
        bool upgradeReturns;
    } steps[] = {{1, 10, false, true}, {2, 20, false, true}, {3, 30, true, false}};
    for (const Step& s : steps) {
        // The queries come before Upgrade because it moves the level they describe.
        EXPECT_EQ(health->Level(), s.level);
        EXPECT_EQ(health->Cost(), s.cost) << "level " << s.level;
        EXPECT_FALSE(health->IsLevelMax()) << "level " << s.level;
        EXPECT_EQ(health->IsNextLevelMax(), s.isNextLevelMax) << "level " << s.level;
        EXPECT_EQ(health->Upgrade(), s.upgradeReturns) << "level " << s.level;
        // The stored value is one below the shown level, so after the upgrade it equals the level
        // shown before it. The default of -1 keeps a missing key from matching.
        EXPECT_EQ(Engine::Settings::GetInt("HealthModificationLevel", -1), s.level) << "stored 0-based, at once";
    }
    EXPECT_EQ(health->Level(), 4);
    EXPECT_TRUE(health->IsLevelMax());
    EXPECT_EQ(upgradedEvents, 3);
    // Three upgrades leave 3 in storage, and entry 3 holds 100 + 10 * 3 = 130. The fifth entry,
    // with 140, is not reached.
    const int stored = Engine::Settings::GetInt("HealthModificationLevel");
    EXPECT_EQ(health->Accordance()->AccordanceHealth[static_cast<std::size_t>(stored)].BasicHealth, 130)
        << "the top characteristic is entry 3";
    EXPECT_EQ(damage->Level(), 1) << "the two kinds keep their own levels";
    EXPECT_EQ(damage->Cost(), 15) << "and read their own table";
}

TEST_F(UpgradesTest, OutOfRangeStoredLevelsPriceAtTheLastEntry) {
    // The shown level is the stored value plus one: 4 gives 5 and 10 gives 11, past the last index
    // 4, while -2 gives -1 and -7 gives -6, below zero. Either side falls back to the last entry,
    // 10 * 4 + 5 = 45.
    for (int stored : {4, 10, -2, -7}) {
        Engine::Settings::SetInt("DamageModificationLevel", stored);
        EXPECT_EQ(damage->Cost(), 45) << stored;
    }
    Engine::Settings::SetInt("DamageModificationLevel", -1);
    EXPECT_EQ(damage->Level(), 0);
    EXPECT_EQ(damage->Cost(), 5) << "level 0 is in range: entry 0";
}

TEST_F(UpgradesTest, AnEmptyTablePricesAtZeroAndIsAtMaximum) {
    // Emptying the list in place is enough, since the modification refers to this same table
    // object.
    table->AccordanceHealth.clear();
    EXPECT_EQ(health->Cost(), 0);
    EXPECT_TRUE(health->IsLevelMax());
}

class UpgradeButtonTest : public UpgradesTest {
protected:
    void SetUp() override {
        UpgradesTest::SetUp();
        // A batch of its own, as the one in the base SetUp has ended by now; it covers the button
        // until its fields are filled.
        Engine::WakeBatch batch;
        Engine::SceneObject* object = Engine::SceneObject::Create("Health Button");
        uiButton = object->AddComponent<Engine::Button>();
        button = object->AddComponent<UpgradeHealthModificationButton>();
        auto child = [&](const char* name) { return Engine::SceneObject::Create(name, object); };
        icon = child("Icon")->AddComponent<Engine::Image>();
        maxText = child("Max")->AddComponent<Engine::Text>();
        blockLayer = child("Block")->AddComponent<Engine::Image>();
        costText = child("Cost")->AddComponent<Engine::Text>();
        levelText = child("Level")->AddComponent<Engine::Text>();
        costPanel = child("Cost Panel");
        adPanel = child("Ad Panel");
        SetField(button, "_button", Engine::Ref<Engine::Button>(uiButton));
        SetField(button, "_moneyIcon", Engine::Ref<Engine::Image>(icon));
        SetField(button, "_lvlMaxText", Engine::Ref<Engine::Text>(maxText));
        SetField(button, "_blockLayer", Engine::Ref<Engine::Image>(blockLayer));
        SetField(button, "_costShower", Engine::Ref<Engine::Text>(costText));
        SetField(button, "_levelShower", Engine::Ref<Engine::Text>(levelText));
        SetField(button, "_costPannel", Engine::Ref<Engine::SceneObject>(costPanel));
        SetField(button, "_showAdPannel", Engine::Ref<Engine::SceneObject>(adPanel));
    }

    // Looks at the object's own active flag, not at whether its parents are active.
    static bool Shown(const Engine::Component* c) { return c->GetSceneObject()->ActiveSelf(); }

    /// Price, level and icon shown, max caption hidden.
    void ExpectPriceLook() const {
        EXPECT_TRUE(Shown(costText));
        EXPECT_TRUE(Shown(levelText));
        EXPECT_TRUE(Shown(icon));
        EXPECT_FALSE(Shown(maxText));
    }
    // The maximum look is the blocked look plus the caption, so it includes the blocked checks.
    void ExpectMaxLook() const {
        EXPECT_FALSE(Shown(costText));
        EXPECT_FALSE(Shown(levelText));
        EXPECT_FALSE(Shown(icon));
        EXPECT_TRUE(Shown(maxText));
        EXPECT_EQ(maxText->GetText(), "最大等级");
        ExpectBlocked();
    }
    // Blocking brings back the cost panel even if the ad offer was showing before.
    void ExpectBlocked() const {
        EXPECT_FALSE(uiButton->GetInteractable());
        EXPECT_TRUE(Shown(blockLayer));
        EXPECT_TRUE(costPanel->ActiveSelf());
        EXPECT_FALSE(adPanel->ActiveSelf());
    }

    Engine::Button* uiButton = nullptr;
    UpgradeHealthModificationButton* button = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Text* maxText = nullptr;
    Engine::Image* blockLayer = nullptr;
    Engine::Text* costText = nullptr;
    Engine::Text* levelText = nullptr;
    Engine::SceneObject* costPanel = nullptr;
    Engine::SceneObject* adPanel = nullptr;
};

TEST_F(UpgradeButtonTest, ShowsLevelAndPriceOrTheAdOfferAndBlocks) {
    // Blocked first, so the checks below prove that Initialize lifts the block.
    button->Block();
    button->Initialize(health, false);
    ExpectPriceLook();
    EXPECT_EQ(levelText->GetText(), "等级 1");
    EXPECT_EQ(costText->GetText(), "10");
    EXPECT_TRUE(uiButton->GetInteractable());
    EXPECT_FALSE(Shown(blockLayer));
    EXPECT_TRUE(costPanel->ActiveSelf());
    EXPECT_FALSE(adPanel->ActiveSelf());
    EXPECT_FALSE(button->ShowAd);

    // Initialize is called again after the upgrade to bring in level 2 and its price, entry 2 =
    // 20.
    health->Upgrade();
    button->Initialize(health, true);
    ExpectPriceLook();
    EXPECT_EQ(levelText->GetText(), "等级 2");
    EXPECT_EQ(costText->GetText(), "20");
    EXPECT_FALSE(costPanel->ActiveSelf());
    EXPECT_TRUE(adPanel->ActiveSelf());
    EXPECT_TRUE(button->ShowAd);

    button->Block();
    ExpectBlocked();
}

TEST_F(UpgradeButtonTest, TheMaximumLookStaysWhateverLaterInitializeAsks) {
    // The health modification is still at level 1, so Initialize would show a price if the button
    // did not keep its own maximum state.
    button->LevelMaxBlock();
    ExpectMaxLook();
    for (bool showAd : {false, true}) {
        button->Initialize(health, showAd);
        ExpectMaxLook();
    }
    EXPECT_TRUE(button->IsMaxed());
}

// Runs without the fixture and so resets the runtime itself, before loading and after the checks.
TEST(UpgradeTables, TheShippedTablesHaveTenLevelsOrMoreWithRisingValuesAndPrices) {
    Engine::Runtime::Reset();
    auto* asset =
        Engine::Resources::Load<UpgradeCharacteristicAccordance>("data/upgrade_characteristic_accordance.asset.json");
    ASSERT_NE(asset, nullptr);
    // The top level is one less than the number of entries, so ten levels need at least 11.
    ASSERT_GE(asset->AccordanceHealth.size(), 11u);
    ASSERT_GE(asset->AccordanceDamage.size(), 11u);
    // Starts at 1 because each entry is compared with the one before it. Values must rise
    // strictly, while neighbouring prices may be equal.
    for (std::size_t k = 1; k < asset->AccordanceHealth.size(); ++k) {
        EXPECT_GT(asset->AccordanceHealth[k].BasicHealth, asset->AccordanceHealth[k - 1].BasicHealth) << k;
        EXPECT_GE(asset->AccordanceHealth[k].UpgradeCost, asset->AccordanceHealth[k - 1].UpgradeCost) << k;
    }
    for (std::size_t k = 1; k < asset->AccordanceDamage.size(); ++k) {
        EXPECT_GT(asset->AccordanceDamage[k].BasicDamage, asset->AccordanceDamage[k - 1].BasicDamage) << k;
        EXPECT_GE(asset->AccordanceDamage[k].UpgradeCost, asset->AccordanceDamage[k - 1].UpgradeCost) << k;
    }
    Engine::Runtime::Reset();
}

} // namespace
} // namespace Core::Upgrades
