/*
 * Tests the list of things to find, alone and as part of the running game. Some tests use a list
 * of their own with a recording listener, and others use the current level's list and look at the
 * GUI lines or at which objects answer a click. The last ones swap levels, stored copies and whole
 * sets of lists, and check that the GUI's default event listener follows the current list.
 */
#include "GameTest.h"

#include <gmock/gmock.h>

using Mfd::HiddenObjectList;
using testing::ElementsAre;
using Wicker::GUI::FrameComponent;

namespace {

struct Recorder : HiddenObjectList::Listener {
    void onListChanged(HiddenObjectList*) override { calls.push_back("changed"); }
    void onEntryFound(const Loom::ObjectName& typeName) override {
        calls.push_back("found " + typeName.toString());
    }
    // Empties the record as it returns it, so each check sees the calls since the one before.
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

/// "ID_LEAF(leaf1 leaf2) ID_RIDDLE()"
std::string describe(const HiddenObjectList& list) {
    // Writes the entries in list order with their object names; a text entry has none and shows
    // empty brackets.
    std::string text;
    for (const auto& entry : list.getEntries()) {
        std::string names;
        for (const Loom::ObjectName& name : entry->gameObjectNameList)
            names += (names.empty() ? "" : " ") + name.toString();
        text += (text.empty() ? "" : " ") + entry->typeName.toString() + "(" + names + ")";
    }
    return text;
}

class HiddenObjectListTest : public GameTest {
protected:
    void SetUp() override { startInPlay(); }
};

TEST_F(HiddenObjectListTest, GroupsObjectsByKindAndTellsItsListener) {
    Recorder recorder;
    HiddenObjectList things;
    things.setListener(&recorder);

    things.addTextEntry("ID_RIDDLE");
    for (const char* name : {"leaf1", "bell", "leaf2"})
        things.addObject(name);
    // One call for each of the four additions, also for leaf2, which joins the entry of leaf1.
    EXPECT_EQ(recorder.take().size(), 4u);
    // An object already listed, an unknown name and a frame: none is added, and the listener hears
    // nothing.
    for (const char* ignored : {"leaf1", "nothing", "frame_room"})
        things.addObject(ignored);
    EXPECT_THAT(recorder.take(), ElementsAre());
    EXPECT_EQ(describe(things), "ID_RIDDLE() ID_LEAF(leaf1 leaf2) ID_BELL(bell)");

    things.removeObject("leaf1");
    things.removeObject("bell");
    // Even an unknown name is reported, as a find with an empty type name.
    things.removeObject("nothing");
    EXPECT_THAT(recorder.take(),
                ElementsAre("found ID_LEAF", "changed", "found ID_BELL", "changed", "found ", "changed"));
    EXPECT_EQ(describe(things), "ID_RIDDLE() ID_LEAF(leaf2)") << "the text entry is passed over";

    // Works by type name, so the leaf entry goes although it still holds leaf2, and it counts as
    // found. Clearing reports just a change.
    things.removeTextEntry("ID_LEAF");
    EXPECT_EQ(describe(things), "ID_RIDDLE()");
    things.clear();
    EXPECT_THAT(recorder.take(), ElementsAre("found ID_LEAF", "changed", "changed"));
    EXPECT_EQ(things.getEntryCount(), 0);
}

TEST_F(HiddenObjectListTest, LooksAtAsManyEntriesAsAskedFor) {
    list().addTextEntry("ID_RIDDLE");
    list().addObject("bell");
    // The bell is the second entry. -1 and 0 set no limit, 1 stops at the riddle, 2 reaches the
    // bell, and 9 may exceed the length.
    for (const auto& [count, found] : {std::pair{-1, true}, {0, true}, {1, false}, {2, true}, {9, true}}) {
        EXPECT_EQ(list().isGameObjectInList("bell", count), found) << count;
        EXPECT_EQ(list().isTypeInList("ID_BELL", count), found) << count;
    }
}

TEST_F(HiddenObjectListTest, OnlyWhatIsSearchedForOrExemptAnswersAClick) {
    // Both script handlers note the object's name, so the variable tells whether a click got
    // through.
    ASSERT_TRUE(lua("function find(object) Quests.Story.lastUse = object:getName() end  take = find"));
    const auto answers = [&](const char* name) {
        // Reset each time, or the answer to an earlier click would count again.
        quest().setCustomVariable("lastUse", "nothing");
        clickOn(name);
        return quest().getCustomVariable("lastUse") == name;
    };
    EXPECT_FALSE(answers("bell"));
    EXPECT_TRUE(answers("key"));

    // Six text entries push the bell to seventh place, out of reach. Removing one makes it answer.
    for (int i = 0; i < 6; ++i)
        list().addTextEntry("ID_RIDDLE");
    list().addObject("bell");
    EXPECT_FALSE(answers("bell")) << "the seventh entry";
    list().removeTextEntry("ID_RIDDLE");
    EXPECT_TRUE(answers("bell"));
    EXPECT_FALSE(answers("leaf1"));
}

TEST_F(HiddenObjectListTest, AStoredCopySharesItsEntries) {
    for (const char* name : {"leaf1", "leaf2", "bell"})
        list().addObject(name);
    game().storeCurrentHiddenObjectList("before");
    // Done after storing, yet leaf1 is missing from the restored list, because both lists hold the
    // same entries. Clearing the current list leaves the stored one filled.
    list().removeObject("leaf1");
    game().clearCurrentHiddenObjectList();
    // An unknown name brings nothing back, so the first line stays empty.
    game().restoreHiddenObjectList("never stored");
    EXPECT_EQ(textOf("hidden_object_entry1"), "");

    game().restoreHiddenObjectList("before");
    EXPECT_EQ(describe(list()), "ID_LEAF(leaf2) ID_BELL(bell)");
    EXPECT_EQ(textOf("hidden_object_entry2"), "Bell");
}

TEST_F(HiddenObjectListTest, EachLevelHasItsOwn) {
    list().addObject("bell");
    changeLevel("car");
    EXPECT_EQ(FrameComponent::DefaultEventListener, &list());
    EXPECT_EQ(textOf("hidden_object_entry1"), "");
    list().addObject("wheel");
    EXPECT_EQ(textOf("hidden_object_entry1"), "Wheel");

    // The bell is still there on return, and the wheel stayed with the other level.
    changeLevel("forest");
    EXPECT_EQ(FrameComponent::DefaultEventListener, &list());
    EXPECT_EQ(textOf("hidden_object_entry1"), "Bell");
}

TEST_F(HiddenObjectListTest, NothingPointsAtAListThatHasGone) {
    // The weak reference shows that the old list is really destroyed when the set is replaced; the
    // listener must by then point at the new one.
    Loom::WeakRef kept(&list());
    game().setHiddenObjectLists({{"forest", {}}});
    EXPECT_FALSE(kept);
    EXPECT_EQ(FrameComponent::DefaultEventListener, &list());

    // No current list remains, so the listener has to become null and not keep the old address.
    game().clearSaveGameInfo();
    EXPECT_EQ(FrameComponent::DefaultEventListener, nullptr);
}

} // namespace
