#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Loom {

/// The name of an object, event, property or resource: the 32-bit hash of its text.
///
/// Copying and comparing cost as much as for an int; making one from text costs a table look-up.
/// Names are ordered by id, not alphabetically.
class ObjectName {
public:
    /// No name.
    static const ObjectName EMPTY;
    /// "Whatever the default is". A valid name, but like EMPTY it has no text.
    static const ObjectName DEFAULT;

    constexpr ObjectName() = default;
    ObjectName(std::string_view text);
    ObjectName(const char* text) : ObjectName(std::string_view(text)) {}
    ObjectName(const std::string& text) : ObjectName(std::string_view(text)) {}
    constexpr explicit ObjectName(std::uint32_t id) : mId(id) {}

    /// The id.
    constexpr std::uint32_t getName() const { return mId; }
    constexpr bool isValid() const { return mId != 0; }
    void clear() { mId = 0; }

    /// Lives as long as the process. An id whose text was never seen shows in hexadecimal.
    const std::string& toString() const;

    friend constexpr auto operator<=>(const ObjectName&, const ObjectName&) = default;

private:
    std::uint32_t mId = 0;
};

inline constexpr ObjectName ObjectName::EMPTY{};
inline constexpr ObjectName ObjectName::DEFAULT{0xFFFFFFFFu};

std::ostream& operator<<(std::ostream& out, const ObjectName& name);

} // namespace Loom

template <>
struct std::hash<Loom::ObjectName> {
    std::size_t operator()(const Loom::ObjectName& name) const noexcept { return name.getName(); }
};
