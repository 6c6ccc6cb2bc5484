/*
 * Checks that an object's properties can be read, written and animated by name. Lamp offers a
 * plain, an animable, an enumeration and a bit mask property over public fields, so a test can
 * write by name and look at the field, or the other way round. Bad input shows up as an exception
 * or as a logged error, which the tests count with LogWatch. The animation tests move time on by
 * hand through Interpolator::updateAll().
 */
#include "Loom/Exception.h"
#include "Loom/Interpolator.h"
#include "Loom/PropertyTable.h"
#include "support/LogWatch.h"

#include <OgreException.h>
#include <gtest/gtest.h>

using namespace Loom;

namespace {

class Lamp : public Object {
public:
    void setPower(float value) { power = value; }
    float getPower() const { return power; }
    void setPlace(const Ogre::Vector2& value) { place = value; }
    const Ogre::Vector2& getPlace() const { return place; }
    void setCycle(eCycleType value) { cycle = value; }
    eCycleType getCycle() const { return cycle; }
    void setSides(unsigned value) { sides = value; }
    unsigned getSides() const { return sides; }

    PropertyList getPropertyList() const override {
        // Built once, on the first call, and shared by all lamps. That works because it holds
        // member function pointers and no address of a particular lamp.
        static const PropertyTable table = {
            makeProperty("Power", &Lamp::setPower, &Lamp::getPower),
            makeAnimableProperty("Place", &Lamp::setPlace, &Lamp::getPlace),
            makeEnumProperty("Cycle", &Lamp::setCycle, &Lamp::getCycle, kCycleTypeNames),
            makeBitMaskProperty("Sides", &Lamp::setSides, &Lamp::getSides, "None:Left:Right:Top"),
        };
        // The base class's list goes in first, so a lamp keeps the properties of Object beside its
        // own.
        return table.appendTo(Object::getPropertyList());
    }

    float power = 0;
    Ogre::Vector2 place{1, 2};
    eCycleType cycle = eCycleType::Loop;
    unsigned sides = 0;
};

TEST(PropertyTest, ValuesPassAsTextAndAsAny) {
    Lamp lamp;
    lamp.set("Place", "3 4");
    lamp.setAny("Power", Ogre::Any(0.5f));

    EXPECT_EQ(Ogre::any_cast<Ogre::Vector2>(lamp.getAny("Place")), Ogre::Vector2(3, 4));
    EXPECT_EQ(lamp.get("Power"), "0.5");
    // The value 1 is an int, and an Any gives back only the exact type it holds, so it is not
    // converted to float.
    EXPECT_THROW(lamp.setAny("Power", Ogre::Any(1)), Ogre::Exception);
    EXPECT_THROW(lamp.get("Colour"), UnknownObjectException);
}

TEST(PropertyTest, AnEnumerationTakesOnlyItsOwnNames) {
    Lamp lamp;
    lamp.set("Cycle", "PingPong");
    // The spelling with a small letter is refused with one logged error, and the PingPong set
    // before it stays.
    lamp.set("Cycle", "once");
    EXPECT_EQ(lamp.get("Cycle"), "PingPong");
    EXPECT_EQ(LogWatch::takeErrors("Enum value not found: once"), 1);

    // Set through the field, since set() accepts only known names and could not produce a value
    // outside them.
    lamp.cycle = eCycleType{4};
    EXPECT_EQ(lamp.get("Cycle"), "");
    EXPECT_EQ(LogWatch::takeErrors("Index out of bounds"), 1);
}

TEST(PropertyTest, ABitMaskJoinsTheNamesOfItsBits) {
    const struct {
        const char* given;
        unsigned value;
        const char* shown;
    } cases[] = {
        {"Top | Left", 5, "Left|Top"},
        {"None", 0, ""},
        {"Right|Sideways", 2, "Right"},
    };
    // After None the names stand for the bits 1, 2 and 4, so "Top | Left" gives 4 + 1 = 5. Reading
    // lists them in the table's order without spaces, unknown names are dropped, and no bits read
    // as an empty text.
    for (const auto& c : cases) {
        Lamp lamp;
        lamp.set("Sides", c.given);
        EXPECT_EQ(lamp.sides, c.value) << c.given;
        EXPECT_EQ(lamp.get("Sides"), c.shown) << c.given;
    }
}

TEST(PropertyTest, AnimableValuesStartFromZeroAndAddDeltas) {
    Lamp lamp;
    EXPECT_FALSE(lamp.findProperty("Power").property->createAnimableValue(&lamp));

    const auto place = lamp.findProperty("Place").property->createAnimableValue(&lamp);
    // The delta is added to the current place: (1, 2) + (1, 1) = (2, 3). No base was taken, so the
    // reset below goes to zero and not back to (1, 2).
    place->applyDeltaValue(Ogre::Vector2(1, 1));
    EXPECT_EQ(lamp.place, Ogre::Vector2(2, 3));
    place->resetToBaseValue();
    EXPECT_EQ(lamp.place, Ogre::Vector2::ZERO);

    lamp.sides = 2;
    const auto sides = lamp.findProperty("Sides").property->createAnimableValue(&lamp);
    // Makes 2 the base, so the delta 4 gives 6 and the reset returns to 2.
    sides->setCurrentStateAsBaseValue();
    sides->applyDeltaValue(4);
    EXPECT_EQ(lamp.sides, 6u);
    sides->resetToBaseValue();
    EXPECT_EQ(lamp.sides, 2u);
}

TEST(AnimationTest, APropertyReachesItsTargetAndTheInterpolatorGoes) {
    Lamp lamp;
    int ends = 0;
    lamp.animate("Power", 1.0f, 2)
        .connect(Object::EventAboutToBeDestroyed, createEventHandler([&](const EventArgs&) { ++ends; }));
    // Half a second of two is a quarter of the way from 0 to 1, hence 0.25.
    Interpolator::updateAll(0.5f);
    EXPECT_FLOAT_EQ(lamp.power, 0.25f);
    EXPECT_EQ(ends, 0);

    // Far more than the 1.5 seconds left: the value must stop exactly at the target, and the
    // interpolator must go within this update.
    Interpolator::updateAll(5);
    EXPECT_EQ(lamp.power, 1);
    EXPECT_EQ(ends, 1);
}

TEST(AnimationTest, ANewAnimationReplacesOnlyThatOfItsProperty) {
    Lamp lamp;
    lamp.animate("Power", 1.0f, 1);
    lamp.animate("Place", Ogre::Vector2(5, 2), 1);

    // With no duration the value is set within the call. The earlier animation towards 1 must be
    // gone as well, or the update below would move the power away from 0.1.
    lamp.animate("Power", 0.1f, 0);
    EXPECT_EQ(lamp.power, 0.1f);

    Interpolator::updateAll(0.5f);
    EXPECT_EQ(lamp.power, 0.1f);
    // Half way from (1, 2) to (5, 2), so the animation of the other property went on undisturbed.
    EXPECT_EQ(lamp.place, Ogre::Vector2(3, 2));
    EXPECT_THROW(lamp.animate("Cycle", Ogre::Any(eCycleType::Once), 1), Exception);
}

TEST(AnimationTest, AnAnimationEndsWithItsObject) {
    auto lamp = std::make_unique<Lamp>();
    const WeakRef<Interpolator> animation(&lamp->animate("Power", 1.0f, 1));
    lamp.reset();

    // An interpolator that outlived its lamp would write to freed memory here.
    Interpolator::updateAll(0.5f);
    EXPECT_FALSE(animation);
}

} // namespace
