/*
 * Converts game object descriptions to and from XML and a binary form, together with the tree of
 * objects below them. From XML, readComponent() builds the components, while readList() and
 * initFromXml() call each other to descend through the children. In the binary form serialize()
 * and serializeList() do the same, with one code path for loading and saving. A level's
 * description uses the two list functions for its own top-level objects.
 */
#include "Loom/GameObjectDesc.h"

#include "Loom/ComponentProvider.h"
#include "Loom/Exception.h"
#include "Loom/Serializer.h"
#include "Loom/XmlHelper.h"

#include <ostream>

namespace Loom {
namespace {

constexpr const char* kGameObject = "GameObject";

// The "factory" attribute decides which class of description is made, so the factory has to be
// found before the rest of the element can be read by initFromXml().
Ptr<ComponentDesc> readComponent(const TiXmlElement& element) {
    const auto typeName = XmlHelper::requireAttribute<ObjectName>(element, "factory");
    const ComponentFactoryBase* factory = ComponentProvider::getInstance().findFactory(typeName);
    if (!factory)
        XmlHelper::fail(element, "no component factory named '" + typeName.toString() + "'");
    Ptr<ComponentDesc> desc = factory->createDesc();
    desc->initFromXml(&element);
    // The names that a component asks for are written in its properties.
    const TiXmlElement* properties = element.FirstChildElement("Properties");
    // An element that belongs to no document leaves sourceFile and sourceLine as they were.
    // Otherwise the line is that of the "Properties" element, or of the component itself if it has
    // none.
    if (const TiXmlDocument* document = element.GetDocument()) {
        desc->sourceFile = document->ValueStr();
        desc->sourceLine = (properties ? *properties : element).Row();
    }
    return desc;
}

} // namespace

GameObjectDesc::GameObjectDesc(const ObjectName& objectName) : ObjectDesc(objectName) {
    typeName = kGameObject;
    xmlTag = kGameObject;
}

void GameObjectDesc::setToDefault() {
    ObjectDesc::setToDefault();
    components.clear();
    children.clear();
}

// The loop appends to components, while children is replaced as a whole, and just when there is a
// "ChildList". Without a node, nothing is read beyond what the base class does.
void GameObjectDesc::initFromXml(const TiXmlNode* node) {
    ObjectDesc::initFromXml(node);
    if (!node)
        return;
    for (const TiXmlElement* element : XmlHelper::getChildElements(*node, "Component"))
        components.push_back(readComponent(*element));
    if (const TiXmlElement* childList = node->FirstChildElement("ChildList"))
        children = readList(*childList);
}

GameObjectDesc::List GameObjectDesc::readList(const TiXmlNode& parent) {
    List list;
    for (const TiXmlElement* element : XmlHelper::getChildElements(parent, kGameObject)) {
        list.push_back(makePtr<GameObjectDesc>(XmlHelper::requireAttribute<ObjectName>(*element, "name")));
        list.back()->initFromXml(element);
    }
    return list;
}

void GameObjectDesc::storeAsXml(std::ostream& out, unsigned level) {
    storeOpeningTag(out, level);
    storePropertiesAsXml(out, level + 1);
    for (const Ptr<ComponentDesc>& component : components)
        component->storeAsXml(out, level + 1);
    // A childless object writes no "ChildList" at all, which initFromXml() accepts.
    if (!children.empty()) {
        out << XmlHelper::indent(level + 1) << "<ChildList>\n";
        for (const Ptr<GameObjectDesc>& child : children)
            child->storeAsXml(out, level + 2);
        out << XmlHelper::indent(level + 1) << "</ChildList>\n";
    }
    storeClosingTag(out, level);
}

// The order of base data, components and children is the binary format itself. Loading and saving
// both run through these lines, so moving one changes both directions and makes data written
// earlier unreadable.
void GameObjectDesc::serialize(Serializer& serializer, unsigned version) {
    ObjectDesc::serialize(serializer, version);
    serializer.serializeSequence(components, [&](Ptr<ComponentDesc>& component) {
        // The type comes first, as it decides the class that reads the rest.
        ObjectName componentType = component ? component->typeName : ObjectName::EMPTY;
        // When saving, this writes the component's own type name. When loading, it overwrites
        // componentType with the name read, which then selects the factory.
        serializer.transfer(componentType);
        if (serializer.isLoading())
            component = ComponentProvider::getInstance().getFactory(componentType).createDesc();
        component->serialize(serializer, version);
        // The description names its type again. Were the two to differ, it would be written back under
        // a type that may have no factory.
        if (component->typeName != componentType)
            throw Exception("a component of the type '" + componentType.toString() + "' calls itself '" +
                            component->typeName.toString() + "'");
    });
    serializeList(children, serializer, version);
}

void GameObjectDesc::serializeList(List& list, Serializer& serializer, unsigned version) {
    // While loading, an object must exist before it can read itself. Its serialize() comes back
    // here for its own children, so the recursion ends at objects whose list is empty.
    serializer.serializeSequence(list, [&](Ptr<GameObjectDesc>& desc) {
        if (serializer.isLoading())
            desc = makePtr<GameObjectDesc>();
        desc->serialize(serializer, version);
    });
}

} // namespace Loom
