#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Loom::StringUtil {

inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Empty parts are left out.
std::vector<std::string> split(std::string_view text, char separator);

/// Replaces every occurrence.
std::string replace(std::string_view text, std::string_view part, std::string_view replacement);
std::string removeSubstring(std::string_view text, std::string_view part);

std::string_view trim(std::string_view text);
std::string removeWhiteSpace(std::string_view text);
/// Trims, and turns each run of white space into one blank.
std::string simplifyWhiteSpace(std::string_view text);
std::string removeTrailingDigits(std::string_view text);

struct Command {
    std::string name;
    std::string value;
};

/// Splits "name=value" at the first '=' and trims both sides. Without one, all of it is the name.
Command parseCommand(std::string_view text);

/// The type's name as the source spells it, with its namespaces.
std::string typeToTypeName(const std::type_info& type);

} // namespace Loom::StringUtil
