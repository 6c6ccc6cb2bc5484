/*
 * Gives a frame component its picture, which can come from an image set or be a single image, and
 * adds the properties for it. The name last set is kept in the component itself, next to what the
 * frame holds.
 */
#include "Wicker/ImageFrameComponent.h"

#include "Loom/PropertyTable.h"
#include "Loom/ScopedValue.h"
#include "Wicker/ImageSetManager.h"

namespace Wicker::GUI {

void ImageFrameComponent::setImageSetName(const std::string& name) {
    if (namesNoImageSet(name))
        return clearImageSet();

    // A name that no image set bears is taken as that of a plain image, and serves as both image
    // and set name. Either way it is remembered as given.
    if (ImageSetManager::getInstance().getByName(name))
        frame().setImageSetName(name);
    else
        frame().setBackgroundImageName(name, name);
    mImageSetName = name;

    // A set with a single image leaves nothing to choose, so that image is shown at once.
    if (ImageSet* set = frame().getImageSet(); set && set->isSingleImageSet())
        setImage(set->getFirstImage());
    if (AutoResizeToNativeImageSize)
        resizeToNativeTextureSize();
}

bool ImageFrameComponent::initFrameFromFrameDesc(const FrameDesc& desc) {
    auto& imageSets = ImageSetManager::getInstance();
    // Missing image sets go unreported while the description is read, since setImageSetName also
    // accepts names of plain images. The old setting returns when the scope ends, on every way
    // out.
    const Loom::ScopedValue quiet(imageSets.reportsMissing, false);
    return initFrameFromDescription(desc);
}

// The base class clears the frame; the name kept here has to go with it, or the getter would still
// report the old set.
void ImageFrameComponent::clearImageSet() {
    FrameComponentBase::clearImageSet();
    mImageSetName.clear();
}

Loom::PropertyList ImageFrameComponent::getPropertyList() const {
    using Self = ImageFrameComponent;
    static const Loom::PropertyTable imageSet = {
        Loom::makeProperty("ImageSetName", &Self::setImageSetName, &Self::getImageSetName,
                           {"Imagery", "ImageSetSelector"}),
    };
    static const Loom::PropertyTable animation = {
        Loom::makeAnimableProperty("ImageSetAnimationSequenceFPS", &Self::setImageSetAnimationSequenceFPS,
                                   &Self::getImageSetAnimationSequenceFPS, {"Imagery", "FloatSpinbox"}),
    };
    return insertAfter("PivotAlignment", animation,
                       insertAfter("InheritFlags", imageSet, FrameComponentBase::getPropertyList()));
}

} // namespace Wicker::GUI
