/*
 * A window element that shows a still image or, for names with the atlas suffix, a looping
 * animation of an image set. Its frame is created in init, before any other call uses it.
 */
#include "Wicker/WickerGUIImageElement.h"

#include "Loom/StringUtil.h"
#include "Wicker/FrameDesc.h"
#include "Wicker/ImageSetManager.h"

namespace Wicker::GUI {

WickerGUIImageElement::WickerGUIImageElement(const Loom::ObjectDesc& desc) : WickerGUIWindow(desc) {
    init(desc.name);
}

void WickerGUIImageElement::init(const Loom::ObjectName& windowName) {
    createFrame("ImageFrame/" + windowName.toString(), FrameDesc::TypeName);
    // Clicking a picture must not lift it above the windows it lies behind.
    frame().setMoveToFrontOnActivate(false);
    setParent(nullptr);
    connectShapeEvents();
}

void WickerGUIImageElement::setImage(const std::string& name) {
    constexpr std::string_view kAtlasSuffix = ".tai";
    // A name such as door.tai stands for the image set door, which is shown as an animation; other
    // names go on as still images.
    if (Loom::StringUtil::contains(name, kAtlasSuffix))
        return showAnimation(Loom::StringUtil::removeSubstring(name, kAtlasSuffix));

    // If the name is also that of an image set, the set is loaded before the frame refers to it.
    // An empty name skips the search and goes to the frame as it is.
    if (ImageSet* set = name.empty() ? nullptr : ImageSetManager::getInstance().getByName(name))
        set->load();
    frame().setBackgroundImageName(name, name);
}

void WickerGUIImageElement::showAnimation(const Loom::ObjectName& setName) {
    ImageSet* set = ImageSetManager::getInstance().getByName(setName);
    // An unknown or empty set leaves the present image as it is, and guards the access to the
    // first image below.
    if (!set || set->getImageArray().empty())
        return;
    frame().setBackgroundImageName(set->getFirstImage()->name, setName);
    setImageAnimationCycleType(Loom::eCycleType::Loop);
}

void WickerGUIImageElement::setAlphaMaskCollisionEnabled(bool enabled) {
    frame().setAlphaMaskCollisionEnabled(enabled);
    // Follows the mask setting, so turning the mask off also takes back this exception for
    // invisible frames.
    frame().setEnabledEvenIfNotVisible(enabled);
}

void WickerGUIImageElement::reset() {
    GUIWindow::reset();
    setParent(nullptr);
}

} // namespace Wicker::GUI
