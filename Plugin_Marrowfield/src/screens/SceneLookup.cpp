/*
 * Finds objects in the main level and turns pixels of the screen into positions on the GUI's root
 * sheet.
 */
#include "screens/SceneLookup.h"

#include "Loom/LevelManager.h"
#include "Wicker/ShapeManager.h"

namespace Mfd {

Loom::GameObject* findInMainLevel(const Loom::ObjectName& name) {
    const Loom::Level* level = Loom::LevelManager::getInstance().getMainLevel();
    return level ? level->getByName(name) : nullptr;
}

Loom::UVector2 toRootSheetPosition(const Ogre::Vector2& screenPixels) {
    const Wicker::GUI::Sheet& root = *Wicker::GUI::ShapeManager::getInstance().getRootSheet();
    // Resolves any relative part first. With an origin of (10, 20), pixel (110, 70) becomes (100,
    // 50).
    const Ogre::Vector2 origin = root.getPosition().asAbsolute(root.getRectangle().referenceSize);
    return Loom::UVector2::pixels(screenPixels - origin);
}

} // namespace Mfd
