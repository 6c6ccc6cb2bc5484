#pragma once

#include "Wicker/ShapeManager.h"

namespace Wicker::GUI {

/// A managed shape that belongs to something outside the tree, such as a component or a window.
///
/// It lives as long as this handle, whatever becomes of its name or its parent. The handle turns null only if
/// the shape is destroyed on purpose, or with the manager.
template <class Class>
class OwnedShape {
public:
    OwnedShape() = default;
    OwnedShape(const Loom::ObjectName& name, const Loom::ObjectName& typeName) { create(name, typeName); }
    OwnedShape(const OwnedShape&) = delete;
    OwnedShape& operator=(const OwnedShape&) = delete;
    ~OwnedShape() { reset(); }

    /// Destroys the shape that it held.
    void create(const Loom::ObjectName& name, const Loom::ObjectName& typeName) {
        reset();
        mShape = ShapeManager::getInstance().createAs<Class>(name, typeName);
        if (mShape)
            mShape->setHasOutsideOwner(true);
    }

    void reset() {
        if (ShapeManager* manager = ShapeManager::getInstancePtr(); manager && mShape)
            manager->destroyShape(*mShape);
    }

    Class* get() const { return mShape; }
    operator Class*() const { return mShape; }
    Class* operator->() const { return mShape; }

private:
    Loom::WeakRef<Class> mShape;
};

} // namespace Wicker::GUI
