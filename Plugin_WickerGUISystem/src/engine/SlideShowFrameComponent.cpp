/*
 * A frame component that shows the images of a set one after another, with a transition between
 * them. It is filled from its description on construction, writes itself back to one on saving,
 * and adds the properties of the show to those of the base.
 */
#include "Wicker/SlideShowFrameComponent.h"

#include "Loom/PropertyTable.h"
#include "Wicker/SlideShowFrameComponentDesc.h"

namespace Wicker::GUI {

SlideShowFrameComponent::SlideShowFrameComponent(const Loom::ComponentDesc& desc)
    : FrameComponentBase(desc, SlideShowFrameDesc::TypeName, CursorChange::AfterListener) {
    // Named with its class, because a virtual call from a constructor would not reach a further
    // derived class anyway.
    SlideShowFrameComponent::initFromObjectDesc(desc);
}

void SlideShowFrameComponent::initFromObjectDesc(const Loom::ObjectDesc& desc) {
    Component::initFromObjectDesc(desc);
    // A description of another type gives null, and then only the part of Component is read.
    // Dragging is set after the frame has been initialised successfully, as it acts on that frame.
    const auto* own = asOwnDesc<const SlideShowFrameComponentDesc>(desc);
    if (own && initFrameFromDescription(own->frameDesc))
        setDraggable(own->draggable);
}

void SlideShowFrameComponent::saveToObjectDesc(Loom::ObjectDesc& desc) const {
    Component::saveToObjectDesc(desc);
    // Mirrors initFromObjectDesc: a value read there has to be written here, or it is lost on
    // saving and loading.
    if (auto* own = asOwnDesc<SlideShowFrameComponentDesc>(desc)) {
        saveFrameToDescription(own->frameDesc);
        own->draggable = getDraggable();
    }
}

// Unlike ImageFrameComponent, this does not fall back to a plain image: the name goes to the frame
// as that of a set.
void SlideShowFrameComponent::setImageSetName(const Loom::ObjectName& name) {
    if (namesNoImageSet(name))
        clearImageSet();
    else
        frame().setImageSetName(name);
}

Loom::PropertyList SlideShowFrameComponent::getPropertyList() const {
    using namespace Loom;
    using Self = SlideShowFrameComponent;
    static const PropertyTable imageSet = {
        makeProperty("ImageSetName", &Self::setImageSetName, &Self::getImageSetName,
                     {"Imagery", "ImageSetSelector"}),
    };
    static const PropertyTable show = {
        makeAnimableProperty("TransitionTime", &Self::setTransitionTime, &Self::getTransitionTime,
                             {"SlideShow", "FloatSpinbox"}),
        makeEnumProperty("TransitionType", &Self::setTransitionType, &Self::getTransitionType,
                         SlideShowFrame::kTransitionTypeNames, {"SlideShow", "Combobox"}),
        makeAnimableProperty("DisplayTime", &Self::setDisplayTime, &Self::getDisplayTime,
                             {"SlideShow", "FloatSpinbox"}),
    };
    // The inner call runs first and puts the image set behind InheritFlags; the outer one then
    // puts the show behind ImageAnimationCycleType. Both names come from the base list.
    return insertAfter("ImageAnimationCycleType", show,
                       insertAfter("InheritFlags", imageSet, FrameComponentBase::getPropertyList()));
}

} // namespace Wicker::GUI
