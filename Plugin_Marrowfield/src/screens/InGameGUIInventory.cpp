/*
 * Shows the inventory's items in the bar's slots and lets the player pick one up and use it on
 * another. A click on a slot makes its item the player action's slave object and drags the slot's
 * own frame along with the cursor; a click on a second slot makes that item the master and
 * triggers the action. mDraggedSlot is set exactly while an item is held this way. stopDragging
 * undoes the hold, and must run before the slots are emptied or refilled.
 */
#include "screens/InGameGUI.h"

#include "screens/Inventory.h"

#include "Loom/Application.h"
#include "Loom/Cursor.h"
#include "Loom/ItemComponent.h"
#include "Loom/LevelManager.h"
#include "Loom/PlayerActionComponent.h"
#include "Wicker/DragNDropSupport.h"
#include "Wicker/ImageSet.h"

namespace Mfd {

using Wicker::GUI::DragNDropSupport;
using Wicker::GUI::Frame;

// Both pictures grow from nothing. The second stops at 0.7 of its size and runs 0.2 seconds longer
// than the first.
const EffectFrames::Layers InGameGUI::kPickupEffect = {{
    {.shapeName = "pickup_image",
     .image = "effect_stars_a.png",
     .startScale = 0,
     .endScale = 1,
     .seconds = 0.5f},
    {.shapeName = "pickup_image2",
     .image = "effect_stars_b.png",
     .startScale = 0,
     .endScale = 0.7f,
     .seconds = 0.7f},
}};

namespace {

// Null without a player or without the component; the callers then do nothing or fall back.
Loom::PlayerActionComponent* getPlayerAction() {
    const Loom::GameObject* player = Loom::Application::getInstance().getPlayer();
    return player ? player->getComponent<Loom::PlayerActionComponent>() : nullptr;
}

void hold(Loom::GameObject* item) {
    if (Loom::PlayerActionComponent* action = getPlayerAction())
        action->setSlaveObject(item);
}

void useHeldItemOn(Loom::GameObject* item) {
    Loom::PlayerActionComponent* action = getPlayerAction();
    if (!action || !item)
        return;
    // The action works on these objects, so they are set before it is triggered. The held item is
    // already its slave object, set by hold().
    action->setLastInteractor(item);
    action->setMasterObject(item);
    action->_triggerAction();
}

Loom::GameObject* getItem(const Frame& slot) {
    // User data is untyped. The cast holds because updateInventorySlots stores game objects there
    // and emptySlots stores null.
    return static_cast<Loom::GameObject*>(slot.getUserData());
}

/// The item's own picture for that, or else the one it has in a scene, or else none.
void showItem(Frame& slot, Loom::GameObject& item) {
    const Frame* frame = Inventory::getFrame(&item);
    if (const auto* look = item.getComponent<Loom::ItemComponent>())
        slot.setBackgroundImageName(look->getGFXName(), look->getGFXName());
    else if (frame && frame->getImageSet())
        slot.setBackgroundImageName(frame->getBackgroundImageName(), frame->getImageSet()->getName());
    else
        slot.setBackgroundImageName(Loom::ObjectName::EMPTY, Loom::ObjectName::EMPTY);
}

Loom::GameObject* findPickupTarget(const Loom::ObjectName& name) {
    const Loom::PlayerActionComponent* action = getPlayerAction();
    // If nothing has been acted on yet, the special name is looked up like an ordinary object
    // name.
    if (name == InGameGUI::kLastInteractor && action && action->getLastInteractor())
        return action->getLastInteractor()->getGameObject();
    return Loom::LevelManager::getInstance().getGameObjectByName(name);
}

} // namespace

void InGameGUI::updateInventorySlots() {
    stopDragging();
    emptySlots();

    const std::vector<Loom::GameObject*> items = Inventory::getInstance().getItems();
    // With eight items, the first six are shown. Item i belongs to slot i, so a slot that the
    // layout lacks hides its item and does not shift the others.
    for (std::size_t i = 0; i < std::min(items.size(), kSlotCount); ++i) {
        if (Frame* slot = mInventorySlots[i]) {
            slot->setUserData(items[i]);
            showItem(*slot, *items[i]);
            slot->setVisible(true);
        }
    }
}

void InGameGUI::emptySlots() {
    auto& dragging = DragNDropSupport::getInstance();
    for (Frame* slot : mInventorySlots) {
        if (!slot)
            continue;
        if (dragging.getDraggedShape() == slot) // the GUI's own drag, of an item that is draggable
            dragging.cancelDragging();
        // The pointer does not own the item, so an empty slot must not keep it.
        slot->setUserData(nullptr);
        slot->setVisible(false);
    }
}

bool InGameGUI::onInventoryItemClicked(const Loom::EventArgs& args) {
    // The handler is subscribed on Frame shapes only; any other sender would make this cast throw.
    auto& slot = dynamic_cast<Frame&>(*args.getSender());
    if (!isLeftClick(args) || !slot.getVisible()) // its item may have gone since the button was pressed
        return false;

    // Using the held item does not put it back here. That happens through stopDragging, for
    // instance when the action changes the inventory.
    if (mDraggedSlot)
        useHeldItemOn(getItem(slot));
    else
        startDragging(slot);
    return false;
}

void InGameGUI::startDragging(Frame& slot) {
    hold(getItem(slot));
    mDraggedSlot = &slot;
    // Saved before the slot is disabled and moved, so that stopDragging restores it as it was in
    // the bar.
    slot.saveToDescription(mSavedSlotDesc);
    slot.setEnabledState(Frame::eEnabledState::Disabled); // so that clicks reach what lies below
    DragNDropSupport::getInstance()._startDragging(&slot);
}

void InGameGUI::stopDragging() {
    // The reference is cleared first, so a nested call finds nothing to do, and cursor moves no
    // longer shift the slot.
    Frame* slot = std::exchange(mDraggedSlot, nullptr);
    if (!slot)
        return;

    DragNDropSupport::getInstance()._stopDragging();
    hold(nullptr);
    // The slot goes back under the bar before its saved description is applied.
    if (mMenuFrame)
        mMenuFrame->addChild(slot);
    slot->initFromDescription(mSavedSlotDesc);
}

bool InGameGUI::onBarClicked(const Loom::EventArgs&) {
    stopDragging();
    return false;
}

bool InGameGUI::onCursorMoved(const Loom::EventArgs&) {
    if (mDraggedSlot)
        mDraggedSlot->setPosition(Loom::UVector2::relative(Loom::Cursor::getInstance().getPosition().rel()));
    return false;
}

void InGameGUI::playPickupEffect(const Loom::ObjectName& objectName, bool atCursor) {
    const Frame* target = getEffectTarget(findPickupTarget(objectName));
    if (!target || !target->getParentShape())
        return;

    const Loom::UVector2 cursor = Loom::UVector2::pixels(Loom::Cursor::getInstance().getPosition().abs());
    // The target's position is relative to its parent, so the effect plays in that same parent.
    mPickupImages.play(*target->getParentShape(), atCursor ? cursor : target->getPosition());
}

} // namespace Mfd
