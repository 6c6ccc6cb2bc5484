/*
 * Moves game objects between the main level and a list of owning pointers. Objects come in through
 * addItem, which first detaches them from the scene. Selective removal and dropping, by pointer or
 * by name, both become a predicate that takeFirst applies until nothing matches. Changes are
 * announced as events and copied to the player's inventory component, which holds plain pointers
 * and therefore has to be refilled whenever the list changes.
 */
#include "screens/Inventory.h"

#include "screens/SceneLookup.h"

#include "Loom/Application.h"
#include "Loom/LevelManager.h"
#include "Loom/ObjectInventoryComponent.h"
#include "Wicker/DragNDropSupport.h"
#include "Wicker/FrameComponentBase.h"

#include <algorithm>

namespace Mfd {

const Loom::ObjectName Inventory::EventItemAddedToInventory = "EventItemAddedToInventory";
const Loom::ObjectName Inventory::EventItemRemovedFromInventory = "EventItemRemovedFromInventory";

namespace {

auto isNamed(Loom::ObjectName name) {
    return [name](const Loom::GameObject& item) { return item.getName() == name; };
}

auto is(const Loom::GameObject* object) {
    return [object](const Loom::GameObject& item) { return &item == object; };
}

// Cuts the object's ties in turn: a drag in progress, the parent object, the level, and the sheet
// that shows its frame. The drag ends first, while the frame still has its place in the sheet. The
// last three steps are conditional because an object may have no parent, level or frame.
void takeOutOfTheScene(Loom::GameObject& object) {
    Wicker::GUI::Frame* frame = Inventory::getFrame(&object);
    if (auto& dragging = Wicker::GUI::DragNDropSupport::getInstance(); dragging.getDraggedShape() == frame)
        dragging.cancelDragging();

    if (Loom::GameObject* parent = object.getParent())
        parent->removeChild(&object);
    if (Loom::GameObjectManager* level = object.getManager())
        level->release(&object);
    if (frame && frame->getParentShape())
        frame->getParentShape()->removeChild(frame);
}

} // namespace

void Inventory::addItem(Loom::GameObject* item) {
    if (!item || !item->isOwnedByManager()) // which also goes for one that is held already
        return;

    takeOutOfTheScene(*item);
    // The cleared flag is what makes a second addItem of this object return early. Without it two
    // unique_ptrs would own the object and delete it twice.
    item->setOwnedByManager(false);
    mItems.emplace_back(item);
    announce(EventItemAddedToInventory, item);
    updatePlayerInventory();
}

void Inventory::removeItem(Loom::GameObject* item) {
    if (item)
        removeItems(is(item));
}

void Inventory::dropItem(Loom::GameObject* item) {
    if (item)
        dropItems(is(item));
}

bool Inventory::hasItem(Loom::GameObject* item) const {
    return std::ranges::count(mItems, item, &Item::get) > 0;
}

void Inventory::addItemName(const Loom::ObjectName& name) {
    addItem(findInMainLevel(name));
}

void Inventory::removeItemName(const Loom::ObjectName& name) {
    removeItems(isNamed(name));
}

void Inventory::dropItemName(const Loom::ObjectName& name) {
    dropItems(isNamed(name));
}

bool Inventory::hasItemName(const Loom::ObjectName& name) const {
    return std::ranges::count(mItems, name, &Loom::GameObject::getName) > 0;
}

// The items are already destroyed when the event runs, so it can carry only null. The player's
// list is refilled before that, so listeners find no stale pointers in it. The event is sent even
// if nothing was held.
void Inventory::removeAllItems() {
    mItems.clear();
    updatePlayerInventory();
    announce(EventItemRemovedFromInventory, nullptr);
}

std::vector<Loom::GameObject*> Inventory::getItems() const {
    std::vector<Loom::GameObject*> items;
    for (const Item& item : mItems)
        items.push_back(item.get());
    return items;
}

void Inventory::saveItems(ItemDescList& descs) const {
    descs.clear();
    for (const Item& item : mItems)
        item->saveToObjectDesc(*descs.emplace_back(Loom::makePtr<Loom::GameObjectDesc>()));
}

// Replaces the inventory instead of adding to it. Items go through addItem in saved order, so
// listeners hear of them as they do of a pickup.
void Inventory::restoreItems(const ItemDescList& descs) {
    removeAllItems();
    for (const Loom::Ptr<Loom::GameObjectDesc>& desc : descs) {
        auto item = std::make_unique<Loom::GameObject>(*desc);
        item->load();
        addItem(item.release());
    }
}

Wicker::GUI::Frame* Inventory::getFrame(Loom::GameObject* object) {
    if (!object)
        return nullptr;
    const auto components = Wicker::GUI::FrameComponentBase::findAll(*object);
    return components.empty() ? nullptr : components.front()->getFrame();
}

void Inventory::removeItems(const Match& matches) {
    // The item lives until the end of its turn of the loop, after its event. Each turn searches
    // from the front again, so a listener may change the inventory without upsetting an iterator.
    // Two items of the same name give two events.
    while (const Item item = takeFirst(matches))
        announce(EventItemRemovedFromInventory, item.get());
    updatePlayerInventory();
}

void Inventory::dropItems(const Match& matches) {
    Loom::Level* level = Loom::LevelManager::getInstance().getMainLevel();
    // Checked before anything is taken, so that without a main level the items stay held.
    if (!level)
        return;
    while (Loom::GameObject* item = takeFirst(matches).release()) {
        // Ownership passes from the unique_ptr to the level; with the flag set again, addItem will
        // accept the object later.
        item->setOwnedByManager(true);
        level->add(item->getName(), item);
        announce(EventItemRemovedFromInventory, item);
    }
    updatePlayerInventory();
}

Inventory::Item Inventory::takeFirst(const Match& matches) {
    const auto found = std::ranges::find_if(mItems, [&](const Item& item) { return matches(*item); });
    if (found == mItems.end())
        return nullptr;
    Item item = std::move(*found);
    // Erasing the emptied entry matters, because the predicates and saveItems dereference every
    // entry.
    mItems.erase(found);
    return item;
}

void Inventory::announce(const Loom::ObjectName& event, Loom::GameObject* item) {
    fire(event, Loom::GameObjectEventArgs(this, item));
}

void Inventory::updatePlayerInventory() const {
    Loom::GameObject* player = Loom::Application::getInstance().getPlayer();
    if (!player)
        return;
    player->addComponent(Loom::ComponentType::ObjectInventory);
    const std::vector<Loom::GameObject*> items = getItems();
    player->getComponent<Loom::ObjectInventoryComponent>()->getItemList().assign(items.begin(), items.end());
}

} // namespace Mfd
