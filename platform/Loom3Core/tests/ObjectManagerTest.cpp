#include "Loom/ObjectManager.h"

#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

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

    // And one that destroys them all, the one next to its place too: "A" goes before "a".
    Maker::onMake = [&] { store.destroyAll(); };
    Crate* const alone = store.create("A", "Maker");
    EXPECT_THAT(store.getNameList(), ElementsAre("A"));
    EXPECT_EQ(store.getByName("A"), alone);
}

// The look-ups give what the map holds, in every order of making and after every change.
TEST_F(ObjectManagerTest, LookUpsAgreeWithTheMapInEveryOrderOfMaking) {
    std::vector<ObjectName> names;
    for (int i = 0; i < 12; ++i)
        names.emplace_back("place" + std::to_string(i));
    std::vector<ObjectName> sorted = names;
    std::ranges::sort(sorted);

    std::set<ObjectName> made;
    const auto expectAgreement = [&](const char* step) {
        SCOPED_TRACE(step);
        for (const ObjectName& name : names)
            EXPECT_EQ(store.getByName(name) != nullptr, made.contains(name)) << name.toString();
        EXPECT_THAT(store.getNameList(), testing::ElementsAreArray(made));
    };
    const auto make = [&](const ObjectName& name) {
        store.create(name, "Crate");
        made.insert(name);
    };

    for (int i = 0; i < 12; i += 2) // ascending, with gaps
        make(sorted[i]);
    expectAgreement("ascending");
    make(sorted[11]); // at the end, after a gap
    make(sorted[1]);  // back to the front
    make(sorted[3]);  // right before one that is there
    expectAgreement("out of order");
    EXPECT_THAT([&] { store.create(sorted[4], "Crate"); }, ThrowsMessage<Exception>(HasSubstr("already")));

    store.destroy(sorted[4]);
    made.erase(sorted[4]);
    make(sorted[5]); // after the one made last had gone
    const std::unique_ptr<Crate> letGo(store.getByName(sorted[5]));
    store.remove(sorted[5]);
    made.erase(sorted[5]);
    make(sorted[9]);
    make(sorted[4]); // in the place of one destroyed
    make(sorted[5]); // and of one let go
    make(sorted[7]);
    expectAgreement("after changes");
    for (const ObjectName& name : made)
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

#ifdef __SANITIZE_ADDRESS__
// The map's entries that the manager has given back are not lost to the leak check.
TEST_F(ObjectManagerTest, WhatItHasGivenBackIsNoLeak) {
    for (const char* name : {"a", "b", "c", "d"})
        store.create(name, "Crate");
    store.destroyAll();
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}
#endif

/// Twice the size of a crate, at least, so that the two are kept apart.
struct LargeCrate : Crate {
    using Crate::Crate;
    std::array<char, sizeof(Crate) + SizeClassPool::kStep> cargo{};
};

TEST(SizeClassPoolTest, AGivenBackBlockServesTheNextRequestOfItsStepAlone) {
    SizeClassPool pool;
    void* const first = pool.allocate(40);
    void* const second = pool.allocate(40);
    pool.deallocate(first, 40);
    void* const other = pool.allocate(49); // the next step
    EXPECT_NE(other, first);
    void* const again = pool.allocate(33); // the same step
    EXPECT_EQ(again, first);
    pool.deallocate(second, 40);
    pool.deallocate(again, 33);
    pool.deallocate(other, 49);
    void* const large = pool.allocate(SizeClassPool::kMaxSize + 1);
    pool.deallocate(large, SizeClassPool::kMaxSize + 1);
    // The pool frees what it keeps; the sanitizer would report a leak.
}

TEST(SizeClassPoolTest, AnObjectThatWantsMoreAlignmentThanTheHeapsHasIt) {
    struct alignas(64) AlignedCrate : Crate {
        using Crate::Crate;
    };
    // Several at once: a block of the heap's alignment may be aligned further by chance.
    std::vector<std::unique_ptr<Object>> crates;
    for (int index = 0; index < 8; ++index) {
        crates.push_back(std::make_unique<AlignedCrate>(ObjectName("aligned")));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(crates.back().get()) % 64, 0u);
    }
}

// AddressSanitizer checks the size that memory goes back to the heap with; the pool hands it to the next
// object of that size.
TEST(SizeClassPoolTest, AnObjectDeletedThroughItsBaseGoesBackUnderItsOwnSize) {
    Object* const large = new LargeCrate(ObjectName("large"));
    delete large;
    Crate* const small = new Crate(ObjectName("small"));
    EXPECT_NE(static_cast<void*>(small), static_cast<void*>(large));
    Object* const again = new LargeCrate(ObjectName("again"));
#ifndef __SANITIZE_ADDRESS__
    EXPECT_EQ(again, large);
#endif
    delete small;
    delete again;
}

} // namespace
