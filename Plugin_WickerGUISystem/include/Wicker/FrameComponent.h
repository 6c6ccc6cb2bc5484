#pragma once

#include "Wicker/ImageFrameComponent.h"

namespace Wicker::GUI {

/// "GUIFrame": shows a game object as a picture.
class FrameComponent : public ImageFrameComponent {
public:
    static Loom::ComponentType getComponentTypeID() { return Loom::ComponentType::GUIFrame; }
    static Loom::ObjectName getComponentTypeName() { return "GUIFrame"; }
    /// Null for a component of another class.
    static FrameComponent* toSelfType(Loom::Component* component) {
        return dynamic_cast<FrameComponent*>(component);
    }

    explicit FrameComponent(const Loom::ComponentDesc& desc);

    Loom::ComponentType getID() const override { return getComponentTypeID(); }
    Loom::ObjectName getTypeName() const override { return getComponentTypeName(); }

    void initFromObjectDesc(const Loom::ObjectDesc& desc) override;
    void saveToObjectDesc(Loom::ObjectDesc& desc) const override;

    /// Hands one frame of the child to the root sheet: its slide show, else its text, else its picture.
    void onChildRemoved(Loom::GameObject* child, bool keepScreenPosition) override;

private:
    bool onOwnerUnparentedInCutscene(const Loom::EventArgs&);

    Loom::ConnectionPtr mUnparentedConnection;
};

} // namespace Wicker::GUI
