/*
 * Tests the bar at the edge of play: the lines of things to find, the hints, the inventory slots
 * and the pickup effect. The fixture sends sound to a loopback buffer, with music and ambience
 * silenced, so that a test can tell whether an effect was played. Most tests change the list or
 * the inventory through the game's own interface and then read the shapes by name. The inventory
 * tests also follow the held item, which is kept in two places that must agree: the GUI's drag
 * support and the player's action component.
 */
#include "GameTest.h"

#include "screens/InGameGUI.h"
#include "screens/Inventory.h"

#include "Loom/GameStateManager.h"
#include "Loom/LevelManager.h"
#include "Loom/PlayerActionComponent.h"
#include "Loom/SoundManagerOAL.h"
#include "Wicker/DragNDropSupport.h"

#include <gmock/gmock.h>

using Loom::KeyCode;
using testing::ElementsAre;

namespace {

testing::AssertionResult isAt(const Ogre::Vector2& actual, const Ogre::Vector2& expected) {
    // Positions pass through several scalings and may be off by a fraction, so anything nearer
    // than 1.5 pixels passes.
    if (actual.distance(expected) < 1.5f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}

class InGameGUITest : public GameTest {
protected:
    void SetUp() override {
        // The options have to be set before the start. Samples then go to a buffer that the tests
        // read, and no sound device is needed.
        options.settings["sound_output"] = Loom::SoundManagerOAL::kLoopbackOutput;
        options.settings["music_volume"] = "0";
        startInPlay();
        game().stopCurrentAmbient();
    }

    static Mfd::Inventory& inventory() { return Mfd::Inventory::getInstance(); }
    static bool isDragging() { return Wicker::GUI::DragNDropSupport::getInstance().isDragging(); }
    static Loom::GameObject* heldObject() {
        return game().getPlayer()->getComponent<Loom::PlayerActionComponent>()->getSlaveObject();
    }

    /// Of the six shapes with that name and a number.
    static std::vector<std::string> collect(const std::string& name, auto describe) {
        // The shapes are numbered from 1: the name "inventory_item_" leads to inventory_item_1 up
        // to inventory_item_6.
        std::vector<std::string> result;
        for (int i = 1; i <= 6; ++i)
            result.push_back(describe(name + std::to_string(i)));
        return result;
    }
    static auto lines() { return collect("hidden_object_entry", &textOf); }
    static auto slots() {
        // A hidden slot counts as empty, whatever picture it may still have.
        return collect("inventory_item_", [](const std::string& name) {
            return shape(name).getVisible() ? pictureOf(name) : "";
        });
    }

    /// Plays out the effects that have been started, and tells whether there were any.
    bool heardASound() {
        bool heard = false;
        // Two channels of a tenth of a second. Fifty such blocks make five seconds of sound.
        std::vector<float> tenthOfASecond(2 * Loom::SoundManagerOAL::kLoopbackRate / 10);
        for (int i = 0; i < 50; ++i) {
            Loom::SoundManagerOAL::getInstance().renderLoopback(tenthOfASecond);
            // Goes on to the end even after a sound was heard, so that its rest cannot be taken
            // for the next effect.
            heard |= std::ranges::max(tenthOfASecond) > 0.02f;
            // A frame of no length lets the engine update while the game's timers and fades stand
            // still.
            frame(0);
        }
        return heard;
    }
};

// The things to find

TEST_F(InGameGUITest, ShowsTheFirstSixEntriesWithTheirCounts) {
    for (const char* name : {"leaf1", "leaf2"})
        list().addObject(name);
    list().addTextEntry("ID_RIDDLE");
    EXPECT_THAT(lines(), ElementsAre("Leaf (2x)", "Solve the riddle", "", "", "", ""));

    // Equal text entries are not merged, unlike the two leaves. With the leaf and the riddle they
    // fill the six lines, so the bell waits as the seventh.
    for (int i = 0; i < 4; ++i)
        list().addTextEntry("ID_WHEEL");
    list().addObject("bell");
    list().removeObject("leaf1");
    EXPECT_THAT(lines(), ElementsAre("Leaf", "Solve the riddle", "Wheel", "Wheel", "Wheel", "Wheel"));
    // The last leaf takes its line with it; the others move up and the bell comes into view.
    list().removeObject("leaf2");
    EXPECT_THAT(lines(), ElementsAre("Solve the riddle", "Wheel", "Wheel", "Wheel", "Wheel", "Bell"));
}

TEST_F(InGameGUITest, FlashesWhatWasFound) {
    const auto& flash = shape("found_object_entry");
    list().addObject("bell");
    // Something that was not on the list must not flash.
    list().removeObject("nothing");
    EXPECT_EQ(flash.getAlpha(), 0);

    list().removeObject("bell");
    EXPECT_EQ(textOf("found_object_entry"), "Bell");
    EXPECT_EQ(flash.getScale(), Ogre::Vector2(2));
    // After one second the scale has shrunk from 2 to 1, and the alpha is about halfway down.
    step(1);
    EXPECT_EQ(flash.getScale(), Ogre::Vector2(1));
    EXPECT_NEAR(flash.getAlpha(), 0.5f, 0.02f);
}

// The bar is destroyed and has to come back with working handlers. One click takes the count from
// 3 to 2; handlers connected twice would take it to 1.
TEST_F(InGameGUITest, ALostBarIsLoadedAgainAndAnswersOnce) {
    shapes().destroy("menu_frame");
    step(1);
    list().addObject("bell");
    list().addObject("leaf1");
    game().setHintCount(3);
    clickOn("hint_frame");
    EXPECT_EQ(game().getHintCount(), 2);
    EXPECT_EQ(textOf("hidden_object_entry1"), "Bell");
}

TEST_F(InGameGUITest, ButtonsLightUpAndLeftClicksSound) {
    hover("menu_button");
    EXPECT_EQ(pictureOf("menu_button"), "menu_button_on.png");
    hover("hint_frame");
    EXPECT_EQ(pictureOf("menu_button"), "menu_button_off.png");
    EXPECT_EQ(pictureOf("hint_frame"), "menu_hint_layer_open_hi.png");
    hover("bell");
    EXPECT_EQ(pictureOf("hint_frame"), "menu_hint_layer_open.png");

    // Plays out whatever is pending, so that the next check hears the right click alone.
    heardASound();
    clickOn("bell", KeyCode::MouseRight);
    EXPECT_FALSE(heardASound());
    clickOn("bell");
    EXPECT_TRUE(heardASound());
}

// Hints

TEST_F(InGameGUITest, ASpentHintComesBackAfterTwentySecondsOfPlay) {
    list().addObject("leaf1");
    step(1);
    EXPECT_EQ(textOf("button_hint"), "hints: 1");
    clickOn("hint_frame", KeyCode::MouseRight);
    EXPECT_EQ(game().getHintCount(), 1);

    clickOn("hint_frame");
    // Moves the mouse off the button, which has another picture while it is hovered over.
    hover("bell");
    EXPECT_EQ(pictureOf("hint_frame"), "menu_hint_layer_closed.png");
    EXPECT_FLOAT_EQ(shape("button_hint").getAlpha(), 0.7f);
    EXPECT_FALSE(shape("hint_count").getVisible());

    step(10);
    EXPECT_EQ(pictureOf("hint_frame"), "menu_hint_layer_closed.png");
    // Counts that must have no effect here: the refill goes on, and the limit is three charges.
    for (const int ignored : {-1, 0, 4})
        game().setHintCount(ignored);
    // The three seconds under another game state must not count. Ten seconds before and one after
    // make eleven of twenty, so nine are left.
    Loom::GameStateManager::getInstance().pushGameStateName("Main");
    step(3);
    Loom::GameStateManager::getInstance().popGameState();
    step(1);
    EXPECT_EQ(textOf("button_hint"), "to next: 9");
    EXPECT_EQ(pictureOf("hint_frame"), "menu_hint_layer_middle.png");

    step(9);
    EXPECT_EQ(pictureOf("hint_frame"), "menu_hint_layer_open.png");
    EXPECT_TRUE(shape("hint_count").getVisible());
    EXPECT_EQ(textOf("hint_count"), "1");
    // Eighty seconds would do for four more charges, but the count stops at three.
    for (int second = 0; second < 80; ++second)
        frame(1);
    EXPECT_EQ(game().getHintCount(), 3);
}

TEST_F(InGameGUITest, WhatAHintRequestDoes) {
    const struct {
        const char* what;
        // The empty string stands for an empty list.
        const char* first; // an object, or else the id of a text entry
        // Charges before the request. At 0 even a forced hint shows nothing; with charges left, a
        // forced hint costs none.
        int charges;
        bool enabled, force;
        // Whether the event was sent. It also goes out when the list is empty or no charge is
        // left, but not when hints are off and not forced.
        bool requested;
        int chargesLeft;
        // The picture and the sound are separate: a text entry has no place to point at and gets
        // just the sound, and an invisible object gets neither. Both still cost a charge.
        bool effect, sound;
    } cases[] = {
        {"usual", "leaf1", 2, true, false, true, 1, true, true},
        {"switched off", "leaf1", 2, false, false, false, 2, false, false},
        {"forced", "leaf1", 2, false, true, true, 2, true, true},
        {"forced without a charge", "leaf1", 0, true, true, true, 0, false, false},
        {"empty list", "", 2, true, false, true, 2, false, false},
        {"text entry", "ID_RIDDLE", 2, true, false, true, 1, false, true},
        {"hidden object", "bell", 2, true, false, true, 1, false, false},
    };
    bool requested = false;
    // The handler writes to the local flag, which each case therefore resets before its request.
    game().getPlayer()->connect(Mfd::InGameGUI::EventHintRequested,
                                Loom::createEventHandler([&](const Loom::EventArgs&) { requested = true; }));
    shape("bell").setVisible(false);
    // Clears sounds left from the start, which the first case would otherwise hear.
    heardASound();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        requested = false;
        list().clear();
        // Names that the level knows are added as objects, the others as text ids.
        if (level().has(c.first))
            list().addObject(c.first);
        else if (*c.first)
            list().addTextEntry(c.first);
        game().setHintCount(c.charges);
        game().setHintsEnabled(c.enabled);

        game().showHint(c.force);
        EXPECT_EQ(requested, c.requested);
        EXPECT_EQ(game().getHintCount(), c.chargesLeft);
        EXPECT_EQ(shape("hint_image").getAlpha() > 0, c.effect);
        EXPECT_EQ(heardASound(), c.sound);
        // Gives the hint picture time to fade, since the next case reads its alpha.
        step(1);
    }
}

TEST_F(InGameGUITest, TheHintLiesOverItsObjectInAnyWindow) {
    // Two windows of 4:3 and a wider one of 16:9, so an error in scaling or in the offset of the
    // scene would show.
    for (const Loom::Rect2D window : {Loom::Rect2D{1024, 768}, {1280, 960}, {1920, 1080}}) {
        SCOPED_TRACE(Loom::toString(window));
        resize(window.width, window.height);
        frame();
        list().clear();
        list().addObject("leaf2");
        list().addObject("bell");
        game().showHint(/*force=*/true);
        EXPECT_TRUE(isAt(centreOf("hint_image"), centreOf("leaf2")));

        // The bell becomes the first entry. The first hint is still up, so the new picture has the
        // name with a 2.
        list().removeObject("leaf2");
        game().showHint(/*force=*/true);
        const Ogre::Vector2 sceneSize = shape("frame_forest_main").getRectangle().referenceSize;
        // The bell's hint lies beside it, by a share of the scene's size: 100 to the right and 30
        // up in a scene of 1000 x 600.
        const Ogre::Vector2 hintOffset = Ogre::Vector2(0.1f, -0.05f) * sceneSize;
        EXPECT_TRUE(isAt(centreOf("hint_image2"), centreOf("bell") + hintOffset));
    }
}

// The inventory's slots

TEST_F(InGameGUITest, SlotsShowTheFirstSixItems) {
    for (const char* name : {"key", "leaf1", "lens"})
        inventory().addItemName(name);
    EXPECT_THAT(slots(), ElementsAre("cursor_use.png", "hint_badge.png", "cursor_look.png", "", "", ""));

    inventory().removeItemName("leaf1");
    // An item without a picture, whose slot stays hidden.
    inventory().addItem(level().create("air", "GameObject"));
    EXPECT_THAT(slots(), ElementsAre("cursor_use.png", "cursor_look.png", "", "", "", ""));

    for (const char* name : {"leaf2", "bell", "chest", "stone"})
        inventory().addItemName(name);
    // The items are now key, lens, air, leaf2, bell, chest and stone. Air takes up the third slot
    // although it cannot be seen, so the sixth slot holds the chest, and the stone has none.
    EXPECT_EQ(shape("inventory_item_6").getUserData(), inventory().getItems()[5]);
    inventory().removeItemName("key");
    // Without the key all move up by one, and the stone, the last item, gets the sixth slot.
    EXPECT_EQ(shape("inventory_item_6").getUserData(), inventory().getItems().back());
}

TEST_F(InGameGUITest, AHeldItemFollowsTheCursorAndIsUsedOnWhatIsClicked) {
    inventory().addItemName("lens");
    inventory().addItemName("key");
    // Taken before the drag, to check later that the slot returns to its place and size.
    const Ogre::Vector2 home = centreOf("inventory_item_1");
    const Loom::UVector2 size = shape("inventory_item_1").getSize();

    clickOn("inventory_item_1", KeyCode::MouseRight);
    EXPECT_FALSE(isDragging());
    clickOn("inventory_item_1");
    // Using the lens does not put it down; the slot stays under the cursor.
    clickOn("chest");
    EXPECT_TRUE(isAt(centreOf("inventory_item_1"), centreOf("chest")));
    EXPECT_EQ(quest().getCustomVariable("lastUse"), "lens on chest");
    // A click on another slot uses the held item on the one there and does not swap the two.
    clickOn("inventory_item_2");
    EXPECT_EQ(quest().getCustomVariable("lastUse"), "lens on key");
    EXPECT_TRUE(isDragging());

    clickOn("hidden_object_entry1", KeyCode::MouseRight); // the bar lies behind it
    // The drag support and the player must both have let go.
    EXPECT_FALSE(isDragging() || heldObject());
    EXPECT_TRUE(isAt(centreOf("inventory_item_1"), home));
    EXPECT_EQ(shape("inventory_item_1").getSize(), size);
    // The slot can be picked up again after its return, and the player holds the object of the
    // first item, the lens.
    clickOn("inventory_item_1");
    EXPECT_EQ(heldObject(), inventory().getItems().front());

    game().stopDragging();
    EXPECT_FALSE(isDragging() || heldObject());
}

TEST_F(InGameGUITest, TheHeldItemMayGoInMidDrag) {
    // Three ways for the held item to go while the slot hangs on the cursor: removed, dropped into
    // the level, or lost with all the others.
    const std::function<void()> ways[] = {
        [] { inventory().removeItem(heldObject()); },
        [] { inventory().dropItem(heldObject()); },
        [] { inventory().removeAllItems(); },
    };
    const char* items[] = {"key", "lens", "bell"};
    for (int i = 0; i < 3; ++i) {
        // Each round before has emptied the inventory, so the new item lands in the first slot.
        inventory().addItemName(items[i]);
        clickOn("inventory_item_1");
        ASSERT_TRUE(heldObject());
        ways[i]();
        // With the item gone, this click must not use anything on the chest.
        clickOn("chest");
        EXPECT_FALSE(isDragging() || heldObject() || shape("inventory_item_1").getUserData()) << i;
        // A slot leaves the bar while it is dragged, so it has to be handed back or the bar would
        // lack it.
        EXPECT_EQ(shape("inventory_item_1").getParentShape(), &shape("menu_frame"));
        EXPECT_EQ(quest().getCustomVariable("lastUse"), "nothing");
    }
}

TEST_F(InGameGUITest, ASlotThatIsDraggedWithTheButtonDownLetsGoOfAnItemThatGoes) {
    inventory().addItemName("stone");
    hover("inventory_item_1");
    press();
    // Moves a little with the button held before the long move to the chest, which makes this a
    // drag and not a click that picks up.
    moveMouse(centreOf("inventory_item_1") - 5);
    moveMouse(centreOf("chest"));
    ASSERT_TRUE(isDragging());

    inventory().removeAllItems();
    // The button comes up after the item has gone, so there is nothing left to drop on the chest.
    release();
    EXPECT_FALSE(isDragging() || heldObject());
    EXPECT_EQ(shape("inventory_item_1").getParentShape(), &shape("menu_frame"));
}

TEST_F(InGameGUITest, WithoutALevelRequestsEndQuietly) {
    list().addObject("bell");
    inventory().addItemName("key");
    // From here there is no main level, so no object can be looked up by name.
    Loom::LevelManager::getInstance().setMainLevel(nullptr);

    game().showHint(/*force=*/true);
    game().playPickupEffect("bell");
    inventory().addItemName("lens");
    inventory().dropItemName("key");
    // The lens could not be found and was not added. The key had no level to be dropped into, so
    // it stays.
    EXPECT_EQ(inventory().getItems().size(), 1u);
    EXPECT_TRUE(inventory().hasItemName("key"));
    EXPECT_FALSE(shapes().has("hint_image") || shapes().has("pickup_image"));
}

// The pickup effect

TEST_F(InGameGUITest, StarsAppearAtTheObjectOrTheCursor) {
    game().playPickupEffect();
    game().playPickupEffect("hero");
    EXPECT_FALSE(shapes().has("pickup_image")) << "nothing was acted on, and the hero has no frame";

    // Makes the chest the object last acted on, which a call without a name uses.
    clickOn("chest");
    game().playPickupEffect();
    step(0.25f);
    EXPECT_TRUE(isAt(centreOf("pickup_image"), centreOf("chest")));
    // A quarter of a second in, the stars have half their full scale.
    EXPECT_NEAR(shape("pickup_image").getScale().x, 0.5f, 0.01f);

    moveMouse(640, 100);
    // The cursor's position wins over that of the bell. The first stars are still up, so these are
    // the second shape.
    game().playPickupEffect("bell", /*atCursor=*/true);
    EXPECT_TRUE(isAt(centreOf("pickup_image2"), {640, 100}));
}

TEST_F(InGameGUITest, StarsOutliveTheSceneTheyHangIn) {
    game().playPickupEffect("bell");
    // Tells whether the shape still exists without keeping it alive.
    const Loom::WeakRef stars(&shape("pickup_image"));
    // The stars hang in this scene and would go with it if they were destroyed like its other
    // children.
    level().destroy("frame_forest_main");
    frame();
    ASSERT_TRUE(stars);

    game().playPickupEffect("frame_room");
    // The second effect uses the same shape again, now under the root sheet.
    EXPECT_EQ(stars->getParentShape(), shapes().getRootSheet());
    changeLevel("car");
    // The change of level takes the shape out of the sheet but does not destroy it.
    EXPECT_EQ(stars->getParentShape(), nullptr);
}

} // namespace
