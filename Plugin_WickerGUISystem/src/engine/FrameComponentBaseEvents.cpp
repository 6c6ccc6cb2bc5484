// The way of a frame's mouse events: to the game's listener, the component's events, the player's action and
// the owner's scripts. Each of them may destroy the owner, which ends the way.

#include "Wicker/FrameComponentBase.h"

#include "Loom/Application.h"
#include "Loom/Cursor.h"
#include "Loom/Logging.h"
#include "Loom/PlayerActionComponent.h"
#include "Loom/ScriptInterpreter.h"
#include "Loom/StringUtil.h"
#include "Wicker/HiddenObjectGameState.h"
#include "engine/PlayerAction.h"

namespace Wicker::GUI {

const Loom::ObjectName FrameComponentBase::EventCursorEntered = "EventCursorEntered";
const Loom::ObjectName FrameComponentBase::EventCursorLeft = "EventCursorLeft";
const Loom::ObjectName FrameComponentBase::EventMouseClickLeft = "EventMouseClickLeft";
const Loom::ObjectName FrameComponentBase::EventMouseClickRight = "EventMouseClickRight";

// Entering, leaving and clicking get handlers of their own, while the other five events go no
// further than the listener. The connections are kept in mConnections, so the component holds a
// handle to each subscription it makes on its frame.
void FrameComponentBase::connectFrameEvents() {
    mConnections.push_back(frame().subscribe(Shape::EventEntered, this, &FrameComponentBase::onEntered));
    mConnections.push_back(frame().subscribe(Shape::EventLeft, this, &FrameComponentBase::onLeft));
    mConnections.push_back(frame().subscribe(Shape::EventClicked, this, &FrameComponentBase::onClicked));

    const std::pair<Loom::ObjectName, Hook> onlyForTheListener[] = {
        {Shape::EventPressed, &EventListener::onPressed},
        {Shape::EventReleased, &EventListener::onReleased},
        {Shape::EventDoubleClicked, &EventListener::onDoubleClicked},
        {Shape::EventTripleClicked, &EventListener::onTripleClicked},
        {Shape::EventQuadrupleClicked, &EventListener::onQuadrupleClicked},
    };
    for (const auto& [event, hook] : onlyForTheListener) {
        // The lambda keeps its own copy of the member pointer, as it is called long after this
        // loop and its array are gone.
        const auto offer = [this, hook = hook](const Loom::EventArgs& args) {
            return offerToListener(hook, args);
        };
        mConnections.push_back(
            frame().connect(event, Loom::createEventHandler(offer), 0, Loom::Lifetime::Connection));
    }
}

Loom::InteractionComponent* FrameComponentBase::findInteraction() const {
    return getGameObject()->getComponent<Loom::InteractionComponent>();
}

// True means that the way ends here: either the listener took the event, or the owner was
// destroyed during the call. The weak reference has to be made before the call, because afterwards
// the object may no longer exist to make one from. A listener that returns false but destroys the
// owner thus still yields true, and the callers return without touching a member. With no listener
// set the result is false, and the event goes on.
bool FrameComponentBase::offerToListener(Hook hook, const Loom::EventArgs& args) {
    const Loom::WeakRef self(this);
    return DefaultEventListener && ((DefaultEventListener->*hook)(getGameObject(), args) || !self);
}

bool FrameComponentBase::onEntered(const Loom::EventArgs& args) {
    const Loom::InteractionComponent* interaction = findInteraction();
    // Without an interaction component there is no cursor to show, and showCursor passes over a
    // name that is not valid.
    const auto cursor = interaction ? interaction->getDefaultInteractionCursor() : Loom::ObjectName::EMPTY;
    return routeHover(&EventListener::onEntered, args, cursor, EventCursorEntered);
}

bool FrameComponentBase::onLeft(const Loom::EventArgs& args) {
    // The component is only tested for, not used: an owner that can be interacted with goes back
    // to the default cursor, and any other leaves the cursor alone.
    const auto cursor = findInteraction() ? Loom::ObjectName::DEFAULT : Loom::ObjectName::EMPTY;
    return routeHover(&EventListener::onLeft, args, cursor, EventCursorLeft);
}

// The mode decides whether the listener can keep the cursor from changing. With BeforeListener the
// cursor changes even if the listener then takes the event; with AfterListener it changes only if
// the event was left to the component.
bool FrameComponentBase::routeHover(Hook hook, const Loom::EventArgs& args, const Loom::ObjectName& cursor,
                                    const Loom::ObjectName& event) {
    if (mCursorChange == CursorChange::BeforeListener)
        showCursor(cursor);
    if (offerToListener(hook, args))
        return true;
    if (mCursorChange == CursorChange::AfterListener)
        showCursor(cursor);
    // The result of the event is dropped, so hovering counts as unhandled unless the listener took
    // it. Nothing of this object is used after the call, as a handler may have destroyed it.
    getGameObject()->fire(event);
    return false;
}

void FrameComponentBase::showCursor(const Loom::ObjectName& cursor) {
    if (!cursor.isValid())
        return;
    Loom::Cursor::getInstance().setImage(cursor);
    // True for any cursor but the default one: entering with a special cursor sets it, and
    // leaving, which shows the default, clears it. An invalid name has returned above and changes
    // neither the image nor this flag.
    mShowsCursor = cursor != Loom::ObjectName::DEFAULT;
}

// The listener hears of a click even when the player's current action does not fit the owner. The
// component's events and the scripts come after that check, and only the left and right buttons
// lead to them.
bool FrameComponentBase::onClicked(const Loom::EventArgs& args) {
    if (offerToListener(&EventListener::onClicked, args))
        return true;
    if (!isActionAllowed())
        return false;

    switch (args.as<VirtualKeyEventArgs>().getVirtualKey()) {
    case HiddenObjectGameState::KeyLeftButton:
        return onLeftClick(args);
    case HiddenObjectGameState::KeyRightButton:
        return onRightClick(args);
    default:
        return false;
    }
}

// A click ends at the first taker: the component's event, then the player's action. The owner's
// default script runs only if both declined and the owner still exists.
bool FrameComponentBase::onLeftClick(const Loom::EventArgs& args) {
    const Loom::WeakRef self(this);
    const Loom::ObjectEventArgs onOwner(mFrame, getGameObject());
    if (fire(EventMouseClickLeft, args) || onActionPerformed(onOwner) || !self)
        return true;

    const Loom::InteractionComponent* interaction = findInteraction();
    return interaction && executeInteractionScript(interaction->getDefaultActionScriptName(), onOwner);
}

// Unlike a left click, this one does not trigger the player's action. The component's event gets
// the original mouse arguments, while the script gets arguments that name the frame and its owner.
bool FrameComponentBase::onRightClick(const Loom::EventArgs& args) {
    if (fire(EventMouseClickRight, args))
        return true;

    const Loom::InteractionComponent* interaction = findInteraction();
    return interaction && executeInteractionScript(interaction->getGameMessageScriptName(),
                                                   Loom::ObjectEventArgs(mFrame, getGameObject()));
}

// Without an interaction component or a player action there is nothing to compare, so the click is
// allowed. Otherwise the two sets of flags need one bit in common: 6 and 2 share the bit 2 and
// pass, 4 and 3 share none and fail. An ignored interaction is refused even if the flags match.
bool FrameComponentBase::isActionAllowed() const {
    const Loom::InteractionComponent* interaction = findInteraction();
    const Loom::PlayerActionComponent* action = findPlayerAction();
    if (!interaction || !action)
        return true;
    return (interaction->getInteractionFlags() & action->getActionFlags()) != 0 && !interaction->isIgnored();
}

bool FrameComponentBase::onActionPerformed(const Loom::EventArgs& args) {
    Loom::InteractionComponent* interaction = findInteraction();
    // Handlers of EventMouseClickLeft have run since onClicked made the same check, and they may
    // have changed the flags.
    if (!interaction || !isActionAllowed())
        return false;

    Loom::PlayerActionComponent* action = findPlayerAction();
    if (!action)
        return interaction->fire(Loom::InteractionComponent::EventActionPerformed, args);
    // Both are set before the trigger, which takes no arguments and so cannot be told of the owner
    // in any other way.
    action->setLastInteractor(getGameObject());
    action->setMasterObject(getGameObject());
    return action->_triggerAction();
}

// The name is taken by value, so it stays valid even if the script destroys the component it was
// read from. An owner without a script is a normal case and returns false silently, while a
// missing component or interpreter is logged.
bool FrameComponentBase::executeInteractionScript(Loom::ObjectName scriptName, const Loom::EventArgs& args) {
    if (!scriptName.isValid())
        return false;

    const Loom::InteractionComponent* interaction = findInteraction();
    Loom::ScriptInterpreter* interpreter = Loom::Application::getInstance().getScriptInterpreter();
    if (!interaction || !interpreter) {
        Loom::logDebugError(Loom::StringUtil::typeToTypeName(typeid(*this)) + "::executeInteractionScript",
                            interaction ? "No script interpreter set."
                                        : "No interaction component available.");
        return false;
    }

    // A copy, as the script may destroy the interaction component.
    if (const Loom::ScriptObjectProxy* proxy = interaction->getScriptProxy())
        return interpreter->executeScriptedEventHandlerAlias(Loom::ScriptObjectProxy(*proxy), scriptName,
                                                             args);
    return interpreter->executeScriptedEventHandlerAlias(scriptName, args);
}

} // namespace Wicker::GUI
