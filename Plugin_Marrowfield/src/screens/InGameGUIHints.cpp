/*
 * Keeps a stock of 0 to 3 hint charges, refills it with play time and spends it to point at the
 * first entry of the current list. Changes of the count pass through setHintCount, which keeps the
 * range, restarts the wait and updates the button. The tick adds a charge when the wait runs out;
 * a click goes through showHint, which takes one and lets pointAt place the effect.
 */
#include "screens/InGameGUI.h"

#include "app/MfdApplicationModule.h"
#include "screens/SceneLookup.h"

#include "Loom/Application.h"
#include "Loom/GameObject.h"
#include "Loom/GenericDataComponent.h"
#include "Loom/SoundManagerOAL.h"

namespace Mfd {

const Loom::ObjectName InGameGUI::EventHintRequested = "EventHintRequested";

// Both pictures shrink together from full size to nothing in 0.7 seconds.
const EffectFrames::Layers InGameGUI::kHintEffect = {{
    {.shapeName = "hint_image",
     .image = "effect_hint_a.png",
     .startScale = 1,
     .endScale = 0,
     .seconds = 0.7f},
    {.shapeName = "hint_image2",
     .image = "effect_hint_b.png",
     .startScale = 1,
     .endScale = 0,
     .seconds = 0.7f},
}};

namespace {

// The first two pictures are for a count above 0, the last two for a count of 0.
constexpr const char* kReadyPicture = "menu_hint_layer_open.png";
constexpr const char* kHoveredPicture = "menu_hint_layer_open_hi.png";
constexpr const char* kHalfChargedPicture = "menu_hint_layer_middle.png";
constexpr const char* kSpentPicture = "menu_hint_layer_closed.png";

/// How far from the object's position its hint belongs, in fractions of the sheet.
Loom::UVector2 getHintOffset(const Loom::GameObject& object) {
    const auto* data = object.getComponent<Loom::GenericDataComponent>();
    if (!data || !data->hasVariable("HintOffset"))
        return Loom::UVector2::ZERO;
    return Loom::UVector2::relative(data->getVector2Variable("HintOffset"));
}

} // namespace

void InGameGUI::setHintCount(int count) {
    constexpr float kSpentAlpha = 0.7f;

    if (count == mHintCount || count < 0 || count > kMaxHintCount)
        return;
    mHintCount = count;
    // Spending a hint with 5 seconds left on the counter sets the wait back to the full 20.
    mRechargeCounter = kSecondsPerHint;

    if (mHintButton)
        mHintButton->setAlpha(count > 0 ? 1 : kSpentAlpha);
    showPicture(mHintFrame, count > 0 ? kReadyPicture : kSpentPicture);
    showHintCount();
}

void InGameGUI::resetHints() {
    hintsEnabled = true;
    setHintCount(kInitialHintCount);
    // setHintCount returns early if the count is already the initial one, so the counter is reset
    // here as well.
    mRechargeCounter = kSecondsPerHint;
    showHintState();
}

void InGameGUI::onHintRechargeTick() {
    if (--mRechargeCounter <= 0) {
        addHint();
        // With 3 charges addHint is ignored and does not reset the counter, so it is done here.
        // From 20, the twentieth tick brings it to 0.
        mRechargeCounter = kSecondsPerHint;
    }
    showHintState();
}

void InGameGUI::showHintCount() {
    if (!mHintCountText)
        return;
    mHintCountText->setText(Loom::toString(mHintCount));
    mHintCountText->setVisible(mHintCount > 0);
}

void InGameGUI::showHintState() {
    showHintCount();
    if (mHintButton)
        mHintButton->setText(mHintCount > 0 ? "hints: " + Loom::toString(mHintCount)
                                            : "to next: " + Loom::toString(mRechargeCounter));
    // At a count of 0, counter values from 20 to 10 show the spent picture and those from 9 down
    // the half-charged one. With charges left the picture stays, so the tick does not wipe out the
    // hover look.
    if (mHintCount == 0)
        showPicture(mHintFrame, mRechargeCounter < kSecondsPerHint / 2 ? kHalfChargedPicture : kSpentPicture);
}

void InGameGUI::showHint(bool force) {
    auto& game = MfdApplicationModule::getInstance();
    if ((!hintsEnabled && !force) || !game.getPlayer())
        return;
    game.getPlayer()->fire(EventHintRequested);

    // The list and the count are read after the event, so changes made by its handlers are taken
    // into account.
    const HiddenObjectList* list = game.getCurrentHiddenObjectList();
    if (mHintCount <= 0 || !list || list->getEntryCount() == 0)
        return;
    if (!force)
        removeHint();
    if (pointAt(*list->getEntries().front()))
        Loom::SoundManagerOAL::getInstance().play("show_hint");
}

bool InGameGUI::pointAt(const HiddenObjectList::Entry& entry) {
    constexpr float kNoticeSeconds = 3;

    const NameList& names = entry.gameObjectNameList;
    Loom::GameObject* object = names.empty() ? nullptr : findInMainLevel(names.front());
    // A text entry, or an object that is not in the main level, has nothing to point at. True
    // still lets the caller play the sound.
    if (!object)
        return true;

    Wicker::GUI::Frame* target = getEffectTarget(object);
    if (!target)
        return false;
    if (!target->_getVisible()) {
        Loom::Application::getInstance().showText("Hidden Object NOT visible!", kNoticeSeconds);
        return false;
    }

    // The derived position is read next, so a pending transform has to be applied first. It is
    // then converted, because the effect plays on the root sheet.
    target->updateTransformIfDirty();
    mHintImages.play(*Wicker::GUI::ShapeManager::getInstance().getRootSheet(),
                     toRootSheetPosition(target->getDerivedAbsolutePosition()) + getHintOffset(*object));
    return true;
}

bool InGameGUI::onHintButtonClicked(const Loom::EventArgs& args) {
    if (isLeftClick(args))
        showHint(/*force=*/false);
    return false;
}

bool InGameGUI::onHintButtonEntered(const Loom::EventArgs&) {
    // Without charges the frame keeps the picture that shows the state of the wait.
    if (mHintCount > 0)
        showPicture(mHintFrame, kHoveredPicture);
    return false;
}

bool InGameGUI::onHintButtonLeft(const Loom::EventArgs&) {
    if (mHintCount > 0)
        showPicture(mHintFrame, kReadyPicture);
    return false;
}

} // namespace Mfd
