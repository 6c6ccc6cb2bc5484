/*
 * Exercises game objects inside levels: parents and children, names, ownership, creation from
 * descriptions, and the XML and byte forms of those descriptions. A Probe component keeps the name
 * of the parent it was last hung under, so the effect of the component callbacks can be read as
 * one string. The fixture starts the engine and registers the Probe factory before a test body
 * runs, because the descriptions name that factory. Objects are mostly made in the level "wood"
 * through create() and then looked up again by name.
 */
#include "StoredForm.h"
#include "WorldTest.h"

#include "Loom/ComponentProvider.h"
#include "Loom/GenericDataComponent.h"
#include "Loom/SceneComponents.h"
#include "Loom/Serializer.h"

#include <OgreAny.h>

#include <sstream>

using namespace Loom;
using testing::ElementsAre;

namespace {

/// Hangs itself in a tree the way that a frame does: under the root, or under its parent's.
class Probe : public Component {
public:
    // Probe takes the ID of an existing component type, while its factory goes by a name of its
    // own. Removing, re-adding and listing probes in these tests all go by this ID.
    static constexpr ComponentType getComponentTypeID() { return ComponentType::GUIFrame; }
    static ObjectName getComponentTypeName() { return "Probe"; }

    // The presence of the property is enough, so Broken="" makes construction fail. The message
    // carries the owner's name, which tells a test which object of a tree has thrown.
    explicit Probe(const ComponentDesc& desc) : Component(desc) {
        if (desc.isPropertyPresent("Broken"))
            throw Exception("broken probe of " + desc.owner->getNameAsString());
    }

    ComponentType getID() const override { return getComponentTypeID(); }
    void onOwnerAddedToLevel(Level*) override { under = "root"; }
    // A probe under a parent keeps that parent's name when the whole tree leaves the level, since
    // its place inside the tree has not changed. One directly under the root ends up with
    // "nothing".
    void onOwnerRemovedFromLevel(Level*) override { under = under == "root" ? "nothing" : under; }
    void onChildAdded(GameObject* child) override { hang(child, getGameObject()->getNameAsString()); }
    // A child taken from its parent falls back to the root and not to "nothing", because
    // removeChild() leaves it in the level as a root object.
    void onChildRemoved(GameObject* child, bool) override { hang(child, "root"); }

    std::string under = "nothing";

private:
    // Children without a Probe, such as "hinge", are passed over.
    static void hang(GameObject* object, const std::string& parent) {
        if (auto* probe = object->getComponent<Probe>())
            probe->under = parent;
    }
};

// Three generations: chest holds lid, and lid holds hinge, which has no Probe. Group2 and Group11
// are the bits 1 and 10, which gives the query flags 0x2 + 0x400 = 0x402 expected further down.
constexpr const char* kChest = R"(
    <GameObject name="chest">
      <Properties QueryFlags="Group2|Group11"/>
      <Component factory="Probe"/>
      <Component factory="GenericData"><Properties HintOffset="0.5 -1"/></Component>
      <ChildList>
        <GameObject name="lid">
          <Component factory="Probe"/>
          <ChildList><GameObject name="hinge"/></ChildList>
        </GameObject>
      </ChildList>
    </GameObject>)";

class GameObjectTest : public WorldTest {
protected:
    void SetUp() override {
        start();
        ComponentProvider::getInstance().registerFactory(std::make_unique<ComponentFactory<Probe>>());
    }

    // The pointer is borrowed from the level that made the object, and it dangles once the object
    // is deleted or destroyed.
    static GameObject* create(const std::string& xml) {
        GameObjectDesc desc;
        desc.initFromXmlText(xml);
        return level("wood").create(desc);
    }

    // The object must carry a Probe; the component pointer is not checked.
    static std::string under(const GameObject* object) { return object->getComponent<Probe>()->under; }
};

TEST_F(GameObjectTest, AChildsPartsEndUpUnderItsParentsWhereverTheParentGoes) {
    GameObject* chest = create(kChest);
    GameObject* lid = object("lid");
    EXPECT_EQ(under(chest), "root");
    EXPECT_EQ(under(lid), "chest");

    // release() takes the whole tree out of the level, so the count drops from three to zero, but
    // the objects live on and can be added to another level.
    level("wood").release(chest);
    EXPECT_EQ(under(chest), "nothing");
    EXPECT_EQ(level("wood").getObjectCount(), 0u);

    level("hut").add("chest", chest);
    EXPECT_TRUE(level("hut").has("hinge"));
    EXPECT_EQ(under(lid), "chest");

    // The new probe starts with "nothing". It can read "chest" only if the parent's probe is told
    // about the child again when the component is added.
    lid->removeComponent(Probe::getComponentTypeID());
    lid->addComponent(Probe::getComponentTypeID());
    EXPECT_EQ(under(lid), "chest");

    chest->removeChild(lid);
    EXPECT_EQ(under(lid), "root");
    EXPECT_THAT(namesOf(level("hut").getRootObjects()), ElementsAre("chest", "lid"));
    // lid is the parent of hinge, so this would close a circle in the tree.
    EXPECT_THROW(object("hinge")->addChild(lid), Exception);
}

TEST_F(GameObjectTest, ObjectsMayGoInAnyOrderAndByAnyWay) {
    create(kChest);
    // A plain delete is allowed too: lid leaves its parent's list, and hinge goes with it.
    delete object("lid");
    EXPECT_FALSE(object("hinge"));
    EXPECT_TRUE(object("chest")->getChildren().empty());

    // guest lives on the stack and is not owned by the manager. Adding it to a parent makes it
    // known to the level by name, but destroying that parent must detach it, as deleting it would
    // free stack memory.
    GameObject guest(GameObjectDesc("guest"));
    guest.setOwnedByManager(false);
    object("chest")->addChild(&guest);
    EXPECT_EQ(object("guest"), &guest);

    level("wood").destroy("chest");
    EXPECT_FALSE(guest.getParent());
    EXPECT_FALSE(level("wood").has("chest"));
}

TEST_F(GameObjectTest, NoObjectIsLostWhenNamesMeetOrChange) {
    GameObject* first = create("<GameObject name='coin'/>");
    auto* second = new GameObject(GameObjectDesc("coin"));
    // The newcomer gets the name, and the object that held it is renamed to "coin_2", so both can
    // still be found.
    level("wood").add("coin", second);
    EXPECT_EQ(object("coin"), second);
    EXPECT_EQ(object("coin_2"), first);

    // The old name is given up at once, and "coin_2" does not move back to it.
    second->setName("penny");
    EXPECT_EQ(object("penny"), second);
    EXPECT_FALSE(object("coin"));
}

TEST_F(GameObjectTest, UnnamedSiblingsAreKeptApartLikeNamedOnes) {
    GameObjectDesc desc;
    ASSERT_TRUE(desc.initFromXmlText(R"(<GameObject name="box"><ChildList>
                                          <GameObject name=""><Component factory="Probe"/></GameObject>
                                          <GameObject name=""/>
                                        </ChildList></GameObject>)"));
    // Going through bytes first means that the empty names have to survive storage as well as
    // creation.
    GameObjectDesc fromBytes;
    fromBytes.initFromBytes(desc.storeAsBytes());

    Level& wood = level("wood");
    GameObject* box = wood.create(fromBytes);
    // The same rule as for "coin": the second sibling takes the name "", and the first becomes
    // "_2", which is the empty name plus the suffix.
    EXPECT_THAT(namesOf(box->getChildren()), ElementsAre("_2", ""));
    EXPECT_EQ(wood.getObjectCount(), 3u);
    EXPECT_EQ(wood.getComponents(Probe::getComponentTypeID()).size(), 1u);

    // back() is the sibling whose name is still empty. Deleting it must drop just that entry, so
    // box and "_2" remain.
    delete box->getChildren().back();
    EXPECT_THAT(namesOf(wood.getRootObjects()), ElementsAre("box"));
    EXPECT_EQ(wood.getObjectCount(), 2u);
    wood.destroy("box");
    EXPECT_EQ(wood.getObjectCount(), 0u);
}

TEST_F(GameObjectTest, AComponentThatThrowsLeavesNothingBehind) {
    // The exception comes from a component of the second child. A count of 0 afterwards means that
    // the parent a and the sibling b are gone as well.
    EXPECT_THAT(
        [] {
            create(R"(<GameObject name="a"><ChildList><GameObject name="b"/><GameObject name="c">
                        <Component factory="Probe"><Properties Broken=""/></Component>
                      </GameObject></ChildList></GameObject>)");
        },
        testing::ThrowsMessage<Exception>("broken probe of c"));
    EXPECT_EQ(level("wood").getObjectCount(), 0u);
}

TEST_F(GameObjectTest, ItsDescriptionSurvivesXmlAndBytes) {
    GameObject* chest = create(kChest);
    // These changes are made on the living object and not in its XML, so getObjectDesc() has to
    // gather the present state for them to reach the copy.
    chest->addComponent(ComponentType::FollowCameraController);
    chest->setAny("DesiredPitch", Ogre::Any(Ogre::Degree(-10)));
    chest->set("CameraControllerType", "ManualYaw");

    std::ostringstream xml;
    chest->getObjectDesc()->storeAsXml(xml, 0);
    // The bytes are made from what was read back from the XML, so a loss in either form shows in
    // the one copy checked below.
    GameObjectDesc fromXml;
    ASSERT_TRUE(fromXml.initFromXmlText(xml.str()));
    GameObjectDesc fromBytes;
    fromBytes.initFromBytes(fromXml.storeAsBytes());

    GameObject copy(fromBytes);
    EXPECT_EQ(copy.getQueryFlags(), 0x402u);
    EXPECT_EQ(copy.get("DesiredPitch"), "-10");
    EXPECT_EQ(copy.get("CameraControllerType"), "ManualYaw");
    EXPECT_EQ(copy.getComponent<GenericDataComponent>()->getVector2Variable("HintOffset"),
              Ogre::Vector2(0.5f, -1));
    EXPECT_THAT(namesOf(copy.getChildren().at(0)->getChildren()), ElementsAre("hinge"));
}

// A component is stored as the type that picks its reader, then as itself, with its type again.
TEST_F(GameObjectTest, AComponentStoredUnderTwoTypesIsRefused) {
    // Gives the stored form of a name, so that it can be searched for and replaced in the raw
    // bytes.
    const auto bytesOf = [](ObjectName name) {
        Serializer writer;
        writer.transfer(name);
        return writer.getWrittenBytes();
    };
    GameObjectDesc desc("x");
    desc.components.push_back(ComponentProvider::getInstance().getFactory("GenericData").createDesc());
    std::string body = storedBytes(desc);
    const std::string type = bytesOf("GenericData");
    // The first match is the type that picks the reader. Searching on from one byte behind it
    // finds the component's own type, and changing that one alone makes the two disagree.
    const std::size_t second = body.find(type, body.find(type) + 1);
    ASSERT_NE(second, std::string::npos);
    body.replace(second, type.size(), bytesOf("Unknown"));

    EXPECT_THAT([&] { readStored<GameObjectDesc>(body); },
                testing::ThrowsMessage<Exception>(
                    testing::HasSubstr("a component of the type 'GenericData' calls itself 'Unknown'")));
}

TEST_F(GameObjectTest, MistakesInADescriptionAreReported) {
    const struct {
        const char* content;
        const char* error;
    } cases[] = {
        {"\n<Component factory='Buton'/>", "text:2: no component factory named 'Buton'"},
        {"<ChildList><GameObject/></ChildList>", "text:1: <GameObject> lacks the attribute 'name'"},
        {"<Component factory='Item'><Properties GFX='a'/></Component>",
         "'x': There is no property named 'GFX'"},
        {"<Properties Position='here'/>", "'x': cannot read Position from 'here'"},
    };
    for (const auto& c : cases) {
        // Mistakes go to the log and not to the caller as an exception. The object is deleted at
        // once so that the name 'x' is free for the next case.
        delete create(std::string("<GameObject name='x'>") + c.content + "</GameObject>");
        EXPECT_EQ(LogWatch::takeErrors(c.error), 1) << c.error;
    }
}

} // namespace
