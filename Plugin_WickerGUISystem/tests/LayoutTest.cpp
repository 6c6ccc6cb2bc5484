/*
 * Checks that a layout keeps its meaning on the ways between XML text, description objects, bytes
 * and live shapes. Many tests take two routes to the same shape, write both results as XML and
 * compare the strings. Layouts are built from nested snippets in which line breaks are placed on
 * purpose, because error messages must name the line of the faulty shape. Shapes are found by name
 * in one shared manager, so a test that loads the same layout again first destroys what the
 * earlier load made.
 */
#include "support/ShapeTreeTest.h"

#include "Loom/XmlHelper.h"
#include "Wicker/SheetDesc.h"
#include "Wicker/TextFrame.h"
#include "Wicker/TextFrameDesc.h"

#include <cmath>
#include <functional>
#include <sstream>
#include <tuple>

using namespace Wicker::GUI;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// Every key has a value that is neither its default nor that of a neighbour.
constexpr const char* kEveryKey = R"(
<Shape name="page" factory="Sheet">
  <Properties InTransitionType="33" OutTransitionType="4" InTransitionDuration="0.25" OutTransitionDuration="2"
              Alignment="3" ScaleMode="1" NativeResolution="800 400"/>
  <ChildList>
    <!-- a comment -->
    <Shape name="picture" factory="Frame">
      <Properties AlphaValue="0.5" InheritFlags="5" Depth="42" TabIndex="-3" Visible="false" VisibilityFlags="6"
                  EnabledState="1" MoveToFrontOnActivate="false" Position="0.5,1 0.25,2" Scale="2 3" Shear="0.125 4"
                  Rotation="1.5" BackgroundColor="0.25 0.5 0.75 0.125" ImageSetName="white.dds"
                  CursorEnteredHandler="h1" CursorLeftHandler="h2" ActivatedHandler="h3" DeactivatedHandler="h4"
                  KeyPressedHandler="h5" KeyReleasedHandler="h6" KeyClickedHandler="h7" KeyDoubleClickedHandler="h8"
                  Rectangle="0.5,-15 0.25,-20 0,30 0,40" BackgroundImageName="white.dds" BackgroundEnabled="true"
                  BackgroundImageEnabled="false" ImageSetAnimationSequenceFPS="12" ImageAnimationCycleType="2"
                  IsPlayingForwards="false" AlphaMaskCollisionEnabled="true" PivotAlignment="5"
                  BackgroundImageUVOffset="0.25 -0.5" BackgroundImageUVScrollAnim="1 2"/>
      <ChildList><Shape factory="Frame"><Properties Depth="7"/></Shape></ChildList>
    </Shape>
  </ChildList>
</Shape>)";

// The description is not const because writing it as XML fills its property maps. Take the bytes
// first where both forms are needed.
std::string toXml(Loom::ObjectDesc& desc) {
    std::ostringstream out;
    desc.storeAsXml(out, 0);
    return out.str();
}

/// The element holds all that the expected one does.
void expectToHold(const TiXmlElement* actual, const TiXmlElement& expected) {
    // Ends only this call when the element is missing, so the attributes below are not read
    // through null.
    ASSERT_NE(actual, nullptr) << expected.Value();
    // Walks the expected attributes only, so further ones in the actual element pass. One that is
    // absent there yields null, which EXPECT_STREQ reports as a difference.
    for (const TiXmlAttribute* attribute = expected.FirstAttribute(); attribute;
         attribute = attribute->Next())
        EXPECT_STREQ(actual->Attribute(attribute->Name()), attribute->Value()) << attribute->Name();
    // Each child is compared with the first one of the same tag. The expected tree must therefore
    // not hold two siblings with equal tags.
    for (const TiXmlElement* child : Loom::XmlHelper::getChildElements(expected))
        expectToHold(actual->FirstChildElement(child->Value()), *child);
}

// An empty name gives name='', which stands for an unnamed shape in the tests below.
std::string nest(const std::string& name, const std::string& children = "") {
    return "<Shape name='" + name + "' factory='Frame'><ChildList>" + children + "</ChildList></Shape>";
}

FrameDesc describe(const std::string& xml) {
    FrameDesc desc;
    // An ASSERT would not compile here, since it returns without a value.
    EXPECT_TRUE(desc.initFromXmlText(xml));
    return desc;
}

using LayoutTest = ShapeTreeTest;

TEST_F(LayoutTest, EveryKeySurvivesTheWayThroughLiveShapesAndXml) {
    const std::string saved = toXml(*load(kEveryKey).getObjectDesc());
    // The documents own the elements that are compared, so they have to outlive the comparison.
    TiXmlDocument expected;
    TiXmlDocument actual;
    expectToHold(&Loom::XmlHelper::parseDocument(saved, "saved", actual),
                 Loom::XmlHelper::parseDocument(kEveryKey, "source", expected));

    shapes().destroy("page");
    // The first comparison lets additional attributes pass. The second round starts from the saved
    // text, so here the whole strings must agree.
    EXPECT_EQ(toXml(*load(saved).getObjectDesc()), saved);
}

TEST_F(LayoutTest, TheBinaryFormKeepsAllAndAlsoTheHandlersWithoutAKey) {
    Shape& page = load(kEveryKey);
    // This handler has no XML key. The XML comparison below would not notice its loss, so it is
    // read back directly at the end.
    shape("picture").setEventHandler(ScriptedBehavior::KeyQuadrupleClicked, "h10");
    const Loom::Ptr<Loom::ObjectDesc> saved = page.getObjectDesc();
    const std::string bytes = saved->storeAsBytes(); // before the XML form fills the property maps
    shapes().destroy("page");

    SheetDesc restored;
    restored.initFromBytes(bytes);
    EXPECT_EQ(toXml(*shapes().create(restored)->getObjectDesc()), toXml(*saved));
    EXPECT_EQ(shape("picture").getEventHandler(ScriptedBehavior::KeyQuadrupleClicked), "h10");

    restored.children.front()->typeName = "Buton";
    // Only descriptions are handled here, so the unknown factory is reported before a shape is
    // made from it.
    EXPECT_THAT([&] { SheetDesc().initFromBytes(restored.storeAsBytes()); },
                ThrowsMessage<Loom::Exception>(HasSubstr("no shape factory named 'Buton'")));
}

TEST_F(LayoutTest, AFactoryThatWasReplacedOrRemovedMakesNoMoreShapes) {
    const std::string layout = "<Shape name='odd' factory='Odd'/>";
    // The factory name and the type name are separate: the shape made by 'Odd' reports the type
    // name of its class. Registering the same name again replaces the first factory.
    ShapeManager::registerObjectFactory<Frame, FrameDesc>("Odd");
    EXPECT_EQ(load(layout).getTypeName(), FrameDesc::TypeName);
    shapes().destroy("odd");

    ShapeManager::registerObjectFactory<TextFrame, TextFrameDesc>("Odd");
    EXPECT_EQ(load(layout).getTypeName(), TextFrameDesc::TypeName);
    shapes().destroy("odd");

    ShapeManager::removeObjectFactory("Odd");
    EXPECT_THAT([&] { load(layout); },
                ThrowsMessage<Loom::Exception>(HasSubstr("no shape factory named 'Odd'")));
}

// A description brings its own defaults and imposes them even where the XML has no such key, while
// a shape made by name keeps those of its constructor. The two sets differ, for instance None
// against TopLeft for the pivot and no transition against Fade.
TEST_F(LayoutTest, DefaultsDifferBetweenADescriptionAndAShapeMadeByName) {
    const Frame& described = make("Frame", "described");
    const Frame& named = *shapes().createAs<Frame>("named", "Frame");
    EXPECT_FALSE(described.getBackgroundEnabled());
    EXPECT_TRUE(named.getBackgroundEnabled());
    EXPECT_EQ(described.getPivotAlignment(), eAlignment::None);
    EXPECT_EQ(named.getPivotAlignment(), eAlignment::TopLeft);

    EXPECT_EQ(make<Sheet>("Sheet", "describedSheet").getInTransitionType(), Sheet::NoTransition);
    EXPECT_EQ(shapes().createAs<Sheet>("namedSheet", "Sheet")->getInTransitionType(), Sheet::Fade);
}

// A new frame is given only the values of a description that it does not hold already, in every bit.
TEST_F(LayoutTest, AFrameTakesADescriptionAsItsSettersWouldTakeIt) {
    const auto byDescription = [&](FrameDesc desc) { return toXml(*shapes().create(desc)->getObjectDesc()); };
    const auto bySetters = [&](const FrameDesc& desc) {
        // The frame starts with the constructor's defaults, not with those of a description, so
        // every field that differs needs its setter below. A new field of FrameDesc needs a line
        // here too, or this route will not carry it.
        Frame& frame = *shapes().createAs<Frame>(desc.name, "Frame");
        frame.setAlpha(desc.alpha);
        frame.setInheritFlags(desc.inheritFlags);
        frame.setBackgroundColor(desc.backgroundColor);
        frame.setPosition(desc.position);
        frame.setScale(desc.scale);
        frame.setShear(desc.shear);
        frame.setRotation(desc.rotation);
        frame.setMoveToFrontOnActivate(desc.moveToFrontOnActivate);
        frame.setEnabledState(desc.enabledState);
        frame.setVisibilityFlags(desc.visibilityFlags);
        frame.setVisible(desc.visible);
        frame.setDepth(desc.depth);
        frame.setTabIndex(desc.tabIndex);
        frame.setRectangle(desc.rectangle);
        frame.setBackgroundEnabled(desc.backgroundEnabled);
        frame.setBackgroundImageEnabled(desc.backgroundImageEnabled);
        frame.setImageAnimationCycleType(desc.imageAnimationCycleType);
        frame.setImageSetAnimationSequenceFPS(desc.imageSetAnimationSequenceFPS);
        frame.setAlphaMaskCollisionEnabled(desc.alphaMaskCollisionEnabled);
        frame.setPivotAlignment(desc.pivotAlignment);
        frame.setBackgroundImageUVOffset(desc.backgroundImageUVOffset);
        frame.setBackgroundImageUVScrollAnim(desc.backgroundImageUVScrollAnim);
        return toXml(*frame.getObjectDesc());
    };

    // Minus zero equals zero under ==. A comparison by value would take it for the value already
    // held, skip it and lose the sign, which is why the bits have to be compared.
    const float minusZero = -0.0f;
    const std::function<void(FrameDesc&)> cases[] = {
        [](FrameDesc&) {}, // all the defaults of a description
        [&](FrameDesc& desc) {
            desc.alpha = 1; // as a frame made by name holds them
            desc.backgroundEnabled = true;
            desc.backgroundImageEnabled = true;
            desc.pivotAlignment = eAlignment::TopLeft;
            desc.depth = Shape::kDefaultDepth;
        },
        [&](FrameDesc& desc) {
            desc.alpha = minusZero;
            desc.backgroundColor = Ogre::ColourValue(minusZero, 1, minusZero, 1);
            desc.scale = {minusZero, 1};
            desc.shear = {0, minusZero};
            desc.rotation = Ogre::Radian(minusZero);
            desc.backgroundImageUVOffset = {minusZero, 0};
            desc.backgroundImageUVScrollAnim = {0, minusZero};
        },
        [&](FrameDesc& desc) {
            // Values beyond the usual range, and a NaN that does not even equal itself. Whatever
            // the setters make of them, the description has to arrive at the same.
            desc.alpha = 2;
            desc.scale = {NAN, 2};
            desc.backgroundImageUVOffset = {2.5f, -3};
            desc.backgroundImageUVScrollAnim = {1, 0};
            desc.visibilityFlags = 6;
        },
    };
    for (const auto& edit : cases) {
        FrameDesc desc;
        desc.name = "frame";
        edit(desc);
        // Kept as text, because the frame is destroyed before the other route may use its name.
        // Both frames need the same name, as it is part of the XML.
        const std::string expected = bySetters(desc);
        shapes().destroy("frame");
        EXPECT_EQ(byDescription(desc), expected);
        shapes().destroy("frame");
    }

    // If both routes lost the sign, the strings above would still agree. The bits are therefore
    // checked on the live shape as well, with signbit because EXPECT_EQ cannot tell the two zeros
    // apart.
    FrameDesc turned;
    turned.name = "frame";
    turned.rotation = Ogre::Radian(minusZero);
    turned.scale = {minusZero, 1};
    const Shape& frame = *shapes().create(turned);
    EXPECT_TRUE(std::signbit(frame.getRotation().valueRadians()));
    EXPECT_TRUE(std::signbit(frame.getScale().x));
}

TEST_F(LayoutTest, ReadingRestoresTheDefaultsButForASheetsFrameFields) {
    SheetDesc desc;
    desc.initFromXmlText(
        "<Shape name='a'><Properties Depth='1' TabIndex='1' ScaleMode='1' PivotAlignment='5'/></Shape>");
    // Read into the same description, this element has nothing to set. Name and type stay, and the
    // depth, tab index and scale mode fall back to their defaults, but the pivot, a field of the
    // frame part, keeps the Center that was read as 5 before.
    desc.initFromXmlText("<Shape/>");

    EXPECT_EQ(desc.name, "a");
    EXPECT_EQ(desc.typeName, "Sheet");
    EXPECT_EQ(desc.depth, 100u);
    EXPECT_EQ(desc.tabIndex, -1);
    EXPECT_EQ(desc.scaleMode, Sheet::eScaleMode::AutoScale);
    EXPECT_EQ(desc.pivotAlignment, eAlignment::Center);
}

TEST_F(LayoutTest, AFaultyLayoutIsReportedAndLeavesNothingBehind) {
    const struct {
        std::string xml;
        const char* message;
    } cases[] = {
        {nest("a", nest("b") + "\n<Shape factory='Buton'/>"),
         ".gui_shape.xml:2: no shape factory named 'Buton'"},
        {nest("a", "\n\n<Shape name='b'/>"), ".gui_shape.xml:3: <Shape> lacks the attribute 'factory'"},
        {nest("a", nest("old") + "\n" + nest("b", "\n" + nest("a"))),
         ".gui_shape.xml:3: A child bears the name of its ancestor 'a'"},
        {nest("a", nest("old") + nest("b", "\n" + nest("b"))),
         ".gui_shape.xml:2: A child bears the name of its ancestor 'b'"},
        {nest("a", "\n" + nest("b", nest("sheet"))),
         ".gui_shape.xml:2: A child bears the name of its ancestor 'sheet'"},
    };
    // Two of the layouts name this existing frame as a child. A load that fails must neither lose
    // it nor leave new names, so the list is taken once it is there.
    addFrame("old");
    const auto namesBefore = shapes().getNameList();
    for (const auto& c : cases) {
        EXPECT_THAT([&] { load(c.xml); }, ThrowsMessage<Loom::Exception>(HasSubstr(c.message)));
        EXPECT_EQ(shapes().getNameList(), namesBefore) << c.message;
    }
}

TEST_F(LayoutTest, AnErrorInMakingTheShapesNamesTheLineOfTheShape) {
    // The list of sheets has a fixed capacity, and this is what is left of it. The loop below runs
    // to i == room inclusive and so makes exactly one sheet too many.
    const auto room = static_cast<int>(ShapeManager::SheetList::capacity() - shapes().getSheetList().size());
    std::string sheets;
    for (int i = 0; i <= room; ++i)
        sheets += "\n<Shape name='page" + std::to_string(i) + "' factory='Sheet'/>";

    // Once only: a failed try leaves the sheet that did not fit.
    std::string error;
    // If nothing is thrown the text stays empty and the check after it fails.
    try {
        load(nest("pages", sheets));
    } catch (const Loom::Exception& thrown) {
        error = thrown.what();
    }
    EXPECT_THAT(error, HasSubstr(".gui_shape.xml:" + std::to_string(room + 2) + ": Array is full"));
}

TEST_F(LayoutTest, AMissingImageIsNamedOnceWithTheFileAndLineOfTheShapeThatAskedForIt) {
    const auto frame = [](const std::string& name, const std::string& imageName,
                          const std::string& children = "") {
        return "<Shape name='" + name + "' factory='Frame'><Properties ImageSetName='white.dds' " +
               "BackgroundImageName='" + imageName + "'/><ChildList>" + children + "</ChildList></Shape>";
    };
    // The second typo comes after a child on a line of its own.
    load(nest("a",
              "\n" + frame("b", "whte.dds", "\n" + frame("c", "white.dds")) + "\n" + frame("d", "wite.dds")));

    EXPECT_EQ(LogWatch::count("asks for '"), 2);
    EXPECT_EQ(
        LogWatch::count("layout1.gui_shape.xml:2: 'b' asks for 'whte.dds': the image set 'white.dds' has "
                        "no image"),
        1);
    EXPECT_EQ(LogWatch::count("layout1.gui_shape.xml:4: 'd' asks for 'wite.dds'"), 1);
}

TEST_F(LayoutTest, ApplyingADescriptionKeepsAdoptsAndCreatesChildren) {
    Shape& top = load(nest("top", nest("kept") + nest("omitted") + nest("")));
    // Weak references tell whether the very same shape lives on, which a lookup by name could not:
    // a new shape might bear the old name.
    const Loom::WeakRef<Shape> kept = &shape("kept");
    const Loom::WeakRef<Shape> unnamed = top.getChildShape(2);
    const Loom::WeakRef<Shape> adopted = &addFrame("adopted");

    FrameDesc desc = describe(nest("top", nest("kept") + nest("adopted") + nest("new")));
    // The tab indices show that the values of the description reach shapes that existed before,
    // not only new ones.
    desc.children[0]->tabIndex = 4;
    desc.children[1]->tabIndex = 5;
    top.initFromDescription(desc);

    // Children are matched by name. 'kept' is updated in place, 'omitted' stays although the
    // description lacks it, 'adopted' moves here from elsewhere, and 'new' is created. The unnamed
    // child cannot be matched and is destroyed.
    EXPECT_THAT(childNames(top), ElementsAre("kept", "omitted", "adopted", "new"));
    EXPECT_FALSE(unnamed);
    ASSERT_TRUE(kept && adopted);
    EXPECT_EQ(kept->getTabIndex(), 4);
    EXPECT_EQ(adopted->getTabIndex(), 5);
}

TEST_F(LayoutTest, AShapeRestoredFromItsOwnDescriptionGainsNoChildren) {
    Shape& top = load(nest("top", nest("named") + nest("") + nest("")));
    auto* part = new Frame("part");
    // An internal child is left out of the description, hence three saved children against four
    // live ones.
    part->setInternal(true);
    top.addChild(part);

    const auto saved = std::static_pointer_cast<ShapeDesc>(top.getObjectDesc());
    EXPECT_EQ(saved->children.size(), 3u);
    top.initFromDescription(*saved);
    // Applied twice, because unnamed children have to be replaced each time. If they were added
    // instead, the count would grow by two with every call.
    top.initFromDescription(*saved);
    EXPECT_EQ(top.getChildCount(), 4u);

    // The flag works in both directions: the description that is saved has no children, and a
    // layout that is loaded makes none.
    const Loom::ScopedValue withoutChildren(Shape::IgnoreChildShapesInDesc, true);
    EXPECT_TRUE(std::static_pointer_cast<ShapeDesc>(top.getObjectDesc())->children.empty());
    EXPECT_EQ(load(nest("other", nest("child"))).getChildCount(), 0u);
}

TEST_F(LayoutTest, OfADescriptionOfAnotherClassThePartThatFitsIsTaken) {
    Sheet& sheet = make<Sheet>("Sheet", "page", "Depth='7' BackgroundEnabled='true' InTransitionType='2'");
    Loom::ObjectDesc plain;
    ShapeDesc shapePart;
    // A description of a base class receives just the part it has fields for: the plain one the
    // name, the other one the depth as well.
    sheet.saveToDescription(plain);
    sheet.saveToDescription(shapePart);
    EXPECT_EQ(plain.name, "page");
    EXPECT_EQ(shapePart.depth, 7u);

    shapePart.depth = 8;
    // Only the depth changes. The background and the transition belong to derived classes, are
    // absent from this description and must keep the values from the XML.
    sheet.initFromDescription(shapePart);
    sheet.initFromDescription(plain);
    EXPECT_EQ(sheet.getDepth(), 8u);
    EXPECT_TRUE(sheet.getBackgroundEnabled());
    EXPECT_EQ(sheet.getInTransitionType(), Sheet::Shrink);
}

TEST_F(LayoutTest, ListenersSeeEachNewShapeOnTheRootSheetBeforeItsParentTakesIt) {
    const std::string layout = nest("top", nest("child", nest("grandchild")));
    Trace created;
    Loom::ConnectionPtr connection = shapes().connect(
        ShapeManager::EventShapeCreated, Loom::createEventHandler([&](const Loom::EventArgs& args) {
            const auto* shape = static_cast<const Shape*>(args.as<Loom::ObjectEventArgs>().getObject());
            created.push_back(nameOf(shape) + " on " + nameOf(shape->getParentShape()));
        }),
        0, Loom::Lifetime::Connection);
    Shape& top = load(layout);
    // The innermost shape is made first, and a listener finds each one on the root sheet. Only
    // afterwards does its parent take it, as the checks below show.
    EXPECT_THAT(created, ElementsAre("grandchild on sheet", "child on sheet", "top on sheet"));
    EXPECT_EQ(shape("grandchild").getParentShape(), &shape("child"));
    EXPECT_EQ(shape("child").getParentShape(), &top);
    shapes().destroyShape(top);
    // From here on no one listens for new shapes, so the second load runs unwatched.
    connection.reset();

    // It hears each child come and go, and the top come.
    watch(*shapes().getRootSheet(), {Sheet::EventSheetStateChanged});
    load(layout);
    // The child and the grandchild each bring two changes and the top brings one: 2 + 2 + 1 = 5.
    EXPECT_EQ(takeTrace(), Trace(5, "SheetStateChanged sheet"));
    EXPECT_EQ(shape("grandchild").getParentShape(), &shape("child"));
}

TEST_F(LayoutTest, ShapesThatNobodyWatchesEndAsThoseThatSomebodyWatches) {
    const std::string layout = nest("top", nest("a", "<Shape name='b' factory='Frame'><Properties " +
                                                         at(5, 7, 10, 10) + "/></Shape>" + nest("")) +
                                               "<Shape factory='Sheet' name='page'/>" + nest("c"));
    // Collects all that must not depend on a listener: the order of names on the root sheet, the
    // saved XML, and the place of b after a frame. It then clears the shapes away so that it can
    // run again.
    const auto loadAndSave = [&] {
        Shape& top = load(layout);
        frame();
        const Trace onRoot = childNames(*shapes().getRootSheet());
        const std::string saved = toXml(*top.getObjectDesc());
        const Ogre::Vector2 placeOfB = shape("b").getTransform().getTranslation();
        shapes().destroyShape(top);
        shapes().destroy("page");
        return std::tuple(onRoot, saved, placeOfB.x, placeOfB.y);
    };
    const auto unwatched = loadAndSave();
    // Guards against two results that are equal only because both are empty.
    EXPECT_THAT(std::get<0>(unwatched), testing::Contains("top"));
    EXPECT_THAT(std::get<1>(unwatched), HasSubstr("\"b\""));

    // The handler does nothing, but its presence alone makes the shapes watched. The second run
    // has to match the first in every part.
    on(shapes(), ShapeManager::EventShapeCreated, [] {});
    EXPECT_EQ(loadAndSave(), unwatched);
}

TEST_F(LayoutTest, NamesAreMadeUniqueWithinTheTreeAndTheManager) {
    addFrame("lamp");
    addFrame("0x12");
    FrameDesc desc =
        describe(nest("top", nest("item2") + nest("item2") + nest("lamp") + nest("lamp1") + nest("0x12")));

    desc.makeNamesUnique(&shapes());
    // The counter replaces a trailing number: the first item2 gives way to its twin and becomes
    // item1. For lamp the manager holds the name itself and the tree holds lamp1, so lamp2 is
    // next. The digits of 0x12 do not count as a trailing number, so a 1 is appended.
    EXPECT_THAT(childNames(*shapes().create(desc)), ElementsAre("item1", "item2", "lamp2", "lamp1", "0x121"));
}

} // namespace
