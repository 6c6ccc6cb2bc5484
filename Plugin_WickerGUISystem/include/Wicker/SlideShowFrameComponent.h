/*
 * Puts a slide show on a game object and passes its settings on to the frame that
 * FrameComponentBase holds. The component keeps no copy of the times or the transition type, so
 * the getters read what the SlideShowFrame has now. These accessors go through slideShow(), which
 * needs the frame to exist.
 */
#pragma once

#include "Wicker/FrameComponentBase.h"
#include "Wicker/SlideShowFrame.h"

namespace Wicker::GUI {

/// "GUISlideShowFrame": shows a game object as the images of a set, one after the other.
class SlideShowFrameComponent : public FrameComponentBase {
public:
    static Loom::ComponentType getComponentTypeID() { return Loom::ComponentType::GUISlideShowFrame; }
    static Loom::ObjectName getComponentTypeName() { return "GUISlideShowFrame"; }

    explicit SlideShowFrameComponent(const Loom::ComponentDesc& desc);

    Loom::ComponentType getID() const override { return getComponentTypeID(); }
    Loom::ObjectName getTypeName() const override { return getComponentTypeName(); }
    // Hides the base's getFrame() to give the narrower type. The cast is unchecked, so the base
    // must hold a SlideShowFrame; a null pointer stays null.
    SlideShowFrame* getFrame() const { return static_cast<SlideShowFrame*>(FrameComponentBase::getFrame()); }

    Loom::PropertyList getPropertyList() const override;
    void initFromObjectDesc(const Loom::ObjectDesc& desc) override;
    void saveToObjectDesc(Loom::ObjectDesc& desc) const override;

    /// The show starts again with the set's first image.
    void setImageSetName(const Loom::ObjectName& name);
    const Loom::ObjectName& getImageSetName() const { return frame().getImageSetName(); }

    void setTransitionTime(float seconds) { slideShow().setTransitionTime(seconds); }
    float getTransitionTime() const { return slideShow().getTransitionTime(); }
    void setDisplayTime(float seconds) { slideShow().setDisplayTime(seconds); }
    float getDisplayTime() const { return slideShow().getDisplayTime(); }
    // Takes the enumerator's number: 1 selects Fade, 2 CrossFade.
    void setTransitionType(unsigned type) {
        slideShow().setTransitionType(SlideShowFrame::eTransitionType{type});
    }
    unsigned getTransitionType() const { return static_cast<unsigned>(slideShow().getTransitionType()); }

private:
    SlideShowFrame& slideShow() const { return static_cast<SlideShowFrame&>(frame()); }
};

} // namespace Wicker::GUI
