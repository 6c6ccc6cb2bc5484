#pragma once

#include "Loom/TextForm.h"

#include <tinyxml.h>

#include <string>
#include <string_view>
#include <vector>

namespace Loom {
class ResourceLoader;
}

namespace Loom::XmlHelper {

/// Throws a Loom::Exception that reads "<file>:<line>: <message>".
[[noreturn]] void fail(const TiXmlNode& node, const std::string& message);

/// Parses into the document and returns its root. Throws like fail() when the text is damaged. Each element
/// knows the line where it starts (Row()); the other nodes and the columns are not tracked.
TiXmlElement& parseDocument(const std::string& text, const std::string& fileName, TiXmlDocument& document);
TiXmlElement& loadDocument(const std::string& fileName, const ResourceLoader& loader,
                           TiXmlDocument& document);

/// The child elements with that tag; all of them for null.
std::vector<const TiXmlElement*> getChildElements(const TiXmlNode& parent, const char* tag = nullptr);

/// Calls visit(attribute) for each attribute in order. The last is known without asking TinyXML for one after
/// it, which is a call.
template <class Visit>
void forEachAttribute(const TiXmlElement& element, Visit&& visit) {
    const TiXmlAttribute* const last = element.LastAttribute();
    for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute;
         attribute = attribute == last ? nullptr : attribute->Next())
        visit(*attribute);
}

/// Empty when the attribute is absent.
std::string getAttributeString(const TiXmlElement& element, const char* name);

/// Leaves the value as it is when the attribute is absent; fails when it cannot be read.
template <class T>
void readAttribute(const TiXmlElement& element, const char* name, T& value) {
    const char* text = element.Attribute(name);
    if (text && !parse(text, value))
        fail(element, std::string("cannot read ") + name + " from '" + text + "'");
}

/// Fails when the attribute is absent or cannot be read.
template <class T>
T requireAttribute(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    if (!text)
        fail(element, "<" + element.ValueStr() + "> lacks the attribute '" + name + "'");
    T value = defaultValue<T>();
    if (!parse(text, value))
        fail(element, std::string("cannot read ") + name + " from '" + text + "'");
    return value;
}

// For writing

/// Two spaces a level.
std::string indent(unsigned level);
/// ` name="value"`, escaped.
std::string attribute(std::string_view name, const std::string& value);

} // namespace Loom::XmlHelper
