#pragma once

#include "Wicker/TextFrame.h"

#include <array>
#include <vector>

namespace Wicker::GUI {

/// A list of lines that scrolls smoothly. Twelve text frames show any number of entries.
///
/// The frames are refilled only while the list scrolls: after a change of the entries, set a desired
/// position, if only the present one.
class TextListFrame : public TextFrame {
public:
    struct ListEntry {
        /// What a line does not take from the list.
        enum Flags : unsigned { OwnColor = 1, OwnFont = 2, OwnFontScale = 4 };

        /// In the table "Interface".
        Loom::ObjectName stringTableID = {};
        Ogre::ColourValue color{1, 1, 1, 1};
        Loom::ObjectName fontName = {};
        float fontScale = 1;
        unsigned flags = 0;
        /// The list does not read it.
        unsigned reserved = 0;
    };

    /// The virtual keys that scroll by one line.
    enum VirtualKey : unsigned { KeyScrollBack = 1, KeyScrollOn = 2 };

    // These carry Loom::IntEventArgs with the entry's index.
    static const Loom::ObjectName EventElementEntered;
    static const Loom::ObjectName EventElementLeft;
    static const Loom::ObjectName EventElementPressed;
    static const Loom::ObjectName EventElementReleased;
    static const Loom::ObjectName EventElementClicked;
    static const Loom::ObjectName EventElementDoubleClicked;
    static const Loom::ObjectName EventElementTripleClicked;
    static const Loom::ObjectName EventElementQuadrupleClicked;

    static const Loom::ObjectName EventDesiredPositionReached;

    explicit TextListFrame(const Loom::ObjectDesc& desc);

    Loom::ObjectName _getTypeName() const override;
    Loom::PropertyList getPropertyList() const override;
    // Both pass over a description of another class.
    bool initFromDescription(const Loom::ObjectDesc& desc) override;
    void saveToDescription(Loom::ObjectDesc& desc) const override;

    // Entries

    /// Returns its index.
    int addListElement(const ListEntry& entry);
    unsigned getListElementCount() const { return static_cast<unsigned>(mEntries.size()); }
    /// Null when out of range.
    ListEntry* getListElement(int index);
    bool removeListElement(int index);
    /// Also scrolls back at once, to where the first entry lies at the top.
    void clearElementList();

    /// Its height is the distance between lines; their frames keep the size that they were made with.
    void setListElementSize(const Loom::UVector2& size) { mElementSize = size; }
    const Loom::UVector2& getListElementSize() const { return mElementSize; }

    // Scrolling. The positions are those of the topmost frame, and only the relative part of their y moves.
    // Whenever a line has scrolled out, that frame takes the next entry and both positions shift by a line.

    void setFirstDisplayedElementPosition(const Loom::UVector2& position);
    const Loom::UVector2& getFirstDisplayedElementPosition() const { return mFirstPosition; }
    /// Starts the scroll.
    void setDesiredFirstDisplayedElementPosition(const Loom::UVector2& position);
    const Loom::UVector2& getDesiredFirstDisplayedElementPosition() const { return mDesiredPosition; }

    /// In heights of the list a second.
    void setScrollSpeed(float speed) { mScrollSpeed = speed; }
    float getScrollSpeed() const { return mScrollSpeed; }

    bool tick(float elapsed, float& interval) override;
    void onUpdate(unsigned updateFlags, float timeStep, const Ogre::Vector2& cursor) override;
    /// Neither the list's own text nor other children than its lines are drawn.
    void queueForRendering(float timeStep, unsigned visibilityMask) override;

protected:
    Loom::Ptr<Loom::ObjectDesc> createDescriptionObject() const override;
    void _notifyTextPropertyChanged() override;
    void _onCursorLeft() override { setHoveredIndex(kNoEntry); }
    void _onPressed(unsigned virtualKey) override;
    void _onReleased(unsigned) override { fireElementEvent(EventElementReleased); }
    void _onClicked(unsigned) override { fireElementEvent(EventElementClicked); }
    void _onDoubleClicked(unsigned) override { fireElementEvent(EventElementDoubleClicked); }
    void _onTripleClicked(unsigned) override { fireElementEvent(EventElementTripleClicked); }
    void _onQuadrupleClicked(unsigned) override { fireElementEvent(EventElementQuadrupleClicked); }

private:
    static constexpr int kElementFrameCount = 12;
    static constexpr int kNoEntry = -1;

    void createListElementFrames();
    /// The way down by so many lines.
    Loom::UVector2 getLineOffset(int lines) const;
    /// False when the list was there already.
    bool approachDesiredPosition(float timeStep);
    void updateDisplayOffsetFromFirstElementPosition();
    void shiftFirstDisplayedIndex(int lines);
    void fillElementFrames();

    int findEntryAt(const Ogre::Vector2& point);
    void setHoveredIndex(int index);
    /// For the hovered entry, if there is one.
    void fireElementEvent(const Loom::ObjectName& event);

    std::vector<ListEntry> mEntries;
    std::array<TextFrame*, kElementFrameCount> mElementFrames{}; // internal children, top to bottom
    Loom::UVector2 mElementSize = Loom::UVector2::relative(1, 0.1f);
    int mFirstDisplayedIndex = -1; // the entry of the topmost frame, which rests above the top edge
    int mHoveredIndex = kNoEntry;

    Loom::UVector2 mFirstPosition;
    Loom::UVector2 mDesiredPosition;
    float mScrollSpeed = 0.25f;
    bool mMoving = false;
};

} // namespace Wicker::GUI
