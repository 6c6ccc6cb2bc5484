#pragma once

#include "Loom/ObjectName.h"
#include "Loom/ScopedValue.h"
#include "Loom/Units.h"

#include <OgreColourValue.h>
#include <OgreVector.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace Loom {

/// Writes values as bytes or reads them back, so that one routine serves both ways:
///
///     serializer & depth & visible & position;
///
/// Numbers are little-endian and 32 bits wide; a bool is one byte. Reading past the end throws.
class Serializer {
public:
    enum class Mode { Saving = 1, Loading = 2 };

    /// How deep sequences may lie in one another. Reading them recurses, so more could exhaust the stack.
    static constexpr unsigned kMaxDepth = 256;

    /// For saving.
    Serializer() = default;
    /// For loading. The bytes must outlive it.
    explicit Serializer(std::string_view bytes) : mMode(Mode::Loading), mUnread(bytes) {}

    Mode getMode() const { return mMode; }
    bool isLoading() const { return mMode == Mode::Loading; }

    const std::string& getWrittenBytes() const { return mWritten; }
    std::size_t getUnreadSize() const { return mUnread.size(); }

    Serializer& operator&(bool& value);
    Serializer& operator&(std::int32_t& value);
    Serializer& operator&(std::uint32_t& value);
    Serializer& operator&(float& value);
    Serializer& operator&(std::string& value);
    Serializer& operator&(ObjectName& value);
    Serializer& operator&(Ogre::Vector2& value);
    Serializer& operator&(Ogre::Vector3& value);
    Serializer& operator&(Ogre::Vector4& value);
    Serializer& operator&(Ogre::ColourValue& value);
    Serializer& operator&(Ogre::Radian& value);
    Serializer& operator&(UDim& value);
    Serializer& operator&(UVector2& value);
    Serializer& operator&(URect& value);

    template <class Enum>
    requires std::is_enum_v<Enum> Serializer& operator&(Enum& value) {
        auto number = static_cast<std::uint32_t>(value);
        *this& number;
        value = static_cast<Enum>(number);
        return *this;
    }

    /// Writes the count and returns it, or reads one. A count larger than the bytes left throws.
    std::uint32_t serializeCount(std::size_t count);

    /// A count, then each element through the function. Loading replaces the contents of the vector or
    /// list, and hands the function default-constructed elements to fill.
    template <class Sequence, class Function>
    void serializeSequence(Sequence& sequence, Function&& serializeElement) {
        const ScopedValue depth(mDepth, requireNextDepth());
        const std::uint32_t count = serializeCount(sequence.size());
        if (isLoading()) {
            sequence.clear();
            for (std::uint32_t i = 0; i < count; ++i)
                serializeElement(sequence.emplace_back());
        } else {
            for (auto& element : sequence)
                serializeElement(element);
        }
    }

    template <class Sequence>
    void serializeSequence(Sequence& sequence) {
        serializeSequence(sequence, [this](auto& element) { *this& element; });
    }

    /// Lets a forEachField drive the serializer; the keys are not stored.
    template <class Value>
    void operator()(std::string_view, Value& value) {
        *this& value;
    }

private:
    std::string_view take(std::size_t size);
    unsigned requireNextDepth() const;

    Mode mMode = Mode::Saving;
    unsigned mDepth = 0;
    std::string mWritten;
    std::string_view mUnread;
};

} // namespace Loom
