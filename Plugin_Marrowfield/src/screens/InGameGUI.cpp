/*
 * Connects the bar's shapes to the game: it loads the layout, looks the shapes up by name,
 * subscribes to them and writes the list of things to find into the text lines. create() can be
 * run again at any time, and updateEntries does so on each list change, so the shape references
 * and mShapeConnections are renewed together. updateEntries also makes the HUD the list's
 * listener, and later changes come back through onListChanged. Connections that do not depend on
 * the bar's shapes live in mConnections, from construction to destruction. Mouse handlers here
 * return false, which lets the event go on to others.
 */
#include "screens/InGameGUI.h"

#include "app/GameConstants.h"
#include "app/MfdApplicationModule.h"
#include "screens/Inventory.h"

#include "Loom/Cursor.h"
#include "Loom/LevelManager.h"
#include "Loom/SoundManagerOAL.h"
#include "Wicker/VirtualKeyEventArgs.h"

namespace Mfd {

using Wicker::GUI::Frame;
using Wicker::GUI::Shape;
using Wicker::GUI::ShapeManager;
using Wicker::GUI::TextFrame;

namespace {

/// For a handler that needs nothing of the event.
Loom::ConnectionPtr subscribe(Loom::Object& sender, const Loom::ObjectName& event, InGameGUI* hud,
                              void (InGameGUI::*function)()) {
    // The handler keeps a plain pointer to the HUD, so the connection must not outlive it. The
    // caller stores the result in mConnections for that reason.
    const auto handler = [hud, function](const Loom::EventArgs&) { (hud->*function)(); };
    return sender.connect(event, Loom::createEventHandler(handler), 0, Loom::Lifetime::Connection);
}

} // namespace

InGameGUI::InGameGUI() {
    create();

    auto& inventory = Inventory::getInstance();
    // The cursor and click events are subscribed to without a sender, which is how onShapeClicked
    // hears shapes outside the bar. The other three are bound to one sender each.
    mConnections = {
        Loom::Object::Subscribe(Loom::Cursor::EventCursorMoved, this, &InGameGUI::onCursorMoved),
        Loom::Object::Subscribe(Shape::EventClicked, this, &InGameGUI::onShapeClicked),
        subscribe(inventory, Inventory::EventItemAddedToInventory, this, &InGameGUI::updateInventorySlots),
        subscribe(inventory, Inventory::EventItemRemovedFromInventory, this,
                  &InGameGUI::updateInventorySlots),
        subscribe(Loom::LevelManager::getInstance(), Loom::LevelManager::EventMainLevelAboutToChange, this,
                  &InGameGUI::onMainLevelAboutToChange),
    };
}

InGameGUI::~InGameGUI() {
    // The held slot is restored first, because that applies a description saved while the slot
    // still had its item; emptying must have the last word. The shapes belong to the ShapeManager,
    // so the item pointers in them have to be cleared here.
    stopDragging();
    emptySlots();
}

void InGameGUI::create() {
    auto& shapes = ShapeManager::getInstance();
    // The layout is loaded only while its root shape is missing, so repeated calls do not build it
    // twice. If the file cannot be read, the lookups below still run, and users of the references
    // test them for null.
    if (!shapes.has("menu_frame")) {
        Wicker::GUI::FrameDesc desc;
        if (desc.initFromXmlFile("menu_frame.gui_shape.xml"))
            shapes.create(desc);
    }

    findShapes();
    if (mMenuFrame) {
        mMenuFrame->setVisibilityFlags(SceneFlag::kPlayAndStory);
        mMenuFrame->setMoveToFrontOnActivate(false);
    }
    subscribeToShapes();
}

void InGameGUI::findShapes() {
    const auto& shapes = ShapeManager::getInstance();
    mMenuFrame = shapes.find<Frame>("menu_frame");
    mMenuButton = shapes.find<Frame>("menu_button");
    mFoundEntryText = shapes.find<TextFrame>("found_object_entry");
    mHintFrame = shapes.find<Frame>("hint_frame");
    mHintButton = shapes.find<TextFrame>("button_hint");
    mHintCountText = shapes.find<TextFrame>("hint_count");
    // The shape names count from 1: index 0 is "hidden_object_entry1" and index 5 is
    // "hidden_object_entry6". The slots below follow the same scheme.
    for (std::size_t i = 0; i < kLineCount; ++i)
        mEntryTexts[i] = shapes.find<TextFrame>("hidden_object_entry" + std::to_string(i + 1));
    for (std::size_t i = 0; i < kSlotCount; ++i)
        mInventorySlots[i] = shapes.find<Frame>("inventory_item_" + std::to_string(i + 1));
}

void InGameGUI::subscribeToShapes() {
    // Without this, each further create() would add another set of handlers, and one click would
    // be handled several times.
    mShapeConnections.clear();
    const auto listen = [this](Frame* shape, const Loom::ObjectName& event, auto handler) {
        if (shape)
            mShapeConnections.push_back(shape->subscribe(event, this, handler));
    };

    // All slots share one handler, which tells them apart by the sender of the event.
    for (Frame* slot : mInventorySlots)
        listen(slot, Shape::EventClicked, &InGameGUI::onInventoryItemClicked);
    listen(mMenuFrame, Shape::EventClicked, &InGameGUI::onBarClicked);
    listen(mHintFrame, Shape::EventClicked, &InGameGUI::onHintButtonClicked);
    listen(mHintFrame, Shape::EventEntered, &InGameGUI::onHintButtonEntered);
    listen(mHintFrame, Shape::EventLeft, &InGameGUI::onHintButtonLeft);
    listen(mMenuButton, Shape::EventClicked, &InGameGUI::onMenuButtonClicked);
    listen(mMenuButton, Shape::EventEntered, &InGameGUI::onMenuButtonEntered);
    listen(mMenuButton, Shape::EventLeft, &InGameGUI::onMenuButtonLeft);
}

void InGameGUI::setVisible(bool visible) {
    if (mMenuFrame)
        mMenuFrame->setVisible(visible);
}

void InGameGUI::onMainLevelAboutToChange() {
    // The pickup images are played inside the parent of a scene object's frame, so they have to
    // come off before the level goes.
    mHintImages.detach();
    mPickupImages.detach();
}

void InGameGUI::updateEntries(HiddenObjectList* list) {
    if (!list)
        list = MfdApplicationModule::getInstance().getCurrentHiddenObjectList();
    if (!list)
        return;
    // Setting the listener triggers no callback, so a call that came from onListChanged does not
    // loop.
    list->setListener(this);
    create();

    const HiddenObjectList::EntryList& entries = list->getEntries();
    for (std::size_t i = 0; i < kLineCount; ++i) {
        TextFrame* line = mEntryTexts[i];
        if (!line)
            continue;
        // Lines past the end of the list stay blank: with four entries, the fifth and sixth are
        // emptied.
        line->setText("");
        if (i >= entries.size())
            continue;
        line->setStringTableID(entries[i]->typeName);
        // The count is appended to the text that the string table gave, so the id has to be set
        // first. Three objects add " (3x)"; a single object, or a text entry with none, adds
        // nothing.
        if (const std::size_t count = entries[i]->gameObjectNameList.size(); count > 1)
            line->setText(line->getText() + " (" + std::to_string(count) + "x)");
    }
}

void InGameGUI::onEntryFound(const Loom::ObjectName& typeName) {
    constexpr float kPopScale = 2;
    constexpr float kShrinkSeconds = 0.15f;
    constexpr float kFadeSeconds = 2;

    if (!typeName.isValid() || !mFoundEntryText)
        return;
    mFoundEntryText->setStringTableID(typeName);
    // animate gets only an end value and a duration, so the start is set first. The text appears
    // opaque at double size, shrinks to normal in 0.15 seconds and fades out over 2.
    mFoundEntryText->setAlpha(1);
    mFoundEntryText->setScale(kPopScale);
    mFoundEntryText->animate("Alpha", 0.0f, kFadeSeconds);
    mFoundEntryText->animate("Scale", Ogre::Vector2::UNIT_SCALE, kShrinkSeconds);
}

bool InGameGUI::onShapeClicked(const Loom::EventArgs& args) {
    if (isLeftClick(args))
        Loom::SoundManagerOAL::getInstance().play("mouseclick");
    return false;
}

bool InGameGUI::onMenuButtonClicked(const Loom::EventArgs&) {
    MfdApplicationModule::getInstance().openInGameMenu();
    return false;
}

bool InGameGUI::onMenuButtonEntered(const Loom::EventArgs&) {
    showPicture(mMenuButton, "menu_button_on.png");
    return false;
}

bool InGameGUI::onMenuButtonLeft(const Loom::EventArgs&) {
    showPicture(mMenuButton, "menu_button_off.png");
    return false;
}

bool InGameGUI::isLeftClick(const Loom::EventArgs& args) {
    constexpr unsigned kLeftButton = 1;
    // Event arguments of another type give a null pointer here and count as no left click.
    const auto* click = dynamic_cast<const Wicker::GUI::VirtualKeyEventArgs*>(&args);
    return click && click->getVirtualKey() == kLeftButton;
}

void InGameGUI::showPicture(Frame* frame, const Loom::ObjectName& texture) {
    if (frame)
        frame->setBackgroundImageName(texture, texture);
}

Frame* InGameGUI::getEffectTarget(Loom::GameObject* object) {
    if (!object)
        return nullptr;
    // The last component found wins. A null object is accepted, so callers can pass on the result
    // of a failed lookup.
    const auto components = Wicker::GUI::FrameComponentBase::findAll(*object);
    return components.empty() ? nullptr : components.back()->getFrame();
}

} // namespace Mfd
