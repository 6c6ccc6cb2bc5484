#pragma once

#include "Loom/ScopedValue.h"
#include "Wicker/FrameComponentBase.h"
#include "Wicker/ImageSetManager.h"

#include <string>

namespace Wicker::GUI {

/// The base of the frame and the text-frame component, which remember their image set by the name they were
/// given, whether or not there is such a set.
class ImageFrameComponent : public FrameComponentBase {
public:
    /// A texture's name will do. The image of a set that has only one is shown.
    void setImageSetName(const std::string& name);
    const std::string& getImageSetName() const { return mImageSetName; }

    Loom::PropertyList getPropertyList() const override;

protected:
    using FrameComponentBase::FrameComponentBase;

    void clearImageSet() override;

    /// Both pass over a description of another type.
    template <class Desc>
    void initFromOwnDesc(const Loom::ObjectDesc& desc) {
        const auto* own = asOwnDesc<const Desc>(desc);
        if (!own)
            return;
        const Loom::ScopedValue at(ImageSetManager::getInstance().origin, {own->sourceFile, own->sourceLine});
        if (!initFrameFromFrameDesc(own->frameDesc))
            return;
        setImageSetName(own->imageSetName);
        setImageName(own->frameDesc.backgroundImageName);
        setDraggable(own->draggable);
    }

    template <class Desc>
    void saveToOwnDesc(Loom::ObjectDesc& desc) const {
        if (auto* own = asOwnDesc<Desc>(desc)) {
            saveFrameToDescription(own->frameDesc);
            own->frameDesc.name = own->name;
            own->imageSetName = mImageSetName;
            own->draggable = getDraggable();
        }
    }

private:
    /// Without a word of the image, which the set below chooses from.
    bool initFrameFromFrameDesc(const FrameDesc& desc);

    std::string mImageSetName;
};

} // namespace Wicker::GUI
