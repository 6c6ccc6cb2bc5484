#include "Loom/ObjectManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <utility>

using namespace Loom;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Crate : Object {
    using Object::Object;
    ~Crate() override {
        if (onEnd)
            onEnd();
    }

    std::function<void()> onEnd;
};

using Store = ObjectManager<Crate, ObjectDesc>;

/// Its constructor runs whatever it is given.
struct Maker : Crate {
    explicit Maker(const ObjectDesc& desc) : Crate(desc) {
        if (const auto make = std::exchange(onMake, nullptr))
            make();
    }

    static inline std::function<void()> onMake;
};

class ObjectManagerTest : public testing::Test, public Store::Listener {
protected:
    ObjectManagerTest() {
        Store::registerObjectFactory<Crate>("Crate");
        store.addListener(this);
    }

    void onObjectCreated(Crate* crate) override { heard.push_back("created " + crate->getNameAsString()); }
    void onObjectRenamed(Crate* crate) override { heard.push_back("renamed " + crate->getNameAsString()); }
    void onObjectRemoved(Crate* crate) override { heard.push_back("removed " + crate->getNameAsString()); }
    void onObjectDestroyed(Crate* crate) override {
        heard.push_back("destroyed " + crate->getNameAsString());
    }

    std::vector<std::string> heard;
    Store store;
};

TEST_F(ObjectManagerTest, ListenersHearAnObjectsWholeLife) {
    Crate* crate = store.create("a", "Crate");
    store.rename("a", "b");
    EXPECT_EQ(store.getByName("b"), crate);
    EXPECT_FALSE(store.destroy("a"));
    EXPECT_TRUE(store.destroy("b"));

    EXPECT_THAT(heard, ElementsAre("created a", "renamed b", "removed b", "destroyed b"));
}

TEST_F(ObjectManagerTest, FailuresSayWhatIsWrongAndChangeNothing) {
    store.create("a", "Crate");
    store.create("b", "Crate");
    const struct {
        std::function<void()> action;
        const char* message;
    } cases[] = {
        {[&] { store.create("c", "Barrel"); },
         "::create: There is no Factory registered for the requested type 'Barrel'"},
        {[&] { store.create("a", "Crate"); }, "Object Name already existing: 'a'"},
        {[&] { store.getByName("c", IfMissing::Throw); }, "There is no object named 'c'"},
        {[&] { store.getByName("", IfMissing::Throw); }, "You won't find an empty named object..."},
        {[&] { store.rename("a", "b"); }, "Cannot rename object named 'a' to 'b'"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(c.action, ThrowsMessage<Exception>(HasSubstr(c.message)));
    EXPECT_THAT(store.getNameList(), ElementsAre("a", "b"));
}

TEST_F(ObjectManagerTest, WhatALookUpMissedIsFoundOnceItIsThere) {
    Crate outside(ObjectName("b"));
    outside.setOwnedByManager(false);
    EXPECT_EQ(store.getByName("b"), nullptr);
    store.add("b", &outside);
    EXPECT_EQ(store.getByName("b"), &outside);
    store.remove("b");
    EXPECT_EQ(store.getByName("b"), nullptr);

    // A constructor that makes others, even one of its own name.
    Store::registerObjectFactory<Maker>("Maker");
    Maker::onMake = [&] { store.create("a", "Crate"), store.create("c", "Crate"); };
    Crate* made = store.create("b", "Maker");
    Maker::onMake = [&] { store.create("d", "Crate"); };
    EXPECT_THAT([&] { store.create("d", "Maker"); }, ThrowsMessage<Exception>(HasSubstr("'d'")));

    const std::vector<ObjectName> names = store.getNameList();
    EXPECT_THAT(names, testing::UnorderedElementsAre("a", "b", "c", "d"));
    EXPECT_TRUE(std::ranges::is_sorted(names));
    EXPECT_EQ(store.getByName("b"), made);
    for (const ObjectName& name : names)
        EXPECT_EQ(store.getByName(name)->getName(), name);
}

TEST_F(ObjectManagerTest, ObjectsItDoesNotOwnAreSparedUnlessForced) {
    Crate borrowed(ObjectName("borrowed"));
    borrowed.setOwnedByManager(false);
    store.add("borrowed", &borrowed);
    store.create("forced", "Crate")->setOwnedByManager(false);

    EXPECT_FALSE(store.destroy("forced"));
    EXPECT_TRUE(store.destroy("forced", Force::Yes));
    store.destroyAll();
    EXPECT_EQ(store.getObjectCount(), 0u);
}

TEST_F(ObjectManagerTest, DestroyAllCopesWithObjectsThatTakeOthersAlong) {
    store.create("a", "Crate")->onEnd = [&] { store.destroy("b"); };
    store.create("b", "Crate")->onEnd = [&] { store.destroy("c"); };
    const WeakRef<Crate> last(store.create("c", "Crate"));

    store.destroyAll();
    EXPECT_FALSE(last);
}

} // namespace
