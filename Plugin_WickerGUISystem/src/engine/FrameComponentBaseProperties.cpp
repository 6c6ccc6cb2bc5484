/*
 * Describes a frame component as a list of named properties, each tying a setter and a getter to
 * an editor group and an editor widget. The shared table is built once and added to the list of
 * Component. Derived components start from that list and use insertAfter to place their own tables
 * behind a property they name. The names and the order of the entries are therefore relied on
 * outside this table as well.
 */
#include "Wicker/FrameComponentBase.h"

#include "Loom/PropertyTable.h"

namespace Wicker::GUI {
namespace {

using Self = FrameComponentBase;

/// A second form of another property, which is there to be animated.
Loom::PropertyTable::Entry notEditable(Loom::PropertyTable::Entry property) {
    // The entry is changed through its pointer and then handed back, so the call can wrap a
    // makeAnimableProperty right inside the table's initializer.
    property->setUserEditable(false);
    return property;
}

} // namespace

// The table holds member pointers and no values, so one static table serves every instance; it is
// built on the first call. ImageFrameComponent, SlideShowFrameComponent and TextFrameComponent
// look up InheritFlags, PivotAlignment, ImageAnimationCycleType and Draggable by name to insert
// behind them. Renaming or removing one of these entries means changing those classes too.
Loom::PropertyList FrameComponentBase::getPropertyList() const {
    using namespace Loom;
    // Shared by the eight event handler properties at the end of the table, and declared first
    // because the table's initializer reads it.
    static const PropertyInfo script{"Scripting", "ScriptChooser"};
    // Position and size appear twice. FramePosition and Size are edited by the user but are not
    // animable, while their AsVector4 forms are animable and hidden from the user. Both forms of a
    // pair have to lead to the same state of the frame, or an animation and the editor would
    // disagree.
    static const PropertyTable table = {
        makeProperty("Depth", &Self::setDepth, &Self::getDepth, {"Frame", "Spinbox", 1, 1000}),
        makeProperty("TabIndex", &Self::setTabIndex, &Self::getTabIndex, {"Frame", "Spinbox", -1, 1000}),
        makeProperty("FrameVisible", &Self::setFrameVisible, &Self::getFrameVisible, {"Frame", "Checkbox"}),
        makeProperty("VisibilityFlags", &Self::setVisibilityFlags, &Self::getVisibilityFlags,
                     {"Frame", "Editbox"}),
        makeAnimableProperty("BackgroundColor", &Self::setBackgroundColor, &Self::getBackgroundColor,
                             {"Frame", "ColorChooser"}),
        makeEnumProperty("EnabledState", &Self::setEnabledState, &Self::getEnabledState,
                         Shape::kEnabledStateNames, {"Frame", "Combobox"}),
        makeProperty("MoveToFrontOnActivate", &Self::setMoveToFrontOnActivate,
                     &Self::getMoveToFrontOnActivate, {"Frame", "Checkbox"}),
        makeProperty("FramePosition", &Self::setFramePosition, &Self::getFramePosition,
                     {"Frame", "UVector2Editor"}),
        notEditable(makeAnimableProperty("FramePositionAsVector4", &Self::setFramePositionAsVector4,
                                         &Self::getFramePositionAsVector4, {"Frame", "Vector4Editor"})),
        makeAnimableProperty("FrameShear", &Self::setFrameShear, &Self::getFrameShear,
                             {"Frame", "Vector2Editor"}),
        makeAnimableProperty("FrameScale", &Self::setFrameScale, &Self::getFrameScale,
                             {"Frame", "Vector2Editor"}),
        makeAnimableProperty("FrameRotation", &Self::setFrameRotation, &Self::getFrameRotation,
                             {"Frame", "Slider", -180, 180}),
        makeAnimableProperty("Alpha", &Self::setAlpha, &Self::getAlpha, {"Frame", "Slider", 0, 1}),
        makeBitMaskProperty("InheritFlags", &Self::setInheritFlags, &Self::getInheritFlags,
                            Shape::kInheritFlagNames, {"Frame", "BitMaskEditor"}),
        makeProperty("Size", &Self::setSize, &Self::getSize, {"Frame", "UVector2Editor"}),
        notEditable(makeAnimableProperty("SizeAsVector4", &Self::setSizeAsVector4, &Self::getSizeAsVector4,
                                         {"Frame", "Vector4Editor"})),
        makeProperty("ImageName", &Self::setImageName, &Self::getImageName, {"Imagery", "ImageSelector"}),
        makeProperty("BackgroundEnabled", &Self::setBackgroundEnabled, &Self::getBackgroundEnabled,
                     {"Frame", "Checkbox"}),
        makeProperty("ImageEnabled", &Self::setImageEnabled, &Self::getImageEnabled, {"Imagery", "Checkbox"}),
        makeProperty("AlphaMaskCollisionEnabled", &Self::setAlphaMaskCollisionEnabled,
                     &Self::getAlphaMaskCollisionEnabled, {"Imagery", "Checkbox"}),
        makeEnumProperty("PivotAlignment", &Self::setPivotAlignment, &Self::getPivotAlignment,
                         kAlignmentNames, {"Frame", "Combobox"}),
        makeEnumProperty("ImageAnimationCycleType", &Self::setImageAnimationCycleType,
                         &Self::getImageAnimationCycleType, kCycleTypeNames, {"Imagery", "Combobox"}),
        makeAnimableProperty("ImageUVScrollAnim", &Self::setImageUVScrollAnim, &Self::getImageUVScrollAnim,
                             {"Frame", "Vector2Editor"}),
        makeProperty("Draggable", &Self::setDraggable, &Self::getDraggable, {"Frame", "Checkbox"}),
        makeProperty("CursorEnteredEventHandler", &Self::setCursorEnteredEventHandler,
                     &Self::getCursorEnteredEventHandler, script),
        makeProperty("CursorLeftEventHandler", &Self::setCursorLeftEventHandler,
                     &Self::getCursorLeftEventHandler, script),
        makeProperty("ActivatedEventHandler", &Self::setActivatedEventHandler,
                     &Self::getActivatedEventHandler, script),
        makeProperty("DeactivatedEventHandler", &Self::setDeactivatedEventHandler,
                     &Self::getDeactivatedEventHandler, script),
        makeProperty("KeyPressedEventHandler", &Self::setKeyPressedEventHandler,
                     &Self::getKeyPressedEventHandler, script),
        makeProperty("KeyReleasedEventHandler", &Self::setKeyReleasedEventHandler,
                     &Self::getKeyReleasedEventHandler, script),
        makeProperty("KeyClickedEventHandler", &Self::setKeyClickedEventHandler,
                     &Self::getKeyClickedEventHandler, script),
        makeProperty("KeyDoubleClickedEventHandler", &Self::setKeyDoubleClickedEventHandler,
                     &Self::getKeyDoubleClickedEventHandler, script),
    };
    // A derived class that calls this gets the properties of Component and of the frame in one
    // list, and adds its own to that.
    return table.appendTo(Component::getPropertyList());
}

// Puts the table's entries, in their own order, right behind the named property. With a list of
// InheritFlags and Size and a table of ImageSetName, the result is InheritFlags, ImageSetName,
// Size. The list is taken by value and returned, so calls can be nested, the innermost one running
// first.
Loom::PropertyList FrameComponentBase::insertAfter(const Loom::ObjectName& property,
                                                   const Loom::PropertyTable& table,
                                                   Loom::PropertyList list) {
    // Appending to an empty list turns the table into a plain list, whose iterators the insertion
    // needs.
    const Loom::PropertyList added = table.appendTo({});
    // The property has to be in the list: for an unknown name the search gives the end, and one
    // past that is no valid place to insert. If a name occurred twice, the first one would count.
    list.insert(std::ranges::find(list, property, &Loom::Property::getName) + 1, added.begin(), added.end());
    return list;
}

} // namespace Wicker::GUI
