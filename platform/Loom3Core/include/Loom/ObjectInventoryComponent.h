#pragma once

#include "Loom/PropertyComponent.h"

#include <list>

namespace Loom {

/// "ObjectInventory": lists what its owner carries. It neither owns nor saves the items.
class ObjectInventoryComponent : public BuiltInComponent<ComponentType::ObjectInventory> {
public:
    using BuiltInComponent::BuiltInComponent;

    std::list<GameObject*>& getItemList() { return mItems; }

private:
    std::list<GameObject*> mItems;
};

} // namespace Loom
