#pragma once

#include "screens/EffectFrames.h"
#include "screens/HiddenObjectList.h"

#include "Wicker/FrameDesc.h"
#include "Wicker/TextFrame.h"

#include <array>
#include <vector>

namespace Mfd {

/// The bar below a scene, "menu_frame.gui_shape.xml": the things to find, the inventory's slots, and the
/// buttons for a hint and for the menu. It does without any shape that the layout lacks.
///
/// It also plays the click sound, for every shape of the game.
class InGameGUI : public HiddenObjectList::Listener {
public:
    static constexpr int kInitialHintCount = 1;
    static constexpr int kMaxHintCount = 3;
    static constexpr int kSecondsPerHint = 20;
    /// As the name of an object: the one that the player last acted on.
    static constexpr const char* kLastInteractor = "last_interactor";

    /// Fired on the player, whether or not a hint can be given.
    static const Loom::ObjectName EventHintRequested;

    /// Whether the player may ask for hints.
    bool hintsEnabled = true;

    /// The Inventory must exist.
    InGameGUI();
    ~InGameGUI() override;

    /// Finds the shapes, loading the layout if need be, and subscribes to them anew.
    void create();
    void setVisible(bool visible);
    /// Takes the effects out of the scene.
    void onMainLevelAboutToChange();

    // The things to find

    /// Shows the list and follows it. Null stands for the main level's.
    void updateEntries(HiddenObjectList* list);
    void onListChanged(HiddenObjectList* list) override { updateEntries(list); }
    void onEntryFound(const Loom::ObjectName& typeName) override;

    // Hints

    int getHintCount() const { return mHintCount; }
    /// A count out of range is ignored. A change restarts the wait for the next hint.
    void setHintCount(int count);
    void addHint() { setHintCount(mHintCount + 1); }
    void removeHint() { setHintCount(mHintCount - 1); }
    /// As at the start.
    void resetHints();
    /// A second of play has passed.
    void onHintRechargeTick();
    /// Points at the first thing of the list. A forced hint needs a charge too, but does not spend it.
    void showHint(bool force);

    // The inventory

    /// Also puts a held item back.
    void updateInventorySlots();
    /// Puts a held item back into its slot.
    void stopDragging();
    void playPickupEffect(const Loom::ObjectName& objectName, bool atCursor);

private:
    using FrameRef = Loom::WeakRef<Wicker::GUI::Frame>;
    using TextFrameRef = Loom::WeakRef<Wicker::GUI::TextFrame>;

    static constexpr std::size_t kLineCount = 6;
    static constexpr std::size_t kSlotCount = 6;

    static const EffectFrames::Layers kHintEffect;
    static const EffectFrames::Layers kPickupEffect;

    static bool isLeftClick(const Loom::EventArgs& args);
    /// A picture of its own: the one image of the set that is named like the texture.
    static void showPicture(Wicker::GUI::Frame* frame, const Loom::ObjectName& texture);
    /// The frame of the object's slide-show, text-frame or frame component, in that order; or null.
    static Wicker::GUI::Frame* getEffectTarget(Loom::GameObject* object);

    void findShapes();
    void subscribeToShapes();

    void showHintCount();
    void showHintState();
    /// False when there is an object, but it cannot be seen.
    bool pointAt(const HiddenObjectList::Entry& entry);
    void startDragging(Wicker::GUI::Frame& slot);
    void emptySlots();

    bool onShapeClicked(const Loom::EventArgs& args);
    bool onMenuButtonClicked(const Loom::EventArgs&);
    bool onMenuButtonEntered(const Loom::EventArgs&);
    bool onMenuButtonLeft(const Loom::EventArgs&);
    bool onHintButtonClicked(const Loom::EventArgs& args);
    bool onHintButtonEntered(const Loom::EventArgs&);
    bool onHintButtonLeft(const Loom::EventArgs&);
    bool onInventoryItemClicked(const Loom::EventArgs& args);
    bool onBarClicked(const Loom::EventArgs&);
    bool onCursorMoved(const Loom::EventArgs&);

    FrameRef mMenuFrame;
    FrameRef mMenuButton;
    std::array<TextFrameRef, kLineCount> mEntryTexts;
    TextFrameRef mFoundEntryText;

    int mHintCount = kInitialHintCount;
    int mRechargeCounter = kSecondsPerHint;
    FrameRef mHintFrame;
    TextFrameRef mHintCountText;
    TextFrameRef mHintButton;
    EffectFrames mHintImages{kHintEffect};

    /// The user data of a slot is its item, and null while it has none.
    std::array<FrameRef, kSlotCount> mInventorySlots;
    FrameRef mDraggedSlot;
    Wicker::GUI::FrameDesc mSavedSlotDesc;
    EffectFrames mPickupImages{kPickupEffect};

    std::vector<Loom::ConnectionPtr> mConnections;
    std::vector<Loom::ConnectionPtr> mShapeConnections;
};

} // namespace Mfd
