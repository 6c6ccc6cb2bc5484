// What holds for every class that the manager has a factory for.

#include "support/WidgetTest.h"

#include "Wicker/ImageSetManager.h"

#include <map>
#include <sstream>

using namespace Wicker::GUI;

namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// Keeps the order and appends without looking for repeated keys. The left list is taken by value,
// so the shared constants stay as they are.
Values operator+(Values values, const Values& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// None is its key's default, and no two of one type are alike.
const Values kShape = {{"AlphaValue", "0.5"}, {"Depth", "7"}, {"Position", "0.25,3 0.5,4"}};
const Values kFrame =
    kShape + Values{{"Rectangle", "0,0 0,0 0.5,10 0,80"}, {"AlphaMaskCollisionEnabled", "true"}};
const Values kText = kFrame + Values{
                                  {"LocalizedTextID", "ID_HELLO"},
                                  {"FontName", "Univers-14"},
                                  {"HorzTextAlignment", "2"},
                                  {"VertTextAlignment", "1"},
                                  {"TextColor", "0.25 0.5 1 0.75"},
                                  {"OutlineMode", "3"},
                                  {"FontScale", "1.5"},
                                  {"TextEnabled", "false"},
                                  {"Padding", "3"},
                                  {"LineSpacing", "5"},
                                  {"CharSpacing", "1"},
                              };

// The keys are factory names, and the values are written just as a description gives them back,
// since they are compared as text. A class that gains a factory needs an entry here, or the count
// check in the round trip test fails.
const std::map<std::string, Values> kClasses = {
    {"Frame", kFrame + Values{{"BackgroundImageName", "CheckboxMark"}}},
    {"TextFrame", kText + Values{{"AutoScaled", "true"}}},
    {"TextInputFrame", kText},
    {"Button", kText + Values{{"ButtonState", "2"}}},
    {"SimpleButton", kFrame},
    {"Slider",
     kFrame +
         Values{{"SliderPosition", "0.75"}, {"MinValue", "-2"}, {"MaxValue", "9"}, {"StepSize", "0.125"}}},
    {"Checkbox", kText + Values{{"Checked", "true"}}},
    {"Widget", kFrame},
    {"ScrollableFrame", kFrame},
    {"TextListFrame", kText},
    {"Sheet", {{"Depth", "7"}, {"InTransitionDuration", "2"}}},
    {"SlideShowFrame",
     kFrame + Values{{"DisplayTime", "2"}, {"TransitionTime", "0.25"}, {"TransitionType", "1"}}},
};

class ShapeClassesTest : public WidgetTest {
protected:
    // The properties have to be written to the map first, because the tests read them with
    // get(key).
    static Loom::Ptr<ShapeDesc> describe(const Shape& shape) {
        const auto desc = std::dynamic_pointer_cast<ShapeDesc>(shape.getObjectDesc());
        desc->writePropertiesToMap();
        return desc;
    }

    // The child is added to every class, also to those that build parts of their own, so that
    // saved children and built parts can be told apart.
    Shape& makeWithChild(const std::string& factory, const Values& values) {
        std::string properties;
        for (const auto& [key, text] : values)
            properties += key + "='" + text + "' ";
        Shape& subject = make<Shape>(factory, "subject", properties);
        subject.addChild(&make("Frame", "child"));
        return subject;
    }

    Shape& reloadAsXml(Shape& subject) {
        std::ostringstream xml;
        // The text must be complete before the shape is destroyed, as it is read from the living
        // shape. The shape must be gone before the load, or its name would still be taken and the
        // copy would get another.
        describe(subject)->storeAsXml(xml, 0);
        shapes().destroyShape(subject);
        return load(xml.str());
    }

    static Shape& reloadAsBinary(Shape& subject) {
        // The description comes from the factory of the shape's own type, so the bytes are read
        // back by the class that wrote them. As with XML, the old shape goes before the new one is
        // made, to free the names.
        const Loom::Ptr<ShapeDesc> desc = ShapeManager::getFactory(subject.getTypeName())->createDesc();
        desc->initFromBytes(std::dynamic_pointer_cast<ShapeDesc>(subject.getObjectDesc())->storeAsBytes());
        shapes().destroyShape(subject);
        return *shapes().create(*desc);
    }
};

TEST_F(ShapeClassesTest, EachSurvivesBeingSavedAndReloadedAsXmlAndAsBinary) {
    ASSERT_EQ(ShapeManager::getFactoryCount(), kClasses.size());
    for (const auto& [factory, values] : kClasses) {
        SCOPED_TRACE(factory);
        Shape& original = makeWithChild(factory, values);
        // This counts the added child and whatever parts the class built itself. If the parts were
        // saved too, a reload would build them and load them as well, and the count would grow.
        const unsigned childCount = original.getChildCount();

        // The two ways are chained, so a value has to survive both to arrive here.
        Shape& reloaded = reloadAsBinary(reloadAsXml(original));
        EXPECT_EQ(reloaded.getTypeName(), factory);
        EXPECT_EQ(reloaded.getChildCount(), childCount) << "its parts are not saved";
        // The child is found under its old name, which also shows that no renamed double was made.
        EXPECT_EQ(shape("child").getParentShape(), &reloaded);
        const Loom::Ptr<ShapeDesc> desc = describe(reloaded);
        for (const auto& [key, text] : values)
            EXPECT_EQ(desc->get(key), text) << key;
        // Frees the names 'subject' and 'child' for the next class in the loop.
        shapes().destroyShape(reloaded);
    }
}

TEST_F(ShapeClassesTest, EachCanBeMadeByNameAndDrawn) {
    for (const auto& [factory, values] : kClasses)
        EXPECT_EQ(shapes().create("a" + factory, factory)->getTypeName(), factory);
    frame();
}

TEST_F(ShapeClassesTest, AWidgetWithoutItsImagesDrawsWhatItCanAndLogsOnce) {
    // The set holds a single image for each of the three widgets, so each can draw one quad with
    // it and none without a set.
    writeResource("scraps.imageset", R"(
        <Imageset Name='scraps' Imagefile='white.dds' HorzTextureRes='4' VertTextureRes='4' NativeHorzRes='1280' NativeVertRes='960' AutoScaled='false'>
          <Image Name='SliderThumbNormal' XPos='0' YPos='0' Width='4' Height='4'/>
          <Image Name='CheckboxNormal' XPos='0' YPos='0' Width='4' Height='4'/>
          <Image Name='WindowFrameCenter' XPos='0' YPos='0' Width='4' Height='4'/>
        </Imageset>)");
    ImageSetManager& imageSets = ImageSetManager::getInstance();

    // The cast is needed because the elements of a braced list in a loop must all have one type,
    // and a bare nullptr has its own.
    for (ImageSet* skin : {imageSets.create("scraps.imageset"), static_cast<ImageSet*>(nullptr)}) {
        imageSets.setDefaultImageSet(skin);
        for (const char* factory : {"Slider", "Checkbox", "Widget"}) {
            Frame& widget = make(factory, "bare", at(100, 100, 200, 50));
            // Time passes and a click lands on the middle of the widget, 100 + 200 / 2 and 100 +
            // 50 / 2, so that it goes through several states. The missing images must still be
            // logged only once.
            step(0.1f);
            click(200, 125);
            moveMouse(0, 0);
            EXPECT_EQ(quads().size(), skin ? 1u : 0u) << factory;
            EXPECT_EQ(LogWatch::takeErrors("'bare' lacks the images"), 1) << factory;
            shapes().destroyShape(widget);
        }
    }
}

TEST_F(ShapeClassesTest, AWidgetWithoutImagesTakesThoseOfANewDefaultSetAtOnce) {
    ImageSetManager& imageSets = ImageSetManager::getInstance();
    ImageSet* skin = imageSets.getDefaultImageSet();
    imageSets.setDefaultImageSet(nullptr);
    // The slider is made while there is no default set, so it must look for its images again when
    // one is set, without being made anew.
    make("Slider", "slider", at(100, 100, 200, 50));
    EXPECT_EQ(quads().size(), 0u);
    EXPECT_EQ(LogWatch::takeErrors("'slider' lacks the images"), 1);
    frame();

    imageSets.setDefaultImageSet(skin);
    EXPECT_GT(quads().size(), 0u);
}

} // namespace
