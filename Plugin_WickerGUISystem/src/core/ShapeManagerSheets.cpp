// The sheet list, the root and the background sheet, and the changes between sheets.

#include "Wicker/ShapeManager.h"

#include "Loom/Logging.h"
#include "Wicker/System.h"

#include <algorithm>

namespace Wicker::GUI {
namespace {

void layOut(Sheet* sheet) {
    if (sheet) {
        sheet->updateTransform();
        sheet->_updateSheetTransform();
    }
    // Needed for null too: a sheet that is taken away also changes what is drawn.
    System::getInstance()._markGUIDirty();
}

bool hasOutTransition(const Sheet* sheet) {
    return sheet && sheet->getOutTransitionType() != Sheet::NoTransition;
}

std::string quotedName(const Sheet* sheet) {
    return sheet ? "'" + sheet->getNameAsString() + "'" : "none";
}

} // namespace

void ShapeManager::addSheet(Sheet* sheet) {
    // The first sheet becomes the root directly, without the layout and the event of setRootSheet.
    if (!mRootSheet)
        mRootSheet = sheet;
    sheet->setTabIndex(Shape::kNoTabIndex);
    mSheets.push_back(sheet);
}

void ShapeManager::removeSheet(Sheet* sheet) {
    mSheets.remove(sheet);
    // If the root goes, the oldest remaining sheet takes its place, or null if none is left. No
    // event is fired.
    if (sheet == mRootSheet)
        mRootSheet = mSheets.empty() ? nullptr : mSheets.front();
}

Sheet* ShapeManager::getSheetByName(const Loom::ObjectName& name) const {
    // Of several sheets with the same name, the one added first is found.
    const auto found = std::ranges::find(mSheets, name, &Sheet::getName);
    return found != mSheets.end() ? *found : nullptr;
}

// The root sheet

void ShapeManager::setRootSheet(Sheet* sheet) {
    // Handlers of the dropped shapes may destroy the new sheet, which the raw pointer would not
    // show.
    const Loom::WeakRef wanted(sheet);
    // Setting the current root again keeps the hovered and the active shape, but still lays the
    // sheet out and fires the event.
    if (sheet != mRootSheet) {
        dropHoveredShape();
        dropActiveShape();
    }
    // Null is a valid wish and passes; only a sheet that was destroyed on the way ends the call,
    // with the root left as it was.
    if (sheet && !wanted)
        return;

    mRootSheet = sheet;
    layOut(sheet);
    Loom::logProgress("Wicker::GUI::ShapeManager::setRootSheet",
                      "Root sheet changed to " + quotedName(sheet));
    fireShapeEvent(EventRootSheetChanged, sheet);
}

void ShapeManager::performTransitionToRootSheet(Sheet* sheet) {
    if (!LOOM_ASSERT(sheet, "No sheet to change to"))
        return;

    // Stored before the drops, so that the member shows whether their handlers destroyed the
    // sheet.
    mNextRootSheet = sheet;
    dropHoveredShape();
    dropActiveShape();
    if (!mNextRootSheet)
        return;

    // Both sheets are disabled while the change runs. updateRootTransition enables the one that is
    // the root at the end.
    mNextRootSheet->setEnabledState(Shape::eEnabledState::Disabled);
    if (mRootSheet)
        mRootSheet->setEnabledState(Shape::eEnabledState::Disabled);
    // With an out transition, the new sheet waits until updateRootTransition sees the old one
    // gone. Otherwise it enters at once.
    if (hasOutTransition(mRootSheet))
        mRootTransition.beginOut(*mRootSheet);
    else
        performRootInTransition(mNextRootSheet);
}

void ShapeManager::performRootInTransition(Sheet* sheet) {
    // setRootSheet runs handlers and fires an event, and either may destroy the sheet before its
    // entrance is prepared.
    const Loom::WeakRef incoming(sheet);
    mRootTransition.beginIn(*sheet);
    setRootSheet(sheet);
    if (incoming)
        SheetTransition::prepareEntrance(*sheet);
}

void ShapeManager::updateRootTransition(float timeStep) {
    if (!mRootTransition.advance(timeStep, mRootSheet))
        return;

    // If the next sheet was destroyed meanwhile, the old one comes back.
    Sheet* incoming = mNextRootSheet ? mNextRootSheet : mRootSheet;
    // The state tells which half has ended. After Out the second half begins and the function is
    // left, so the lines below run only once the entrance is over, or if no sheet remains to
    // enter.
    if (mRootTransition.getState() == SheetTransition::State::Out && incoming) {
        performRootInTransition(incoming);
        return;
    }

    mRootTransition.end();
    mNextRootSheet = nullptr;
    if (mRootSheet) {
        // Only the sheet that ends up as root is enabled. The one that left stays disabled.
        mRootSheet->setEnabledState(Shape::eEnabledState::Enabled);
        SheetTransition::settle(*mRootSheet);
    }
    Loom::logProgress("Wicker::GUI::ShapeManager::updateRootTransition",
                      "Root sheet transition to " + quotedName(mRootSheet) + " finished");
}

// The background sheet

void ShapeManager::setBackgroundSheet(Sheet* sheet) {
    mBackgroundSheet = sheet;
    // Unlike for the root, no hovered or active shape is dropped: the search under the cursor
    // covers the root sheet alone.
    layOut(sheet);
    fireShapeEvent(EventBackgroundSheetChanged, sheet);
}

void ShapeManager::performTransitionToBackgroundSheet(Sheet* sheet) {
    mNextBackgroundSheet = sheet;
    if (hasOutTransition(mBackgroundSheet))
        mBackgroundTransition.beginOut(*mBackgroundSheet);
    else if (sheet)
        performBackgroundInTransition(sheet);
}

void ShapeManager::performBackgroundInTransition(Sheet* sheet) {
    const Loom::WeakRef incoming(sheet);
    mBackgroundTransition.beginIn(*sheet);
    setBackgroundSheet(sheet);
    if (incoming)
        SheetTransition::prepareEntrance(*sheet);
}

void ShapeManager::updateBackgroundTransition(float timeStep) {
    if (!mBackgroundTransition.advance(timeStep, mBackgroundSheet))
        return;

    // The state is read before end() is called, and the entrance begins after it; the other way
    // round, end() would stop the transition just begun.
    const bool wentOut = mBackgroundTransition.getState() == SheetTransition::State::Out;
    mBackgroundTransition.end();
    if (wentOut && mNextBackgroundSheet)
        performBackgroundInTransition(mNextBackgroundSheet);
    else if (wentOut)
        mBackgroundSheet = nullptr;
    else if (mBackgroundSheet)
        SheetTransition::settle(*mBackgroundSheet);
}

} // namespace Wicker::GUI
