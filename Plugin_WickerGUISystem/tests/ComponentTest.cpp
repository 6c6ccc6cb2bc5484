/*
 * Checks the components that give game objects a GUI frame, mostly by playing a small level
 * written as XML and then looking at the shapes, quads and log that result. The first tests follow
 * a frame's life with its owner: name, visibility, parent and destruction. Others cover images,
 * the reports of missing ones, the list of properties, and storing a component as bytes and as
 * XML. The last two feed descriptions directly to a component, including one whose reading throws.
 */
#include "support/SceneTest.h"

#include "Loom/ComponentProvider.h"
#include "Loom/Property.h"
#include "Wicker/FrameComponent.h"
#include "Wicker/FrameComponentDesc.h"
#include "Wicker/ImageSet.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace Wicker::GUI;
using Loom::UVector2;

namespace {

// The spaces at both ends let the text be joined with other attributes.
const std::string kRedImage = " ImageSetName='red.png' frameDesc.BackgroundImageName='red.png' ";

class ComponentTest : public SceneTest {
protected:
    static Frame* frameOf(const Loom::GameObject& object) {
        // The object must have at least one frame component, since the first one is taken without
        // asking.
        return FrameComponentBase::findAll(object).front()->getFrame();
    }

    static std::string asXml(Loom::ObjectDesc& desc) {
        std::ostringstream xml;
        desc.storeAsXml(xml, 0);
        return xml.str();
    }
};

TEST_F(ComponentTest, AFrameBearsItsOwnersNameAndIsShownWhileThatIsInALevel) {
    play(object("crate", component("GUIFrame", square(10, 20) + kRedImage)));
    Loom::GameObject& crate = gameObject("crate");
    EXPECT_EQ(shape("crate").getUserData(), &crate);
    ASSERT_EQ(quads().size(), 1u);
    EXPECT_EQ(quads()[0].box, (Box{10, 20, 110, 120}));
    EXPECT_EQ(quads()[0].texture, "red.png");

    crate.setName("barrel");
    EXPECT_EQ(&shape("barrel"), frameOf(crate));
    EXPECT_FALSE(shapes().has("crate"));

    // Releasing takes the object out of the level but leaves it alive, so its frame still exists
    // and is merely not drawn. The test then owns the object and has to delete it, which destroys
    // the frame.
    level().release(&crate);
    EXPECT_TRUE(quads().empty());
    delete &crate;
    EXPECT_FALSE(shapes().has("barrel"));
}

TEST_F(ComponentTest, ComponentsThatShareANameRenameAndDestroyOnlyTheirOwnFrames) {
    // Both components want their frame to bear the owner's name. Shape names are unique, so the
    // second one gets a number appended, as the rename below shows: "old_key" and "old_key1".
    play(object("key", component("GUIFrame") + component("GUITextFrame")));
    const unsigned shapesBefore = shapes().getObjectCount();
    {
        // The twin asks for a name that is taken already. Neither its renaming nor its destruction
        // at the end of the block may touch the frames of the first object, so the count of shapes
        // must return to where it was.
        Loom::GameObject twin(Loom::GameObjectDesc("key"));
        twin.addComponent(Loom::ComponentType::GUIFrame);
        twin.setName("lock");
    }
    EXPECT_EQ(shapes().getObjectCount(), shapesBefore);

    gameObject("key").setName("old_key");
    const auto components = FrameComponentBase::findAll(gameObject("old_key"));
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[0]->getFrame()->getName(), "old_key");
    EXPECT_EQ(components[1]->getFrame()->getName(), "old_key1");
}

TEST_F(ComponentTest, AChildsFrameLiesInItsParentsAndOutlivesIt) {
    play(object("table", component("GUIFrame", square(300, 200)) + "<ChildList>" +
                             object("cup", component("GUIFrame", square(5, 5))) + "</ChildList>"));
    EXPECT_EQ(shape("cup").getParentShape(), &shape("table"));

    gameObject("table").removeComponent(Loom::ComponentType::GUIFrame);
    ASSERT_TRUE(shapes().has("cup"));
    // The child's frame is left without any parent; it does not move up to the root sheet.
    EXPECT_EQ(shape("cup").getParentShape(), nullptr);
}

TEST_F(ComponentTest, OnlyAFrameComponentCanKeepARemovedChildInPlace) {
    // Builds a parent with the given kind of frame and a child with two frames, a picture first
    // and a text second. The checks below rely on that order.
    const auto family = [](const std::string& factory) {
        const std::string parts =
            component("GUIFrame", square(5, 5)) + component("GUITextFrame", square(5, 5));
        return object(factory, component(factory, square(300, 200)) + "<ChildList>" +
                                   object(factory + "_child", parts) + "</ChildList>");
    };
    play(family("GUIFrame") + family("GUITextFrame") + family("GUISlideShowFrame"));

    // The child's text frame goes to the root sheet in all three cases. Only under a GUIFrame is
    // its position converted: 300 + 5 and 200 + 5 give 305, 205, while the other kinds leave 5, 5.
    // The picture frame behaves the other way round and stays off the root sheet only in the
    // GUIFrame case.
    const struct {
        std::string parent;
        bool pictureLeaves;
        UVector2 textPosition;
    } cases[] = {
        {"GUIFrame", false, UVector2::pixels(305, 205)},
        {"GUITextFrame", true, UVector2::pixels(5, 5)},
        {"GUISlideShowFrame", true, UVector2::pixels(5, 5)},
    };
    for (const auto& c : cases) {
        Loom::GameObject& child = gameObject(c.parent + "_child");
        gameObject(c.parent).removeChild(&child, /*keepScreenPosition=*/true);

        const auto parts = FrameComponentBase::findAll(child);
        EXPECT_EQ(parts[0]->getFrame()->getParentShape() == shapes().getRootSheet(), c.pictureLeaves)
            << c.parent;
        EXPECT_EQ(parts[1]->getFrame()->getParentShape(), shapes().getRootSheet()) << c.parent;
        EXPECT_EQ(parts[1]->getFramePosition(), c.textPosition) << c.parent;
    }
}

TEST_F(ComponentTest, ARemovedChildKeepsItsPlaceOnAScaledAndTurnedScreen) {
    play(object("table", component("GUIFrame", square(300, 200)) + "<ChildList>" +
                             object("cup", component("GUIFrame", square(5, 5))) + "</ChildList>"));
    // With the sheet scaled and turned, a position in the sheet is no longer a position on the
    // screen: 300 units in it are 150 pixels along another axis. Keeping the place therefore has
    // to be right in the sheet's own coordinates.
    Sheet& root = *shapes().getRootSheet();
    root.setScale(0.5f);
    root.setRotation(Ogre::Degree(90));
    const auto placeOfCup = [&] {
        // Transforms are read after a frame, so that they include the latest change of parent.
        frame();
        return shape("cup").getTransform().getTranslation();
    };
    const Ogre::Vector2 before = placeOfCup();

    gameObject("table").removeChild(&gameObject("cup"), /*keepScreenPosition=*/true);
    ASSERT_EQ(shape("cup").getParentShape(), &root);
    const Ogre::Vector2 after = placeOfCup();
    EXPECT_NEAR(after.x, before.x, 0.01f);
    EXPECT_NEAR(after.y, before.y, 0.01f);
}

TEST_F(ComponentTest, ImagesComeOnlyFromASetOfTheComponentsOwn) {
    play(object("sign", component("GUIFrame")));
    auto& sign = *gameObject("sign").getComponent<FrameComponent>();

    // The image exists in the root sheet's set, but the component has no set of its own yet and
    // must not fall back on that one.
    sign.setImageName(shapes().getRootSheet()->getImageSet()->getFirstImage()->name);
    EXPECT_FALSE(sign.getImage());

    // Naming a texture as the set is enough to select its image, with no further call for the
    // image name.
    sign.setImageSetName("red.png");
    EXPECT_EQ(sign.getImageName(), "red.png");
    gameObject("sign").fire("EventResizeToNativeTextureSize");
    EXPECT_EQ(sign.getSize(), UVector2::pixels(40, 20));
    shapes().getRootSheet()->setNativeResolution({400, 100});
    sign.resizeToNativeTextureSize();
    // With a native resolution the size becomes relative to it: 40 / 400 = 0.1 and 20 / 100 = 0.2.
    // Without one, as above, it stays in pixels.
    EXPECT_EQ(sign.getSize(), UVector2::relative(0.1f, 0.2f));

    // This name stands for having no set: the image goes and the set's name reads back as empty.
    sign.setImageSetName("0x0");
    EXPECT_FALSE(sign.getImage());
    EXPECT_EQ(sign.getImageSetName(), "");
}

TEST_F(ComponentTest, AMissingImageIsNamedOnceWithTheFileLineAndObjectThatAskedForIt) {
    // The two cases fail for different reasons: the shelf's set exists but lacks the image, while
    // for the crate there is neither a set nor a texture of that name. Each has a message of its
    // own.
    const struct {
        const char* object;
        const char* properties;
    } cases[] = {
        {"shelf", " ImageSetName='red.png' frameDesc.BackgroundImageName='rd.png' "},
        {"crate", " ImageSetName='rd.png' frameDesc.BackgroundImageName='rd.png' "},
    };
    // Each object on a line of its own, its properties on the line after its component's.
    std::string objects;
    for (const auto& c : cases)
        objects += "\n" + object(c.object, "<Component factory='GUIFrame'>\n<Properties " + square(0, 0) +
                                               c.properties + "/></Component>");
    play(objects);
    // Playing the same level again must not repeat the messages, which is why the counts below are
    // still 1.
    play(objects);

    for (const auto& c : cases) {
        EXPECT_EQ(LogWatch::count("'" + std::string(c.object) + "' asks for '"), 1) << c.object;
        EXPECT_EQ(shape(c.object).getBackgroundImageName(), "") << c.object;
    }
    EXPECT_EQ(LogWatch::count("scene.objects.level.xml:3: 'shelf' asks for 'rd.png': the image set 'red.png' "
                              "has no image"),
              1);
    EXPECT_EQ(
        LogWatch::count("scene.objects.level.xml:5: 'crate' asks for 'rd.png': there is no image set or "
                        "texture"),
        1);
}

TEST_F(ComponentTest, AMissingImageAskedForOutsideALevelsFileIsNamedWithoutAPlace) {
    // A level is read first, so that a file and line remembered from it would wrongly turn up in
    // the later message. The expected text has the object's name directly after the manager's,
    // with no place between them.
    play("\n" + object("shelf", component("GUIFrame", square(0, 0))));
    auto& frame = dynamic_cast<FrameComponent&>(player().addComponent(Loom::ComponentType::GUIFrame));
    frame.setImageSetName("rd.png");
    EXPECT_EQ(LogWatch::count("ImageSetManager: '" + player().getNameAsString() + "' asks for 'rd.png'"), 1);
}

TEST_F(ComponentTest, EachKindOffersItsPropertiesInOrder) {
    const struct {
        Loom::ComponentType type;
        std::size_t count;
        const char* twentyFourth;
        const char* lastBeforeHandlers;
    } cases[] = {
        {Loom::ComponentType::GUIFrame, 34, "ImageAnimationCycleType", "Draggable"},
        {Loom::ComponentType::GUISlideShowFrame, 36, "TransitionTime", "Draggable"},
        {Loom::ComponentType::GUITextFrame, 45, "ImageAnimationCycleType", "TextEnabled"},
    };
    for (const auto& c : cases) {
        const Loom::PropertyList list = player().addComponent(c.type).getPropertyList();
        // This has to stop the test on failure, because the fixed indexes below need a list of the
        // full length.
        ASSERT_EQ(list.size(), c.count);
        EXPECT_EQ(list[14]->getName(), "ImageSetName");
        EXPECT_FALSE(list[16]->isUserEditable());
        EXPECT_EQ(list[23]->getName(), c.twentyFourth);
        // The last eight entries come after the named one: of 34 properties, index 25 is
        // "Draggable" and 26 to 33 follow it.
        EXPECT_EQ(list[c.count - 9]->getName(), c.lastBeforeHandlers);
    }
}

TEST_F(ComponentTest, WhatIsSetThroughPropertiesSurvivesBothStoredForms) {
    using Settings = std::map<std::string, std::string>;
    // Every kind of component must store these, whatever it adds of its own. The texts are written
    // just as the getters return them, because the comparison at the end is between strings.
    const Settings common = {
        {"Depth", "7"},
        {"EnabledState", "PassThrough"},
        {"FramePosition", "0.5,10 0.25,-4"},
        {"Alpha", "0.5"},
        {"InheritFlags", "Size"},
        {"ImageSetName", "red.png"},
        {"ImageUVScrollAnim", "0 0.5"},
        {"Draggable", "true"},
        {"PivotAlignment", "Center"},
        {"KeyClickedEventHandler", "onClick"},
    };
    const struct {
        const char* factory;
        Settings own;
        long keys;
    } cases[] = {
        {"GUIFrame", {{"ImageSetAnimationSequenceFPS", "12"}}, 33},
        {"GUISlideShowFrame",
         {{"TransitionType", "Fade"}, {"DisplayTime", "3"}, {"TransitionTime", "2"}},
         36},
        {"GUITextFrame", {{"FontName", "Tahoma"}, {"OutlineMode", "Shadow"}, {"Padding", "4"}}, 44},
    };
    // Each case is copied, not referenced, because the common settings are merged into its own.
    // The insertion keeps entries that are there already, so a case's own value would win over a
    // common one.
    for (auto c : cases) {
        const auto& factory = Loom::ComponentProvider::getInstance().getFactory(c.factory);
        c.own.insert(common.begin(), common.end());
        Loom::Component& original = player().addComponent(factory.getComponentTypeID());
        for (const auto& [property, text] : c.own)
            original.set(property, text);
        const auto saved = original.getObjectDesc();

        // Both forms start from the same saved description and are read into empty ones from the
        // same factory, so a property that either form loses shows up in the copy.
        const auto fromBytes = factory.createDesc();
        fromBytes->initFromBytes(saved->storeAsBytes());
        const auto fromXml = factory.createDesc();
        ASSERT_TRUE(fromXml->initFromXmlText(asXml(*saved)));
        EXPECT_EQ(std::ranges::distance(fromXml->properties), c.keys) << c.factory;

        for (const auto& desc : {fromBytes, fromXml}) {
            // A new object for each form ensures that the values read back come from the
            // description and not from an earlier round.
            Loom::GameObject copy(Loom::GameObjectDesc("copy"));
            copy.addComponent(*desc);
            for (const auto& [property, text] : c.own)
                EXPECT_EQ(copy.get(property), text) << c.factory << ' ' << property;
        }
    }
}

TEST_F(ComponentTest, ADescriptionOfAnotherTypeNameLeavesTheFrameAlone) {
    auto& hero = dynamic_cast<FrameComponent&>(player().addComponent(Loom::ComponentType::GUIFrame));
    FrameComponentDesc desc;
    desc.frameDesc.depth = 7;

    // The foreign type name has to come first: the depth must still differ from 7 after it, which
    // could not be seen once the matching description had set it.
    for (const std::string typeName : {"GUITextFrame", "GUIFrame"}) {
        desc.typeName = typeName;
        hero.initFromObjectDesc(desc);
        EXPECT_EQ(hero.getDepth() == 7, typeName == "GUIFrame");
    }
}

TEST_F(ComponentTest, AnExceptionWhileReadingADescriptionDoesNotCostLaterLayoutsTheirChildren) {
    // Hiding a shape raises this event, and the description below is for a hidden frame, so the
    // exception strikes in the middle of reading it.
    const auto thrower = Loom::Object::Connect(
        Shape::EventHidden,
        Loom::createEventHandler([](const Loom::EventArgs&) { throw Loom::Exception("no"); }), 0,
        Loom::Lifetime::Connection);
    FrameComponentDesc desc;
    desc.typeName = "GUIFrame";
    desc.frameDesc.visible = false;

    EXPECT_THROW(player().addComponent(desc), Loom::Exception);

    // The flag is static and therefore shared by all shapes. Left set after the exception, it
    // would make later descriptions lose their children, so it has to be reset on the way out as
    // well.
    EXPECT_FALSE(Shape::IgnoreChildShapesInDesc);
    EXPECT_FALSE(shapes().has("hero"));
}

} // namespace
