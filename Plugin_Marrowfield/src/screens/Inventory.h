#pragma once

#include "Loom/GameObject.h"
#include "Loom/Singleton.h"

#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace Wicker::GUI {
class Frame;
}

namespace Mfd {

/// The game objects that the player carries, oldest first. It owns them: while held, they are in no level
/// and their frames in no sheet. The player's inventory component gets a copy of the list after each change.
class Inventory : public Loom::Object, public Loom::Singleton<Inventory> {
public:
    using ItemDescList = Loom::GameObjectDesc::List;

    /// Both carry Loom::GameObjectEventArgs. An item that was removed is still alive while the event runs;
    /// null stands for all items.
    static const Loom::ObjectName EventItemAddedToInventory;
    static const Loom::ObjectName EventItemRemovedFromInventory;

    Inventory() : Object("Inventory") {}

    // Null is ignored, and so is an object that is not its level's to give, such as the player. Removing
    // destroys the item; dropping gives it to the main level.
    void addItem(Loom::GameObject* item);
    void removeItem(Loom::GameObject* item);
    void dropItem(Loom::GameObject* item);
    bool hasItem(Loom::GameObject* item) const;

    /// Takes the main level's object of that name.
    void addItemName(const Loom::ObjectName& name);
    // Several items may share a name; these act on all of them.
    void removeItemName(const Loom::ObjectName& name);
    void dropItemName(const Loom::ObjectName& name);
    bool hasItemName(const Loom::ObjectName& name) const;

    void removeAllItems();
    std::vector<Loom::GameObject*> getItems() const;

    void saveItems(ItemDescList& descs) const;
    void restoreItems(const ItemDescList& descs);

    /// The frame of the object's frame, text-frame or slide-show component, in that order; or null.
    static Wicker::GUI::Frame* getFrame(Loom::GameObject* object);

private:
    using Item = std::unique_ptr<Loom::GameObject>;
    using Match = std::function<bool(const Loom::GameObject&)>;

    void removeItems(const Match& matches);
    void dropItems(const Match& matches);
    /// Null when nothing matches.
    Item takeFirst(const Match& matches);
    void announce(const Loom::ObjectName& event, Loom::GameObject* item);
    void updatePlayerInventory() const;

    std::list<Item> mItems;
};

} // namespace Mfd
