/*
 * Shows a scrolling window onto a list of entries with a fixed number of internal text frames,
 * which are reused as the entries pass by. Frame 0 shows the entry at mFirstDisplayedIndex and
 * sits at mFirstPosition; the others follow a line apart. A scroll request sets mDesiredPosition,
 * then tick moves the first position towards it, renumbers the frames when they have moved too
 * far, and fills them with their entries. Hovering and drawing use the index and the frames as
 * tick has left them.
 */
#include "Wicker/TextListFrame.h"

#include "Loom/PropertyTable.h"
#include "Wicker/ScissorScope.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/TextListFrameDesc.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Wicker::GUI {

namespace {

// The topmost frame rests between these, in lines above the list's top edge. They are a little short of whole
// lines, so that rounding errors do not decide what happens after a scroll by whole lines.
constexpr float kLowestRest = 0.998f;
// Exactly one line above the lower limit, so that a shift by whole lines can bring a position
// outside the range back into it.
constexpr float kHighestRest = 1.998f;

constexpr int kFarthestIndex = 1 << 29;
constexpr float kTickEveryFrame = 0;

} // namespace

const Loom::ObjectName TextListFrame::EventElementEntered = "EventElementEntered";
const Loom::ObjectName TextListFrame::EventElementLeft = "EventElementLeft";
const Loom::ObjectName TextListFrame::EventElementPressed = "EventElementPressed";
const Loom::ObjectName TextListFrame::EventElementReleased = "EventElementReleased";
const Loom::ObjectName TextListFrame::EventElementClicked = "EventElementClicked";
const Loom::ObjectName TextListFrame::EventElementDoubleClicked = "EventElementDoubleClicked";
const Loom::ObjectName TextListFrame::EventElementTripleClicked = "EventElementTripleClicked";
const Loom::ObjectName TextListFrame::EventElementQuadrupleClicked = "EventElementQuadrupleClicked";
const Loom::ObjectName TextListFrame::EventDesiredPositionReached = "EventDesiredPositionReached";

TextListFrame::TextListFrame(const Loom::ObjectDesc& desc) : TextFrame(desc.name) {
    setFindVisibleChildShapes(false);
    clearElementList();
    // The frames must exist before the description is applied, as _notifyTextPropertyChanged
    // writes to them.
    createListElementFrames();
    TextListFrame::initFromDescription(desc);
}

void TextListFrame::createListElementFrames() {
    for (int i = 0; i < kElementFrameCount; ++i) {
        auto* frame = addInternalChild<TextFrame>("list_element_" + std::to_string(i));
        frame->setEnabledState(eEnabledState::Disabled);
        frame->setBackgroundEnabled(false);
        frame->setSize(mElementSize);
        frame->setPosition(getLineOffset(i));
        mElementFrames[i] = frame;
    }
}

Loom::ObjectName TextListFrame::_getTypeName() const {
    return TextListFrameDesc::TypeName;
}

Loom::PropertyList TextListFrame::getPropertyList() const {
    using Self = TextListFrame;
    static const Loom::PropertyTable table = {
        Loom::makeProperty("ListElementSize", &Self::setListElementSize, &Self::getListElementSize,
                           {"TextListFrame", "UVector2Editor"}),
        Loom::makeProperty("ScrollSpeed", &Self::setScrollSpeed, &Self::getScrollSpeed,
                           {"TextListFrame", "FloatSpinbox"}),
    };
    return table.appendTo(TextFrame::getPropertyList());
}

// A description of another type is ignored, yet counts as success.
bool TextListFrame::initFromDescription(const Loom::ObjectDesc& desc) {
    return !dynamic_cast<const TextListFrameDesc*>(&desc) || TextFrame::initFromDescription(desc);
}

void TextListFrame::saveToDescription(Loom::ObjectDesc& desc) const {
    if (dynamic_cast<TextListFrameDesc*>(&desc))
        TextFrame::saveToDescription(desc);
}

Loom::Ptr<Loom::ObjectDesc> TextListFrame::createDescriptionObject() const {
    return Loom::makePtr<TextListFrameDesc>();
}

void TextListFrame::_notifyTextPropertyChanged() {
    for (TextFrame* frame : mElementFrames) {
        frame->setFontName(getFontName());
        frame->setFontScale(getFontScale());
        frame->setHorzTextAlignment(getHorzTextAlignment());
        frame->setVertTextAlignment(getVertTextAlignment());
        frame->setOutlineMode(getOutlineMode());
    }
}

// Entries

// Which lines are drawn follows the entries at once; what the lines show, from the next tick.

int TextListFrame::addListElement(const ListEntry& entry) {
    mEntries.push_back(entry);
    markGUIDirty();
    return static_cast<int>(mEntries.size()) - 1;
}

// Null outside the list, which filling and drawing rely on, as the frames may run past either end.
// Do not keep the pointer while entries are added or removed.
TextListFrame::ListEntry* TextListFrame::getListElement(int index) {
    return index >= 0 && std::cmp_less(index, mEntries.size()) ? &mEntries[index] : nullptr;
}

bool TextListFrame::removeListElement(int index) {
    if (!getListElement(index))
        return false;
    mEntries.erase(mEntries.begin() + index);
    markGUIDirty();
    return true;
}

void TextListFrame::clearElementList() {
    mEntries.clear();
    // The first frame starts on the nonexistent entry -1, one line above the top edge, so frame 1
    // shows entry 0 right at the edge.
    mFirstDisplayedIndex = -1;
    mFirstPosition = mDesiredPosition = getLineOffset(-1);
    markGUIDirty();
}

// Scrolling

Loom::UVector2 TextListFrame::getLineOffset(int lines) const {
    return {{0, 0}, mElementSize.y * static_cast<float>(lines)};
}

void TextListFrame::setFirstDisplayedElementPosition(const Loom::UVector2& position) {
    mFirstPosition = position;
    markGUIDirty();
}

void TextListFrame::setDesiredFirstDisplayedElementPosition(const Loom::UVector2& position) {
    mDesiredPosition = position;
    // Set even if the list is already there, in which case the next tick reports the arrival.
    mMoving = true;
    ShapeManager::getInstance().addTickingShape(this, kTickEveryFrame);
    markGUIDirty();
}

bool TextListFrame::tick(float elapsed, float&) {
    // With a time step of 0 an unfinished scroll stands still while sheets change, but it still
    // counts as under way, so no arrival is reported.
    const bool sheetIsChanging =
        ShapeManager::getInstance().getRootSheetTransitionState() != SheetTransition::State::Idle;
    const bool underWay = approachDesiredPosition(sheetIsChanging ? 0 : elapsed);
    updateDisplayOffsetFromFirstElementPosition();
    fillElementFrames();
    if (underWay || !mMoving)
        return underWay;

    // Cleared before the event, so that a scroll started by a handler is not wiped out. The
    // handler may also destroy the list, hence the weak reference.
    mMoving = false;
    Loom::WeakRef self(this);
    fire(EventDesiredPositionReached);
    return self && mMoving; // a handler may have started the next scroll
}

// Returns true also for the step that lands on the goal, so the arrival shows one tick later. From
// 0 to -0.25 in steps of 0.1 that is -0.1, -0.2, -0.25, then false.
bool TextListFrame::approachDesiredPosition(float timeStep) {
    float& position = mFirstPosition.y.scale;
    const float desired = mDesiredPosition.y.scale;
    const float step = mScrollSpeed * timeStep;
    if (position > desired)
        position = std::max(position - step, desired);
    else if (position < desired)
        position = std::min(position + step, desired);
    else
        return false;
    return true;
}

void TextListFrame::updateDisplayOffsetFromFirstElementPosition() {
    const float lineHeight = mElementSize.y.scale;
    if (!(lineHeight > 0))
        return;

    const float linesAbove = -mFirstPosition.y.scale / lineHeight;
    if (linesAbove >= kHighestRest)
        shiftFirstDisplayedIndex(Loom::Math::truncate(linesAbove - kHighestRest) + 1);
    else if (linesAbove < kLowestRest && mFirstDisplayedIndex >= 0)
        shiftFirstDisplayedIndex(-Loom::Math::truncate(std::ceil(kLowestRest - linesAbove)));
}

// Index and position change together, so an entry stays where it is on screen: for a shift by 1 it
// moves to the frame before, while the frames start one line further down. Shifting the goal too
// keeps the distance left to scroll.
void TextListFrame::shiftFirstDisplayedIndex(int lines) {
    mFirstDisplayedIndex = std::clamp(mFirstDisplayedIndex + lines, -kFarthestIndex, kFarthestIndex);
    mFirstPosition = mFirstPosition + getLineOffset(lines);
    mDesiredPosition = mDesiredPosition + getLineOffset(lines);
}

void TextListFrame::fillElementFrames() {
    const ListEntry blank;
    for (int i = 0; i < kElementFrameCount; ++i) {
        const ListEntry* found = getListElement(mFirstDisplayedIndex + i);
        const ListEntry& entry = found ? *found : blank;
        TextFrame& frame = *mElementFrames[i];
        frame.setPosition(mFirstPosition + getLineOffset(i));
        frame.setStringTableID(entry.stringTableID);
        frame.setTextColor(entry.flags & ListEntry::OwnColor ? entry.color : getTextColor());
        frame.setFontName(entry.flags & ListEntry::OwnFont ? entry.fontName : getFontName());
        frame.setFontScale(entry.flags & ListEntry::OwnFontScale ? entry.fontScale : getFontScale());
    }
}

// Input

void TextListFrame::onUpdate(unsigned, float, const Ogre::Vector2& cursor) {
    // The element frames reach beyond the list's edges, so the cursor must be within the list too.
    setHoveredIndex(containsAbsolute(cursor) ? findEntryAt(cursor) : kNoEntry);
}

int TextListFrame::findEntryAt(const Ogre::Vector2& point) {
    for (int i = 0; i < kElementFrameCount; ++i) {
        const int index = mFirstDisplayedIndex + i;
        if (getListElement(index) && mElementFrames[i]->containsAbsolute(point))
            return index;
    }
    return kNoEntry;
}

// Going from 2 to 4 fires the left event with 2, then the entered event with 4. The index is
// already new when the first handler runs, and that handler may destroy the list.
void TextListFrame::setHoveredIndex(int index) {
    const int previous = std::exchange(mHoveredIndex, index);
    if (index == previous)
        return;

    Loom::WeakRef self(this);
    if (previous != kNoEntry)
        fire(EventElementLeft, Loom::IntEventArgs(this, previous));
    if (self)
        fireElementEvent(EventElementEntered);
}

void TextListFrame::fireElementEvent(const Loom::ObjectName& event) {
    if (mHoveredIndex != kNoEntry)
        fire(event, Loom::IntEventArgs(this, mHoveredIndex));
}

void TextListFrame::_onPressed(unsigned virtualKey) {
    // Steps start from the goal, not from the present position, so three quick presses scroll
    // three lines.
    if (virtualKey == KeyScrollBack || virtualKey == KeyScrollOn)
        setDesiredFirstDisplayedElementPosition(mDesiredPosition +
                                                getLineOffset(virtualKey == KeyScrollBack ? 1 : -1));
    fireElementEvent(EventElementPressed);
}

// Drawing

void TextListFrame::queueForRendering(float timeStep, unsigned visibilityMask) {
    Frame::queueForRendering(timeStep, visibilityMask);

    // Corners 0 and 2 are opposite each other. The scissor cuts off what sticks out of the list,
    // such as the line resting above its top edge.
    const Corners corners = transformRectangle(getRectangle());
    const ScissorScope scissor(corners[0], corners[2]);
    for (int i = 0; i < kElementFrameCount; ++i) {
        if (getListElement(mFirstDisplayedIndex + i))
            mElementFrames[i]->queueForRendering(timeStep, visibilityMask);
    }
}

} // namespace Wicker::GUI
