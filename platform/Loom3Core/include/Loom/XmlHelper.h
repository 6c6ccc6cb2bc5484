#pragma once

#include "Loom/TextForm.h"

#include <tinyxml.h>

#include <cstdint>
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

namespace detail {
/// Before a parse, the bytes of the text that can matter to its structure are found 64 at a time, by the
/// quickest way that the processor has: '<', '>', the quotes, '&', '#' and the control characters from 8 to
/// 15. For the tests, the marks of each way that this build has on this processor, the portable one first:
/// a word for each whole block of 64 bytes, the first byte in its lowest bit.
struct ByteMarks {
    std::vector<std::uint64_t> marks;
    bool hasMultiByte = false;
};
std::vector<ByteMarks> markBytesEveryWay(std::string_view blocks);
} // namespace detail

} // namespace Loom::XmlHelper
