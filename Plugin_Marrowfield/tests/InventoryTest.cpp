/*
 * Drives the inventory in a running game and checks it from three sides: the events it sends, the
 * items it holds and the list kept by the player's own component. The fixture turns each event
 * into a short string such as "+key", and takeEvents hands over those collected since the last
 * call. The tests then change levels, drop items and restore them from descriptions to see which
 * objects survive and where they end up.
 */
#include "GameTest.h"

#include "screens/Inventory.h"

#include "Loom/ObjectInventoryComponent.h"
#include "Wicker/DragNDropSupport.h"

#include <gmock/gmock.h>

using Mfd::Inventory;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class InventoryTest : public GameTest {
protected:
    void SetUp() override {
        startInPlay();
        record(Inventory::EventItemAddedToInventory, "+");
        record(Inventory::EventItemRemovedFromInventory, "-");
    }

    static Inventory& inventory() { return Inventory::getInstance(); }
    // Empties the record as it reads it, so calling this after the set-up leaves only the later
    // events to check.
    std::vector<std::string> takeEvents() { return std::exchange(mEvents, {}); }

    static void expectThePlayerHasACopy() {
        auto* carried = game().getPlayer()->getComponent<Loom::ObjectInventoryComponent>();
        ASSERT_TRUE(carried);
        EXPECT_THAT(carried->getItemList(), ElementsAreArray(inventory().getItems()));
    }

private:
    void record(const Loom::ObjectName& event, const char* sign) {
        inventory().connect(event, Loom::createEventHandler([this, sign](const Loom::EventArgs& args) {
                                // An event without an object concerns the whole inventory, so
                                // clearing it is recorded as "-all" and not item by item.
                                const auto* item = args.as<Loom::GameObjectEventArgs>().getGameObject();
                                mEvents.push_back(sign + (item ? item->getNameAsString() : "all"));
                            }));
    }

    std::vector<std::string> mEvents;
};

TEST_F(InventoryTest, AnItemLeavesTheSceneAndOutlivesItsLevel) {
    const Loom::WeakRef key(&object("key"));
    inventory().addItemName("key");
    // From here to "hero" no call may send an event: the key is already held, the pointer is null,
    // and neither of the two names gives an item.
    inventory().addItem(key);
    inventory().addItem(nullptr);
    inventory().addItemName("nothing");
    inventory().addItemName("hero");
    EXPECT_THAT(takeEvents(), ElementsAre("+key"));
    EXPECT_FALSE(level().has("key"));
    EXPECT_EQ(Inventory::getFrame(key)->getParentShape(), nullptr);
    expectThePlayerHasACopy();

    changeLevel("car");
    changeLevel("forest");
    ASSERT_TRUE(key);
    EXPECT_TRUE(inventory().hasItem(key));
    EXPECT_FALSE(level().has("key"));

    ASSERT_TRUE(game().saveGame("game"));
    expectThePlayerHasACopy();
}

TEST_F(InventoryTest, RemovingByNameDestroysEveryItemOfThatName) {
    const Loom::WeakRef first(&object("key"));
    const Loom::WeakRef second(level().create("key_copy", "GameObject"));
    inventory().addItem(first);
    inventory().addItemName("lens");
    // The copy needs a name of its own while it is created. Renaming it once the first key has
    // left the scene gives two items with one name.
    second->setName("key");
    inventory().addItem(second);
    takeEvents();

    inventory().removeItemName("key");
    EXPECT_THAT(takeEvents(), ElementsAre("-key", "-key"));
    EXPECT_FALSE(first || second || inventory().hasItemName("key"));
    EXPECT_TRUE(inventory().hasItemName("lens"));
    expectThePlayerHasACopy();
}

TEST_F(InventoryTest, ADroppedItemBelongsToTheLevelItWasDroppedIn) {
    const Loom::WeakRef key(&object("key"));
    inventory().addItem(key);
    changeLevel("car");
    inventory().dropItemName("key");
    EXPECT_THAT(takeEvents(), ElementsAre("+key", "-key"));
    EXPECT_EQ(level().getByName("key"), key.get());
    expectThePlayerHasACopy();

    changeLevel("forest");
    // Leaving "car" destroys the dropped object and empties the weak reference, yet on return a
    // key can be taken by name again.
    EXPECT_FALSE(key);
    changeLevel("car");
    inventory().addItemName("key");
    EXPECT_TRUE(inventory().hasItemName("key"));
}

TEST_F(InventoryTest, ItemsComeBackFromTheirDescriptionsInOrder) {
    inventory().addItemName("lens");
    inventory().addItemName("key");
    Inventory::ItemDescList descs;
    inventory().saveItems(descs);
    // Added after the descriptions were saved, so restoring must drop the stone: one clearing,
    // then lens and key in their saved order.
    inventory().addItemName("stone");
    takeEvents();

    inventory().restoreItems(descs);
    EXPECT_THAT(takeEvents(), ElementsAre("-all", "+lens", "+key"));
    expectThePlayerHasACopy();
    for (Loom::GameObject* item : inventory().getItems())
        EXPECT_EQ(Inventory::getFrame(item)->getParentShape(), nullptr);
}

TEST_F(InventoryTest, AnObjectTakenInMidDragDoesNotFallBackIntoTheScene) {
    hover("stone");
    press();
    // The drag must be under way before the stone is taken, or the release would have nothing to
    // let fall.
    moveMouse(centreOf("stone") + 5);
    ASSERT_TRUE(Wicker::GUI::DragNDropSupport::getInstance().isDragging());
    inventory().addItemName("stone");
    release();
    EXPECT_EQ(shape("stone").getParentShape(), nullptr);
}

} // namespace
