/*
 * Implements a checkbox from three internal child frames: a label, a box and a mark that is
 * visible while the box is checked. Clicks come in through the checkbox's own handler or through
 * the events of the box, depending on the hover area, and both end in toggleIfActivationKey().
 * Highlighting takes the same two ways and swaps the image of the box. The children are laid out
 * during rendering, when the skin has been resolved and the sizes of its images are known.
 */
#include "Wicker/Checkbox.h"

#include "Loom/PropertyTable.h"
#include "Wicker/CheckboxDesc.h"
#include "Wicker/ShapeManager.h"
#include "Wicker/VirtualKeyEventArgs.h"

namespace Wicker::GUI {

namespace {

// Indexes kPieceNames and, through it, mSkin, so both lists have to keep the same order.
enum Piece { BoxNormal, BoxHover, Mark };
constexpr const char* kPieceNames[] = {"CheckboxNormal", "CheckboxHover", "CheckboxMark"};

// In pixels.
constexpr float kBoxLeft = 5;
constexpr float kLabelLeft = 25;
constexpr float kLabelHeight = 20;
/// The label is narrower than the whole by so many widths of the box.
constexpr float kLabelMarginInBoxes = 3;

/// Where the top edge of something this high lies when it is centred.
constexpr Loom::UDim getCentredTop(float height) {
    // Half the parent's height less half its own: a part 20 high gets 0.5 and -10, which is 5 from
    // the top in a checkbox 30 high.
    return {0.5f, -height / 2};
}

} // namespace

const Loom::ObjectName Checkbox::EventCheckStateChanged = "EventCheckStateChanged";

Checkbox::Checkbox(const Loom::ObjectName& name)
    : Frame(name), mSkin(kPieceNames), mLabel(addInternalChild<TextFrame>("checkbox_text")),
      mBox(addInternalChild<Frame>("checkbox_box")), mMark(addInternalChild<Frame>("checkbox_mark")) {
    // The cast gives all elements of the list one type, without which the loop would not compile.
    for (Frame* part : {static_cast<Frame*>(mLabel), mBox, mMark}) {
        // Disabled parts leave the cursor to the checkbox itself. Only setHoverArea() enables the
        // box later.
        part->setEnabledState(eEnabledState::Disabled);
        part->setBackgroundEnabled(false);
    }
    // Set directly, not through setChecked(), so a new checkbox starts unchecked without firing an
    // event.
    mMark->setVisible(false);
    initLabel();
    listenToBox();
}

Checkbox::Checkbox(const Loom::ObjectDesc& desc) : Checkbox(desc.name) {
    // Runs after the delegated constructor, so the parts exist and the description replaces the
    // defaults of initLabel().
    Checkbox::initFromDescription(desc);
}

void Checkbox::initLabel() {
    // These defaults remain for a checkbox that is made from a name alone.
    setText("Check <fx type=color color=0xffff00ff>Me!</fx>");
    setVertTextAlignment(eVerticalAlignment::Center);
    setHorzTextAlignment(eHorizontalAlignment::Left);
    setFontName("Tahoma");
    setOutlineMode(eOutlineMode::Disabled);
    setTextColor(Ogre::ColourValue::Black);
}

void Checkbox::listenToBox() {
    const auto listen = [this](const Loom::ObjectName& event, auto handler) {
        return mBox->connect(event, Loom::createEventHandler(handler), 0, Loom::Lifetime::Connection);
    };
    // The handlers capture this, so their connections are kept in a member of the checkbox.
    // Assigning the list replaces any earlier set.
    mBoxConnections = {
        listen(EventEntered, [this](const Loom::EventArgs&) { setHighlighted(true); }),
        listen(EventLeft, [this](const Loom::EventArgs&) { setHighlighted(false); }),
        listen(EventClicked,
               [this](const Loom::EventArgs& args) {
                   toggleIfActivationKey(args.as<VirtualKeyEventArgs>().getVirtualKey());
               }),
    };
}

Loom::ObjectName Checkbox::_getTypeName() const {
    return CheckboxDesc::TypeName;
}

Loom::PropertyList Checkbox::getPropertyList() const {
    using Loom::makeEnumProperty;
    using Loom::makeProperty;
    using Self = Checkbox;
    static const Loom::PropertyInfo choice{"Checkbox", "Combobox"};
    static const Loom::PropertyInfo flag{"Checkbox", "Checkbox"};
    static const Loom::PropertyInfo spacing{"TextFrame", "Spinbox"};
    // Built at the first call and shared by all checkboxes. This works because the entries hold
    // member function pointers and no particular object.
    static const Loom::PropertyTable table = {
        makeEnumProperty("HoverArea", &Self::setHoverArea, &Self::getHoverArea, kHoverAreaNames, choice),
        makeProperty("FontName", &Self::setFontName, &Self::getFontName, {"Checkbox", "FontSelector"}),
        makeProperty("StringTableID", &Self::setStringTableID, &Self::getStringTableID,
                     {"Checkbox", "Editbox"}),
        makeProperty("TextColor", &Self::setTextColor, &Self::getTextColor, {"Checkbox", "ColorChooser"}),
        makeEnumProperty("HorzTextAlignment", &Self::setHorzTextAlignment, &Self::getHorzTextAlignment,
                         kHorizontalAlignmentNames, choice),
        makeEnumProperty("VertTextAlignment", &Self::setVertTextAlignment, &Self::getVertTextAlignment,
                         kVerticalAlignmentNames, choice),
        makeEnumProperty("OutlineMode", &Self::setOutlineMode, &Self::getOutlineMode, kOutlineModeNames,
                         choice),
        makeProperty("FontScale", &Self::setFontScale, &Self::getFontScale, {"Checkbox", "Slider", 0.1f, 5}),
        makeProperty("Checked", &Self::setChecked, &Self::getChecked, flag),
        makeProperty("TextEnabled", &Self::setTextEnabled, &Self::getTextEnabled, flag),
        makeProperty("Padding", &Self::setPadding, &Self::getPadding, spacing),
        makeProperty("LineSpacing", &Self::setLineSpacing, &Self::getLineSpacing, spacing),
        makeProperty("CharSpacing", &Self::setCharSpacing, &Self::getCharSpacing, spacing),
    };
    return table.appendTo(Frame::getPropertyList());
}

Loom::Ptr<Loom::ObjectDesc> Checkbox::createDescriptionObject() const {
    return Loom::makePtr<CheckboxDesc>();
}

bool Checkbox::initFromDescription(const Loom::ObjectDesc& desc) {
    if (!Frame::initFromDescription(desc))
        return false;
    // A description of another kind fills in only the Frame part and still counts as success.
    const auto* checkbox = dynamic_cast<const CheckboxDesc*>(&desc);
    if (!checkbox)
        return true;

    setStringTableID(checkbox->localizedTextID);
    setFontName(checkbox->fontName);
    setHorzTextAlignment(checkbox->horzTextAlignment);
    setVertTextAlignment(checkbox->vertTextAlignment);
    setTextColor(checkbox->textColor);
    setOutlineMode(checkbox->outlineMode);
    setFontScale(checkbox->fontScale);

    // setChecked() can fire EventCheckStateChanged, and a handler may destroy the checkbox. The
    // remaining setters would then write to a dead object, so the method gives up and reports
    // failure.
    const Loom::WeakRef self(this);
    setChecked(checkbox->checked);
    if (!self)
        return false;

    setTextEnabled(checkbox->textEnabled);
    setPadding(checkbox->padding);
    setLineSpacing(checkbox->lineSpacing);
    setCharSpacing(checkbox->charSpacing);
    return true;
}

void Checkbox::saveToDescription(Loom::ObjectDesc& desc) const {
    Frame::saveToDescription(desc);
    auto* checkbox = dynamic_cast<CheckboxDesc*>(&desc);
    if (!checkbox)
        return;

    // Only the ID in the string table is written here, not the text itself. The fields mirror
    // those that initFromDescription() reads, so a new one belongs in both methods.
    checkbox->localizedTextID = getStringTableID();
    checkbox->fontName = getFontName();
    checkbox->horzTextAlignment = getHorzTextAlignment();
    checkbox->vertTextAlignment = getVertTextAlignment();
    checkbox->textColor = getTextColor();
    checkbox->outlineMode = getOutlineMode();
    checkbox->fontScale = getFontScale();
    checkbox->checked = getChecked();
    checkbox->textEnabled = getTextEnabled();
    checkbox->padding = getPadding();
    checkbox->lineSpacing = getLineSpacing();
    checkbox->charSpacing = getCharSpacing();
}

void Checkbox::setChecked(bool checked) {
    // Setting the present state again fires nothing, so listeners hear of real changes only.
    if (checked == getChecked())
        return;
    // The mark's visibility is the only record of the state. Changing it may run handlers that
    // destroy the checkbox, hence the check before the event, whose argument is 1 for checked and
    // 0 for unchecked.
    Loom::WeakRef self(this);
    mMark->setVisible(checked);
    if (self)
        fire(EventCheckStateChanged, Loom::IntEventArgs(this, checked));
}

void Checkbox::setHoverArea(eHoverArea area) {
    mHoverArea = area;
    // An enabled box receives cursor events of its own, which listenToBox() handles. For the other
    // areas the checkbox handles them in its _on methods.
    mBox->setEnabledState(area == eHoverArea::BoxOnly ? eEnabledState::Enabled : eEnabledState::Disabled);
}

void Checkbox::queueForRendering(float timeStep, unsigned visibilityMask) {
    // The layout depends on the image sizes, so it is redone when resolving the skin reports a
    // change, and before the base class queues the parts.
    if (mSkin.resolve(*this))
        updateImagery();
    Frame::queueForRendering(timeStep, visibilityMask);
}

void Checkbox::updateImagery() {
    const Ogre::Vector2 boxSize = mSkin.getSize(BoxNormal);
    mBox->setSize(Loom::UVector2::pixels(boxSize));
    mBox->setPosition({{0, kBoxLeft}, getCentredTop(boxSize.y)});
    // Chooses the image anew from mHighlighted, so a highlight survives a change of skin.
    showBoxImage();

    mMark->setSize(Loom::UVector2::pixels(mSkin.getSize(Mark)));
    // The mark shares the top left corner of the box, not its centre. Images of different sizes
    // have to allow for that.
    mMark->setPosition(mBox->getPosition());
    mMark->setBackgroundImage(mSkin[Mark]);

    // With a box 16 wide in a checkbox 200 wide, the label is 200 - 3 * 16 = 152 wide and reaches
    // from 25 to 177.
    mLabel->setSize({{1, -kLabelMarginInBoxes * boxSize.x}, {0, kLabelHeight}});
    mLabel->setPosition({{0, kLabelLeft}, getCentredTop(kLabelHeight)});
    updateTransformIfDirty(); // the parts are drawn next
}

void Checkbox::setHighlighted(bool highlighted) {
    mHighlighted = highlighted;
    showBoxImage();
}

void Checkbox::showBoxImage() {
    mBox->setBackgroundImage(mSkin[mHighlighted ? BoxHover : BoxNormal]);
}

void Checkbox::_onCursorEntered() {
    // When only the box reacts, entering the rest of the checkbox does not highlight it; the box's
    // own EventEntered does.
    setHighlighted(mHoverArea == eHoverArea::Frame);
}

void Checkbox::_onCursorLeft() {
    setHighlighted(false);
}

void Checkbox::_onClicked(unsigned virtualKey) {
    // Outside the Frame hover area, a click on the label or the empty space has no effect.
    if (mHoverArea == eHoverArea::Frame || getChildUnderCursor() == mBox)
        toggleIfActivationKey(virtualKey);
}

void Checkbox::toggleIfActivationKey(unsigned virtualKey) {
    // Other keys are ignored, so a click with a secondary button leaves the state alone unless
    // that is the activation key.
    if (virtualKey == ShapeManager::getInstance().getVirtualKeyForShapeActivation())
        toggle();
}

void Checkbox::_onPressed(unsigned virtualKey) {
    // The child under the cursor gets the key as if it had been pressed there directly. Without a
    // child the press ends here, and releases and double clicks are passed on in the same way.
    if (Shape* child = getChildUnderCursor())
        child->onPressed(virtualKey);
}

void Checkbox::_onReleased(unsigned virtualKey) {
    if (Shape* child = getChildUnderCursor())
        child->onReleased(virtualKey);
}

void Checkbox::_onDoubleClicked(unsigned virtualKey) {
    if (Shape* child = getChildUnderCursor())
        child->onDoubleClicked(virtualKey);
}

} // namespace Wicker::GUI
