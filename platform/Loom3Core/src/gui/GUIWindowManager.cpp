/*
 * Hands out GUI windows by name and creates one through a registered factory only when the name is
 * not yet taken.
 */
#include "Loom/GUIWindowManager.h"

namespace Loom {

GUIWindowManager::~GUIWindowManager() {
    destroyAll();
}

GUIWindow* GUIWindowManager::requestTextElement(const ObjectName& name) {
    return request(name, mTextElementFactoryName);
}

GUIWindow* GUIWindowManager::requestImageElement(const ObjectName& name) {
    return request(name, mImageElementFactoryName);
}

// Null when there is neither such a window nor such a factory, so callers must check. An existing
// window is returned whichever factory made it.
GUIWindow* GUIWindowManager::request(const ObjectName& name, const ObjectName& factoryName) {
    GUIWindow* window = getByName(name);
    if (!window && hasObjectFactory(factoryName))
        window = create(name, factoryName);
    if (window)
        window->setDynamicName(name);
    return window;
}

} // namespace Loom
