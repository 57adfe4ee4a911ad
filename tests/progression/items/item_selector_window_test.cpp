// The heads and weapons windows: choosing among owned items, the cells' looks, the heads sold for coins and the
// badges the treasure raises.
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "player/animation/heads_controller.h"
#include "progress_store/data.h"
#include "progression/economy_world.h"
#include "progression/items/item_cell.h"
#include "progression/items/item_notification.h"
#include "progression/items/item_selector_window.h"
#include "progression/items/purchased_goods.h"

namespace Core::Items {
namespace {

using Zeph::Data::Data;
using Zeph::Data::ItemClass;
using Zeph::Data::ItemState;

// The fixture builds a heads window whose cells, buy button and creature heads are wired to each
// other, and the tests act on it as a player would. A purchase goes through the goods object,
// which spends coins and changes the saved item state; a tap on a cell goes through the window,
// which moves the active state and the head shown. The checks compare three views of the same
// fact: the saved data, the cells and the visible head. The last test follows a badge from a
// raised key to the opened window.
class ItemWindowTest : public EconomyTest::EconomyWorld {
protected:
    /// A heads window of nine cells with head 2 sold for 300 coins, and the creature's heads (nine children).
    void OpenHeads(int coins) {
        // The balance is saved before the scene opens, since it decides whether the goods can be
        // bought.
        Engine::Settings::SetInt("Coins", coins);
        Open(1, [&](Engine::SceneObject* root) {
            Engine::SceneObject* heads = Engine::SceneObject::Create("Heads", root);
            // The creature gets one child per head index, so a child's position among its siblings
            // is the head's index; ShownHead relies on that.
            for (int i = 0; i < Data::HEADS_COUNT; ++i)
                Engine::SceneObject::Create("Head", heads);
            headsController = heads->AddComponent<Player::Animation::HeadsController>();
            Engine::SceneObject* object = Engine::SceneObject::Create("Heads Window", root);
            window = object->AddComponent<ItemSelectorWindow>();
            std::vector<Engine::Ref<ItemCell>> cells;
            for (int i = 0; i < Data::HEADS_COUNT; ++i) {
                Engine::SceneObject* c = Engine::SceneObject::Create("Cell", object);
                auto* cell = c->AddComponent<ItemCell>();
                // The index ties the cell to its head, so it has to match the cell's place in the
                // list given to the window below.
                cell->index = i;
                TestSupport::SetField(cell, "_btn", Engine::Ref<Engine::Button>(c->AddComponent<Engine::Button>()));
                auto* outline = Engine::SceneObject::Create("Worn", c)->AddComponent<Engine::Image>();
                TestSupport::SetField(cell, "_activeOutline", Engine::Ref<Engine::Image>(outline));
                cells.emplace_back(cell);
            }
            TestSupport::SetField(window, "_itemCells", cells);
            Engine::SceneObject* buy = Engine::SceneObject::Create("Buy", object);
            buyButton = buy->AddComponent<Engine::Button>();
            goods = buy->AddComponent<PurchasedGoods>();
            // Window and goods refer to each other: the goods need the window for the head they
            // sell, and the window lists the goods, so both fields are filled.
            TestSupport::SetField(goods, "_headsWindow", Engine::Ref<ItemSelectorWindow>(window));
            TestSupport::SetField(goods, "_buyButton", Engine::Ref<Engine::Button>(buyButton));
            TestSupport::SetField(window, "_purchasedGoods", std::vector<Engine::Ref<PurchasedGoods>>{goods});
        });
    }
    // Gives the index of the first active child, or -1 when every head is hidden.
    int ShownHead() const {
        for (int i = 0; i < headsController->GetTransform()->ChildCount(); ++i)
            if (headsController->GetTransform()->GetChild(i)->GetSceneObject()->ActiveSelf())
                return i;
        return -1;
    }

    ItemSelectorWindow* window = nullptr;
    PurchasedGoods* goods = nullptr;
    Engine::Button* buyButton = nullptr;
    Player::Animation::HeadsController* headsController = nullptr;
};

TEST_F(ItemWindowTest, ABoughtHeadIsOwnedNotWornUntilItIsChosen) {
    OpenHeads(300);
    EXPECT_TRUE(goods->IsCanBuy());
    EXPECT_FALSE(window->CellAt(2)->Button()->GetInteractable()) << "locked";
    // Pressing the button instead of calling the purchase directly also checks that the button is
    // connected to it.
    buyButton->Press();
    EXPECT_EQ(Engine::Settings::GetInt("Coins"), 0);
    EXPECT_EQ(Data::GetItemState(ItemClass::Heads, 2), ItemState::Unlocked);
    EXPECT_EQ(Engine::Settings::GetInt("BuyHead2"), 1);
    EXPECT_EQ(ShownHead(), 0) << "bought, not worn";
    EXPECT_TRUE(window->CellAt(2)->Button()->GetInteractable());

    // The second press, on the cell itself, makes head 2 active and moves head 0 back to merely
    // unlocked, so a single head is worn.
    window->CellAt(2)->Button()->Press();
    EXPECT_EQ(Data::GetItemState(ItemClass::Heads, 2), ItemState::Active);
    EXPECT_EQ(Data::GetItemState(ItemClass::Heads, 0), ItemState::Unlocked);
    EXPECT_EQ(ShownHead(), 2);
    EXPECT_EQ(window->CellAt(0)->currentState, ItemState::Unlocked);
    EXPECT_EQ(window->CellAt(2)->currentState, ItemState::Active);
}

TEST_F(ItemWindowTest, WithoutTheWholePriceAPressBuysNothingAndALockedTapChangesNothing) {
    // One coin short of the price of 300.
    OpenHeads(299);
    EXPECT_FALSE(goods->IsCanBuy());
    // Called directly, past the button, so the purchase has to check the balance by itself.
    goods->BuyProduct();
    EXPECT_EQ(Engine::Settings::GetInt("Coins"), 299);
    EXPECT_EQ(Data::GetItemState(ItemClass::Heads, 2), ItemState::Locked);
    // Head 5 was never unlocked, so the tap must leave head 0 active in the data and on the
    // creature.
    window->InteractWithItem(5);
    EXPECT_EQ(Data::GetActiveItemIndex(ItemClass::Heads), 0);
    EXPECT_EQ(ShownHead(), 0);
}

TEST_F(ItemWindowTest, OpeningAWindowClearsItsBadge) {
    OpenHeads(0);
    Engine::Image* dot = nullptr;
    {
        // The badge is created, given its image and has its key raised within one batch; the dot
        // is checked only after the batch has ended.
        Engine::WakeBatch batch;
        Engine::SceneObject* object = Engine::SceneObject::Create("Badge");
        dot = object->AddComponent<Engine::Image>();
        TestSupport::SetField(object->AddComponent<HatNotification>(), "_notification",
                              Engine::Ref<Engine::Image>(dot));
        ItemNotification::Raise(HatNotification::Key);
    }
    EXPECT_TRUE(dot->GetEnabled());
    // Opening has to do two things: write 0 to the saved key and switch off the dot of a badge
    // that is already in the scene.
    window->OpenWindow();
    EXPECT_FALSE(dot->GetEnabled());
    EXPECT_EQ(Engine::Settings::GetInt("HatNotification"), 0);
}

} // namespace
} // namespace Core::Items
