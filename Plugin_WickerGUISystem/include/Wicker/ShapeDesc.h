#pragma once

#include "Loom/ObjectDesc.h"
#include "Wicker/Shape.h"

#include <vector>

namespace Wicker::GUI {

class ShapeManager;

/// The stored form of a shape and, through its children, of a whole tree. A layout file holds one:
///
///     <Shape name="start_exit" factory="Frame">
///       <Properties Position="0.1,0 0.6,0" Depth="90"/>
///       <ChildList> ...Shape elements... </ChildList>
///     </Shape>
///
/// The descriptors of the other classes derive from it through DerivedDesc.
class ShapeDesc : public Loom::ObjectDesc {
public:
    static inline const Loom::ObjectName TypeName = "Shape";

    float alpha = 1;
    unsigned inheritFlags = Shape::InheritAll;
    unsigned depth = Shape::kDefaultDepth;
    int tabIndex = 0;
    bool visible = true;
    unsigned visibilityFlags = Shape::kAlwaysVisible;
    Shape::eEnabledState enabledState = Shape::eEnabledState::Enabled;
    bool moveToFrontOnActivate = true;
    Loom::UVector2 position;
    Ogre::Vector2 scale{1, 1};
    Ogre::Vector2 shear{0, 0};
    Ogre::Radian rotation{0};
    Ogre::ColourValue backgroundColor{1, 1, 1, 1};
    Loom::ObjectName imageSetName;
    ScriptedBehavior::HandlerNames handlers;
    /// A copy of the description shares them.
    std::vector<Loom::Ptr<ShapeDesc>> children;
    /// Of its element in the XML it was read from, so that errors in making the shape can name it; 0 for
    /// a description from elsewhere.
    int sourceLine = 0;

    ShapeDesc();

    /// Reads a layout into a description of the class that its "factory" names.
    /// These throw a Loom::Exception that names the file and the line.
    static Loom::Ptr<ShapeDesc> createFromLayoutFile(const std::string& fileName);
    static Loom::Ptr<ShapeDesc> createFromXml(const TiXmlElement& element);

    /// The name and the children stay.
    void setToDefault() override;

    void initFromXml(const TiXmlNode* node) override;
    void storeAsXml(std::ostream& out, unsigned level) override;
    void serialize(Loom::Serializer& serializer, unsigned version = 0) override;
    virtual void readPropertiesFromMap();
    virtual void writePropertiesToMap();

    /// How many descriptions of this tree have the name.
    int hasShape(const Loom::ObjectName& shapeName) const;
    /// Renames those in this tree whose name the manager or the root's tree has too. Either may be null.
    void makeNamesUnique(const ShapeManager* manager, const ShapeDesc* root = nullptr);

    /// All but the image set and the handlers, in the order of the keys.
    template <class Visit>
    void forEachShapeField(Visit&& visit) {
        visit("AlphaValue", alpha);
        visit("InheritFlags", inheritFlags);
        visit("Depth", depth);
        visit("TabIndex", tabIndex);
        visit("Visible", visible);
        visit("VisibilityFlags", visibilityFlags);
        visit("EnabledState", enabledState);
        visit("MoveToFrontOnActivate", moveToFrontOnActivate);
        visit("Position", position);
        visit("Scale", scale);
        visit("Shear", shear);
        visit("Rotation", rotation);
        visit("BackgroundColor", backgroundColor);
    }

    /// The same fields in their binary order, which is another.
    void serializeShapeFields(Loom::Serializer& serializer);

    /// The eight handlers that have a key.
    template <class Visit>
    void forEachHandler(Visit&& visit) {
        visit("CursorEnteredHandler", handlers[ScriptedBehavior::CursorEntered]);
        visit("CursorLeftHandler", handlers[ScriptedBehavior::CursorLeft]);
        visit("ActivatedHandler", handlers[ScriptedBehavior::Activated]);
        visit("DeactivatedHandler", handlers[ScriptedBehavior::Deactivated]);
        visit("KeyPressedHandler", handlers[ScriptedBehavior::KeyPressed]);
        visit("KeyReleasedHandler", handlers[ScriptedBehavior::KeyReleased]);
        visit("KeyClickedHandler", handlers[ScriptedBehavior::KeyClicked]);
        visit("KeyDoubleClickedHandler", handlers[ScriptedBehavior::KeyDoubleClicked]);
    }

    /// All eleven.
    void serializeHandlers(Loom::Serializer& serializer);

    template <class Visit>
    void forEachField(Visit&& visit) {
        forEachShapeField(visit);
        visit("ImageSetName", imageSetName);
        forEachHandler(visit);
    }

protected:
    /// Gives the description the values of a new one of its class, but keeps its name and children.
    template <class Desc>
    static void resetToDefault(Desc& desc) {
        Desc fresh{};
        fresh.name = desc.name;
        fresh.children.swap(desc.children);
        desc = std::move(fresh);
    }

private:
    /// What initFromXml reads, over what the description holds.
    void readShapeXml(const TiXmlNode* node);
    /// What follows the property map into the description: its fields, then the children in the list,
    /// which may be null.
    void readShapeContent(const TiXmlNode& node, const TiXmlElement* list);
};

} // namespace Wicker::GUI
