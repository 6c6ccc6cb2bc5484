/*
 * Lists the component's fields by name for visitors and, in another order, for the serializer,
 * with forEachShowField as the part that both share.
 */
#pragma once

#include "Wicker/FrameComponentDescBase.h"
#include "Wicker/SlideShowFrameDesc.h"

namespace Wicker::GUI {

class SlideShowFrameComponentDesc
    : public FrameComponentDescBase<SlideShowFrameComponentDesc, SlideShowFrameDesc> {
public:
    template <class Visit>
    void forEachField(Visit&& visit) {
        visit("frameDesc.ImageSetName", frameDesc.imageSetName);
        forEachShowField(visit);
        visitScrollSpeed(visit);
        visit("Draggable", draggable);
    }

    // Here the scroll speed comes before the show's fields, in forEachField after them. The image
    // set name and draggable are transferred without a name, so their places in the order matter.
    void serializeFields(Loom::Serializer& serializer) {
        serializer.transfer(frameDesc.imageSetName);
        visitScrollSpeed(serializer);
        forEachShowField(serializer);
        serializer.transfer(draggable);
    }

private:
    template <class Visit>
    void forEachShowField(Visit& visit) {
        forEachFrameField(visit);
        visit("frameDesc.TransitionTime", frameDesc.transitionTime);
        visit("frameDesc.TransitionType", frameDesc.transitionType);
        visit("frameDesc.DisplayTime", frameDesc.displayTime);
    }
};

} // namespace Wicker::GUI
