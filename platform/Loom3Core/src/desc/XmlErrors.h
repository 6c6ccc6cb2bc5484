#pragma once

#include <tinyxml.h>

#include <string>
#include <string_view>

namespace Loom::XmlHelper {

/// Throws a Loom::Exception that reads "<file>:<line>: <message>"; a line before the first is the first.
[[noreturn]] void failAt(const std::string& fileName, int line, const std::string& message);

/// Throws for the error that TinyXML found in the text: at a value that has lost a quote, when one comes
/// before the place that TinyXML names.
[[noreturn]] void failToParse(const TiXmlDocument& document, std::string_view text,
                              const std::string& fileName);

/// Where TinyXML ends the name of an element or an attribute.
bool isNameEnd(char c);

} // namespace Loom::XmlHelper
