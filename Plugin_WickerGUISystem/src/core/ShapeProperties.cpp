// A shape's properties, among them the names of its script handlers.

#include "Wicker/Shape.h"

#include "Loom/PropertyTable.h"

namespace Wicker::GUI {

Loom::PropertyList Shape::getPropertyList() const {
    using Loom::makeProperty;
    // Shared by all handler properties, and declared before the table, whose initializer reads it.
    static const Loom::PropertyInfo script = {"Scripting", "ScriptChooser"};
    // Built at the first call and shared by all shapes. It holds pointers to the setters and
    // getters, not values, so it depends on no single shape. Values set through it take the same
    // path as calls from code: an equal position, for example, returns early and marks nothing
    // dirty.
    static const Loom::PropertyTable table = {
        makeProperty("Depth", &Shape::setDepth, &Shape::getDepth, {"Shape", "Spinbox", 1, 1000}),
        makeProperty("TabIndex", &Shape::setTabIndex, &Shape::getTabIndex, {"Shape", "Spinbox", -1, 1000}),
        makeProperty("Visible", &Shape::setVisible, &Shape::getVisible, {"Shape", "Checkbox"}),
        makeProperty("VisibilityFlags", &Shape::setVisibilityFlags, &Shape::getVisibilityFlags,
                     {"Shape", "Editbox"}),
        makeProperty("BackgroundColor", &Shape::setBackgroundColor, &Shape::getBackgroundColor,
                     {"Shape", "ColorChooser"}),
        Loom::makeEnumProperty("EnabledState", &Shape::setEnabledState, &Shape::getEnabledState,
                               kEnabledStateNames, {"Shape", "Combobox"}),
        makeProperty("MoveToFrontOnActivate", &Shape::setMoveToFrontOnActivate,
                     &Shape::getMoveToFrontOnActivate, {"Shape", "Checkbox"}),
        makeProperty("Position", &Shape::setPosition, &Shape::getPosition, {"Shape", "UVector2Editor"}),
        makeProperty("Shear", &Shape::setShear, &Shape::getShear, {"Shape", "Vector2Editor"}),
        makeProperty("Scale", &Shape::setScale, &Shape::getScale, {"Shape", "Vector2Editor"}),
        makeProperty("Rotation", &Shape::setRotation, &Shape::getRotation, {"Shape", "Slider", -180, 180}),
        makeProperty("Alpha", &Shape::setAlpha, &Shape::getAlpha, {"Shape", "Slider", 0, 1}),
        Loom::makeBitMaskProperty("InheritFlags", &Shape::setInheritFlags, &Shape::getInheritFlags,
                                  kInheritFlagNames, {"Shape", "BitMaskEditor"}),
        makeProperty("ImageSetName", &Shape::setImageSetName, &Shape::getImageSetName,
                     {"Imagery", "ImageSetSelector"}),
        makeProperty("CursorEnteredEventHandler", &Shape::setCursorEnteredEventHandler,
                     &Shape::getCursorEnteredEventHandler, script),
        makeProperty("CursorLeftEventHandler", &Shape::setCursorLeftEventHandler,
                     &Shape::getCursorLeftEventHandler, script),
        makeProperty("ActivatedEventHandler", &Shape::setActivatedEventHandler,
                     &Shape::getActivatedEventHandler, script),
        makeProperty("DeactivatedEventHandler", &Shape::setDeactivatedEventHandler,
                     &Shape::getDeactivatedEventHandler, script),
        makeProperty("KeyPressedEventHandler", &Shape::setKeyPressedEventHandler,
                     &Shape::getKeyPressedEventHandler, script),
        makeProperty("KeyReleasedEventHandler", &Shape::setKeyReleasedEventHandler,
                     &Shape::getKeyReleasedEventHandler, script),
        makeProperty("KeyClickedEventHandler", &Shape::setKeyClickedEventHandler,
                     &Shape::getKeyClickedEventHandler, script),
        makeProperty("KeyDoubleClickedEventHandler", &Shape::setKeyDoubleClickedEventHandler,
                     &Shape::getKeyDoubleClickedEventHandler, script),
    };
    // Starts from an empty list, so the result holds the entries of this table alone.
    return table.appendTo({});
}

void Shape::setEventHandler(ScriptedBehavior::eEventType type, const Loom::ObjectName& name) {
    // The behaviour is created with the first valid name. Clearing a handler on a shape that has
    // none creates nothing, so a shape without scripts does not pay for the object.
    if (!mBehavior && name.isValid())
        mBehavior = Loom::makePtr<ScriptedBehavior>();
    // An invalid name is passed on to an existing behaviour, which replaces the name that was set
    // before.
    if (mBehavior)
        mBehavior->setEventHandler(type, name);
}

const Loom::ObjectName& Shape::getEventHandler(ScriptedBehavior::eEventType type) const {
    // Both branches yield an object that outlives the call, so returning a reference works.
    // Without a behaviour it is the shared empty name. Callers that keep the name beyond a later
    // change of the shape should copy it.
    return mBehavior ? mBehavior->getEventHandler(type) : Loom::ObjectName::EMPTY;
}

// This pair and the ones below fix the event type, because the property table needs a setter with
// one argument and a getter with none.
void Shape::setCursorEnteredEventHandler(const Loom::ObjectName& name) {
    setEventHandler(ScriptedBehavior::CursorEntered, name);
}

const Loom::ObjectName& Shape::getCursorEnteredEventHandler() const {
    // Reading does not create a behaviour, so listing the properties of a shape without scripts
    // leaves it as it was.
    return getEventHandler(ScriptedBehavior::CursorEntered);
}

void Shape::setCursorLeftEventHandler(const Loom::ObjectName& name) {
    // Setter and getter of a pair must name the same event type. Otherwise a property would read
    // back the handler of another event.
    setEventHandler(ScriptedBehavior::CursorLeft, name);
}

const Loom::ObjectName& Shape::getCursorLeftEventHandler() const {
    return getEventHandler(ScriptedBehavior::CursorLeft);
}

void Shape::setActivatedEventHandler(const Loom::ObjectName& name) {
    // On a shape without scripts, a valid name here creates the behaviour; a deactivation handler
    // set afterwards goes into the same object.
    setEventHandler(ScriptedBehavior::Activated, name);
}

const Loom::ObjectName& Shape::getActivatedEventHandler() const {
    return getEventHandler(ScriptedBehavior::Activated);
}

void Shape::setDeactivatedEventHandler(const Loom::ObjectName& name) {
    setEventHandler(ScriptedBehavior::Deactivated, name);
}

const Loom::ObjectName& Shape::getDeactivatedEventHandler() const {
    return getEventHandler(ScriptedBehavior::Deactivated);
}

void Shape::setKeyPressedEventHandler(const Loom::ObjectName& name) {
    // All handlers of a shape share one behaviour, with the event type as the key, so setting this
    // one leaves the name for releases untouched.
    setEventHandler(ScriptedBehavior::KeyPressed, name);
}

const Loom::ObjectName& Shape::getKeyPressedEventHandler() const {
    return getEventHandler(ScriptedBehavior::KeyPressed);
}

void Shape::setKeyReleasedEventHandler(const Loom::ObjectName& name) {
    setEventHandler(ScriptedBehavior::KeyReleased, name);
}

const Loom::ObjectName& Shape::getKeyReleasedEventHandler() const {
    return getEventHandler(ScriptedBehavior::KeyReleased);
}

// A new event type needs such a pair and an entry in the table of getPropertyList; without the
// entry, the handler can be set from code but does not show among the properties.
void Shape::setKeyClickedEventHandler(const Loom::ObjectName& name) {
    setEventHandler(ScriptedBehavior::KeyClicked, name);
}

const Loom::ObjectName& Shape::getKeyClickedEventHandler() const {
    return getEventHandler(ScriptedBehavior::KeyClicked);
}

// The clicks with properties end here. The manager also routes triple and quadruple clicks to the
// shape, but the table has no entries for them.
void Shape::setKeyDoubleClickedEventHandler(const Loom::ObjectName& name) {
    setEventHandler(ScriptedBehavior::KeyDoubleClicked, name);
}

const Loom::ObjectName& Shape::getKeyDoubleClickedEventHandler() const {
    return getEventHandler(ScriptedBehavior::KeyDoubleClicked);
}

} // namespace Wicker::GUI
