/*
 * Passes the calls of scripts on to the HUD and to the cursors. The calls that set or read hints
 * go straight to mHud and need it to exist, while those for visibility, showing a hint and the
 * pickup effect do nothing without it. The offset of the second cursor is kept in design pixels
 * and converted anew whenever it is set or the window changes its size.
 */
#include "app/MfdApplicationModule.h"

#include "app/GameConstants.h"
#include "screens/InGameGUI.h"
#include "screens/Inventory.h"
#include "screens/SceneLookup.h"

#include "Loom/Cursor.h"
#include "Wicker/DragNDropSupport.h"

namespace Mfd {

using Wicker::GUI::ShapeManager;

// The HUD

void MfdApplicationModule::setInGameGUIVisible(bool visible) {
    if (mHud)
        mHud->setVisible(visible);
}

void MfdApplicationModule::showHint(bool force) {
    if (mHud)
        mHud->showHint(force);
}

void MfdApplicationModule::addHint() {
    mHud->addHint();
}

void MfdApplicationModule::removeHint() {
    mHud->removeHint();
}

void MfdApplicationModule::setHintCount(int count) {
    mHud->setHintCount(count);
}

int MfdApplicationModule::getHintCount() const {
    return mHud->getHintCount();
}

void MfdApplicationModule::setHintsEnabled(bool enabled) {
    mHud->hintsEnabled = enabled;
}

bool MfdApplicationModule::getHintsEnabled() const {
    return mHud->hintsEnabled;
}

void MfdApplicationModule::playPickupEffect() {
    playPickupEffect(InGameGUI::kLastInteractor);
}

void MfdApplicationModule::playPickupEffect(const Loom::ObjectName& objectName, bool atCursor) {
    if (mHud)
        mHud->playPickupEffect(objectName, atCursor);
}

void MfdApplicationModule::stopDragging() {
    // The HUD ends its own dragging first. The drag-and-drop support is told only if it still has
    // a drag under way after that.
    mHud->stopDragging();
    if (auto& dragging = Wicker::GUI::DragNDropSupport::getInstance(); dragging.isDragging())
        dragging.onStopDragging();
}

// Cursors

void MfdApplicationModule::setSecondCursorVisible(bool visible) {
    ShapeManager::getInstance().setSoftwareCursorVisible(visible);
}

bool MfdApplicationModule::getSecondCursorVisible() const {
    return ShapeManager::getInstance().getSoftwareCursorVisible();
}

void MfdApplicationModule::setSecondCursorOffset(const Ogre::Vector2& offset) {
    mSecondCursorOffset = offset;
    applySecondCursorOffset();
}

void MfdApplicationModule::applySecondCursorOffset() {
    // Before the GUI exists there is nothing to convert for. The offset stays in
    // mSecondCursorOffset and takes effect with the next call.
    ShapeManager* shapes = ShapeManager::getInstancePtr();
    if (!shapes)
        return;
    // Brings the rectangle of the root sheet up to date before it is measured below, else a resize
    // could be converted with the old size.
    shapes->updateShapeTransforms();
    const Loom::URect& sheet = shapes->getRootSheet()->getRectangle();
    const Ogre::Vector2 sheetSize(static_cast<float>(sheet.absWidth()),
                                  static_cast<float>(sheet.absHeight()));
    // Scales each axis by sheet size over design size: on a sheet twice as wide and high as the
    // design, an offset of (10, 5) becomes (20, 10) pixels.
    shapes->setSoftwareCursorOffset(
        Loom::UVector2::pixels(mSecondCursorOffset * sheetSize / kDesignResolution.asVector2()));
}

bool MfdApplicationModule::onWindowSizeChanged(const Loom::EventArgs&) {
    applySecondCursorOffset();
    return false;
}

void MfdApplicationModule::setCursorPosition(const Ogre::Vector2& position) {
    Loom::Cursor::getInstance().setPosition(position);
}

void MfdApplicationModule::placeObjectUnderCursor(const Loom::ObjectName& objectName) {
    // Without a frame for the object nothing moves. The cursor gives its position in absolute
    // pixels, which has to be converted to the root sheet's coordinates for the frame.
    if (Wicker::GUI::Frame* frame = Inventory::getFrame(findInMainLevel(objectName)))
        frame->setPosition(toRootSheetPosition(Loom::Cursor::getInstance().getPosition().abs()));
}

} // namespace Mfd
