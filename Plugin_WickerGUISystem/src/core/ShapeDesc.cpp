/*
 * Turns shape descriptions into XML, property maps and serialized data, and back again. A
 * description is a tree: each node owns its children, and loading picks the class of each node by
 * asking ShapeManager for the factory of its type name. The typed fields and the property map are
 * two copies of the same values, so reading fills the map first and then the fields, while storing
 * goes the other way. Names can be made unique across a tree and against a manager before shapes
 * are made from it.
 */
#include "Wicker/ShapeDesc.h"

#include "Loom/Serializer.h"
#include "Loom/StringUtil.h"
#include "Loom/XmlHelper.h"
#include "Wicker/ShapeManager.h"

#include <ostream>

namespace Wicker::GUI {
namespace {

std::string noFactoryNamed(const Loom::ObjectName& typeName) {
    return "no shape factory named '" + typeName.toString() + "'";
}

// The type name goes ahead of the child's own data, because loading must know which factory makes
// the description before that description can read the rest. An unknown type ends the loading with
// an exception, as the length of its data is not known here.
void serializeChild(Loom::Serializer& serializer, Loom::Ptr<ShapeDesc>& child) {
    Loom::ObjectName typeName = child ? child->typeName : Loom::ObjectName::EMPTY;
    serializer.transfer(typeName);
    if (serializer.isLoading()) {
        const auto* factory = ShapeManager::getFactory(typeName);
        if (!factory)
            throw Loom::Exception(noFactoryNamed(typeName));
        child = factory->createDesc();
    }
    child->serialize(serializer);
}

} // namespace

ShapeDesc::ShapeDesc() : ObjectDesc(Loom::ObjectName::EMPTY, "Shape") {
    typeName = TypeName;
}

void ShapeDesc::setToDefault() {
    resetToDefault(*this);
}

// The reader and writer go through the same forEachField(), so a field listed there is both loaded
// and stored.
void ShapeDesc::readPropertiesFromMap() {
    forEachField(Loom::PropertyReader{properties});
}

void ShapeDesc::writePropertiesToMap() {
    forEachField(Loom::PropertyWriter{properties});
}

// The document owns the element and is needed only for this call.
Loom::Ptr<ShapeDesc> ShapeDesc::createFromLayoutFile(const std::string& fileName) {
    TiXmlDocument document;
    return createFromXml(Loom::XmlHelper::loadDocument(fileName, Loom::OgreResourceLoader(), document));
}

// The factory attribute decides the description's class and is required; without a name the
// description keeps the one that its factory gave it. Child elements come back here through
// readShapeContent().
Loom::Ptr<ShapeDesc> ShapeDesc::createFromXml(const TiXmlElement& element) {
    // One walk over the attributes for the two, whose names are made once.
    const std::string* nameText = nullptr;
    const std::string* factoryText = nullptr;
    Loom::XmlHelper::forEachAttribute(element, [&](const TiXmlAttribute& attribute) {
        if (attribute.NameTStr() == std::string_view("name"))
            nameText = &attribute.ValueStr();
        else if (attribute.NameTStr() == std::string_view("factory"))
            factoryText = &attribute.ValueStr();
    });
    if (!factoryText)
        Loom::XmlHelper::fail(element, "<" + element.ValueStr() + "> lacks the attribute 'factory'");
    const Loom::ObjectName factoryName(*factoryText);
    const auto* factory = ShapeManager::getFactory(factoryName);
    if (!factory)
        Loom::XmlHelper::fail(element, noFactoryNamed(factoryName));

    // A description that its factory has just made holds the defaults already.
    Loom::Ptr<ShapeDesc> desc = factory->createDesc();
    desc->typeName = factoryName;
    if (nameText)
        desc->name = *nameText;
    // One walk over the children for the first "Properties" and the first "ChildList".
    const TiXmlElement* properties = nullptr;
    const TiXmlElement* list = nullptr;
    // Nothing follows the last child, and asking TinyXML would be a call.
    const TiXmlNode* const lastChild = element.LastChild();
    // If the last node is text or a comment, the comparison never matches and NextSiblingElement()
    // ends the loop by returning null.
    for (const TiXmlElement* child = element.FirstChildElement(); child;
         child = child == lastChild ? nullptr : child->NextSiblingElement()) {
        if (!properties && child->ValueStr() == std::string_view("Properties"))
            properties = child;
        else if (!list && child->ValueStr() == std::string_view("ChildList"))
            list = child;
    }
    // The map has to be filled before readShapeContent() copies it into the fields. Both pointers
    // may be null here: for an element without properties, and for one without children.
    desc->initPropertiesFromXml(properties);
    desc->readShapeContent(element, list);
    return desc;
}

void ShapeDesc::initFromXml(const TiXmlNode* node) {
    setToDefault();
    readShapeXml(node);
}

// Reads without resetting first; initFromXml() is the variant that starts from the defaults.
void ShapeDesc::readShapeXml(const TiXmlNode* node) {
    readXml(node);
    if (node) {
        readShapeContent(*node, node->FirstChildElement("ChildList"));
    } else {
        readPropertiesFromMap();
        // Zero stands for no known line, and errors then name none.
        sourceLine = 0;
    }
}

void ShapeDesc::readShapeContent(const TiXmlNode& node, const TiXmlElement* list) {
    readPropertiesFromMap();
    // TinyXML counts rows from 1. ShapeManager uses this to name the line of a description that
    // fails.
    sourceLine = node.Row();

    if (!list)
        return;
    // Only direct children with the tag xmlTag count. They are appended, so what the vector held
    // before stays.
    for (const TiXmlElement* child = list->FirstChildElement(xmlTag); child;
         child = child->NextSiblingElement())
        children.push_back(createFromXml(*child));
}

void ShapeDesc::storeAsXml(std::ostream& out, unsigned level) {
    // The fields may have changed since the map was last filled, so it is brought up to date
    // before it is stored.
    writePropertiesToMap();
    storeOpeningTag(out, level);
    storePropertiesAsXml(out, level + 1);
    // The list is written even when it is empty. At level 0 it stands at level 1 and the children
    // at level 2.
    out << Loom::XmlHelper::indent(level + 1) << "<ChildList>\n";
    for (const Loom::Ptr<ShapeDesc>& child : children)
        child->storeAsXml(out, level + 2);
    out << Loom::XmlHelper::indent(level + 1) << "</ChildList>\n";
    storeClosingTag(out, level);
}

// The same calls save and load, so their order is the data format: moving one makes data that was
// saved before unreadable.
void ShapeDesc::serialize(Loom::Serializer& serializer, unsigned version) {
    ObjectDesc::serialize(serializer, version);
    serializeShapeFields(serializer);
    serializer.transfer(imageSetName);
    serializeHandlers(serializer);
    serializer.serializeSequence(children,
                                 [&](Loom::Ptr<ShapeDesc>& child) { serializeChild(serializer, child); });
}

void ShapeDesc::serializeShapeFields(Loom::Serializer& serializer) {
    // The fields are taken by reference, since loading writes into them.
    const auto inThisOrder = [&](auto&... fields) { serializer.transfer(fields...); };
    inThisOrder(depth, visible, visibilityFlags, enabledState, scale, position, rotation, backgroundColor,
                alpha, shear, moveToFrontOnActivate, tabIndex, inheritFlags);
}

void ShapeDesc::serializeHandlers(Loom::Serializer& serializer) {
    // No count is written, so saving and loading must agree on the number of event types.
    for (Loom::ObjectName& handler : handlers)
        serializer.transfer(handler);
}

// Counts the whole subtree instead of stopping at the first match, because makeNamesUnique() must
// tell one bearer of a name from two.
int ShapeDesc::hasShape(const Loom::ObjectName& shapeName) const {
    int count = name == shapeName ? 1 : 0;
    for (const Loom::Ptr<ShapeDesc>& child : children)
        count += child->hasShape(shapeName);
    return count;
}

// The outermost call passes no root and becomes the root for all below it, so its own name is
// checked against the manager alone. In the root's count a description finds itself, hence more
// than 1: with a root "a" and a child "a", the root keeps its name and the child becomes "a1".
void ShapeDesc::makeNamesUnique(const ShapeManager* manager, const ShapeDesc* root) {
    const auto isTaken = [&] {
        return (manager && manager->has(name)) || (root && root->hasShape(name) > 1);
    };

    if (isTaken()) {
        // The digits of a name that is known only by its id are no counter.
        const std::string& text = name.toString();
        // The base is a copy made before the loop overwrites the name. A taken "slot7" tries
        // "slot1", "slot2" and so on, whereas a taken "0x1f20" tries "0x1f201".
        const std::string base = text.starts_with("0x") ? text : Loom::StringUtil::removeTrailingDigits(text);
        unsigned counter = 0;
        do
            name = base + std::to_string(++counter);
        while (isTaken());
    }

    for (const Loom::Ptr<ShapeDesc>& child : children)
        child->makeNamesUnique(manager, root ? root : this);
}

} // namespace Wicker::GUI
