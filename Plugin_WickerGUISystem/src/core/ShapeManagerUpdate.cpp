// What the manager does every frame.

#include "Wicker/ShapeManager.h"

#include "Loom/Cursor.h"
#include "Loom/GameStateManager.h"
#include "Loom/ScopedValue.h"
#include "Wicker/DragNDropSupport.h"
#include "Wicker/System.h"

#include <algorithm>

namespace Wicker::GUI {
namespace {

/// In seconds. A long frame, as while loading, must not make a transition jump.
constexpr float kLongestTimeStep = 0.1f;

// Both limits are inclusive, and a negative one means no limit: -1 and 10 take each depth up to
// 10, while 5 and 5 take only depth 5.
bool liesWithin(const Shape& shape, int minDepth, int maxDepth) {
    const auto depth = static_cast<int>(shape.getDepth());
    return (minDepth < 0 || depth >= minDepth) && (maxDepth < 0 || depth <= maxDepth);
}

} // namespace

void ShapeManager::updateShapes(float timeSinceLastFrame) {
    listenToActiveGameState();

    // All steps below get the shortened time. After a frame of 0.5 seconds, transitions and ticks
    // advance by 0.1.
    const float timeStep = std::min(timeSinceLastFrame, kLongestTimeStep);
    DragNDropSupport::getInstance().onUpdate();
    // The transitions come first, so that hover and ticks already work with this frame's sheets.
    // The transforms come last, to take in what the steps before them moved.
    updateBackgroundTransition(timeStep);
    updateRootTransition(timeStep);
    updateHoveredAndActiveShape(timeStep);
    tickShapes(timeStep);
    updateShapeTransforms();
}

void ShapeManager::listenToActiveGameState() {
    Loom::GameStateManager* states = Loom::GameStateManager::getInstancePtr();
    if (!states)
        return;
    if (!states->getActiveGameState())
        openEditor();
    // Asked again, because openEditor may just have pushed a state. The listener is set in each
    // frame, so a newly active state gets it without further notice.
    if (Loom::GameState* state = states->getActiveGameState())
        state->setGUIInputListener(this);
}

void ShapeManager::updateHoveredAndActiveShape(float timeStep) {
    if (!mTransformModeActive)
        updateShapeCursorIsOver();

    // A shape that was disabled since the last frame is dropped before the updates below and told
    // so through its usual handler.
    if (mActiveShape && mActiveShape->getEnabledState() != Shape::eEnabledState::Enabled)
        dropActiveShape();
    if (mHoveredShape && mHoveredShape->getEnabledState() != Shape::eEnabledState::Enabled)
        dropHoveredShape();

    const Ogre::Vector2 cursor = Loom::Cursor::getInstance().getPosition().abs();
    if (mHoveredShape) {
        // A shape that is both hovered and active gets one call with both flags, so the time step
        // does not count twice for it.
        const unsigned alsoActive = mHoveredShape == mActiveShape ? Shape::UpdateActive : 0u;
        mHoveredShape->onUpdate(Shape::UpdateHovered | alsoActive, timeStep, cursor);
    }
    if (mActiveShape && mActiveShape != mHoveredShape)
        mActiveShape->onUpdate(Shape::UpdateActive, timeStep, cursor);
}

void ShapeManager::updateShapeTransforms() {
    // A tree without a marked shape costs only one test here.
    if (mRootSheet)
        mRootSheet->updateTransformIfDirty();
    if (mBackgroundSheet)
        mBackgroundSheet->updateTransformIfDirty();
}

// Ticking

void ShapeManager::addTickingShape(Shape* shape, float interval) {
    const auto found = std::ranges::find(mTickingShapes, shape,
                                         [](const ShapeUpdateEntry& entry) { return entry.shape.get(); });
    if (found != mTickingShapes.end()) {
        // Adding a shape again changes only its interval. The elapsed time stays, so with 0.3
        // seconds gone, a new interval of 0.2 is due at the next step.
        found->interval = interval;
        return;
    }

    // The list has a fixed capacity, and ended entries hold their places until they are dropped,
    // so they make room first.
    if (mTickingShapes.full())
        dropEndedTickers();
    mTickingShapes.push_back({shape, interval, 0});
}

void ShapeManager::removeTickingShape(Shape* shape) {
    for (ShapeUpdateEntry& entry : mTickingShapes) {
        // The entry is only emptied. Erasing it would shift the others under the loop of
        // tickShapes, from which a shape may call this.
        if (entry.shape == shape)
            entry.shape = nullptr;
    }
}

void ShapeManager::tickShapes(float timeStep) {
    dropEndedTickers();

    // An entry that a tick adds waits for the next frame.
    const Loom::ScopedValue ticking(mTicking, true);
    for (ShapeUpdateEntry& entry : mTickingShapes) {
        Shape* shape = entry.shape;
        // A shape on neither of the two current sheets is paused: its elapsed time stands still
        // and goes on from there when its sheet returns.
        if (!shape || !(shape->belongsToSheet(mRootSheet) || shape->belongsToSheet(mBackgroundSheet)))
            continue;

        entry.elapsed += timeStep;
        // With an interval of 0.25 and steps of 0.1, the third step ticks and passes about 0.3.
        // The excess is not carried over, but the shape is told the full time. A tick that returns
        // false ends the entry.
        if (entry.elapsed >= entry.interval &&
            !shape->tick(std::exchange(entry.elapsed, 0.0f), entry.interval))
            entry.shape = nullptr;
    }
}

void ShapeManager::dropEndedTickers() {
    // While tickShapes runs, it holds a reference to an entry, which must not move.
    if (mTicking)
        return;
    // The remaining entries close up at the front in their old order, and what lies behind them is
    // popped. Of three entries with the middle one ended, the third moves to second place and one
    // is popped.
    const auto ended =
        std::ranges::remove_if(mTickingShapes, [](const ShapeUpdateEntry& entry) { return !entry.shape; });
    while (mTickingShapes.end() != ended.begin())
        mTickingShapes.pop_back();
}

// Drawing

void ShapeManager::setVisibilityMask(unsigned mask) {
    if (mask == mVisibilityMask)
        return;
    mVisibilityMask = mask;
    System::getInstance()._markGUIDirty();
}

void ShapeManager::findVisibleShapes(float timeSinceLastFrame, int minDepth, int maxDepth) {
    const auto queue = [&](Shape* shape) {
        if (shape)
            shape->findVisibleShapes(timeSinceLastFrame, mVisibilityMask);
    };
    // The depth limits apply to the sheets' direct children only. The borders, the dragged object
    // and the cursor are queued whatever the limits are.
    const auto queueChildren = [&](const Sheet& sheet) {
        for (Shape* child : sheet.getChildShapeList()) {
            if (liesWithin(*child, minDepth, maxDepth))
                queue(child);
        }
    };

    if (mBackgroundSheet)
        queueChildren(*mBackgroundSheet);
    // Without a root sheet that has children, the borders, the dragged object and the cursor are
    // left out as well.
    if (!mRootSheet || mRootSheet->getChildCount() == 0)
        return;
    queueChildren(*mRootSheet);
    // The order of these calls matters: the borders have to come after the sheets they cover, and
    // the cursor after everything else.
    queue(mLeftBorder);
    queue(mRightBorder);
    DragNDropSupport::getInstance().renderDraggedObject(timeSinceLastFrame, mVisibilityMask);
    queue(mSoftwareCursor);
}

} // namespace Wicker::GUI
