/*
 * Small helpers that split, clean and replace text, and name types. They take views and mostly
 * return new strings, but trim returns a view into its argument, which must outlive it.
 */
#include "Loom/StringUtil.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace Loom::StringUtil {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

bool isWhiteSpace(char character) {
    return kWhiteSpace.find(character) != std::string_view::npos;
}

} // namespace

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < text.size();) {
        // Without another separator the part runs to the end of the text. Empty parts are dropped,
        // so "a,,b" gives "a" and "b".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string replace(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result;
    // The search goes on after each match, so a replacement that contains the part is not replaced
    // again. An empty part would match forever without using up text, hence the check.
    for (std::size_t at; !part.empty() && (at = text.find(part)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + part.size());
    }
    return result.append(text);
}

std::string removeSubstring(std::string_view text, std::string_view part) {
    return replace(text, part, "");
}

std::string_view trim(std::string_view text) {
    // For blank text the search gives npos, which min cuts to the size; below, npos + 1 wraps to 0
    // and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string removeWhiteSpace(std::string_view text) {
    std::string result(text);
    std::erase_if(result, isWhiteSpace);
    return result;
}

std::string simplifyWhiteSpace(std::string_view text) {
    std::string result;
    for (const char character : trim(text)) {
        if (!isWhiteSpace(character))
            result += character;
        else if (result.back() != ' ')
            result += ' ';
    }
    return result;
}

std::string removeTrailingDigits(std::string_view text) {
    // "door12" becomes "door"; for "42" nothing is found, npos + 1 wraps to 0 and the result is
    // empty.
    return std::string(text.substr(0, text.find_last_not_of("0123456789") + 1));
}

Command parseCommand(std::string_view text) {
    const std::size_t equals = text.find('=');
    const std::string_view value = equals == std::string_view::npos ? "" : text.substr(equals + 1);
    // Only the first '=' parts name and value: "a = b=c" gives "a" and "b=c". Without one, the
    // whole text is the name and the value is empty.
    return {std::string(trim(text.substr(0, equals))), std::string(trim(value))};
}

std::string typeToTypeName(const std::type_info& type) {
    if (type == typeid(std::string))
        return "std::string";
    // The demangled name comes from malloc, so free must release it; it is null on failure, and
    // the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

} // namespace Loom::StringUtil
