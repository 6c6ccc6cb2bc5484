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
///     serializer.transfer(depth, visible, position);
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

    void transfer(bool& value);
    void transfer(std::int32_t& value);
    void transfer(std::uint32_t& value);
    void transfer(float& value);
    void transfer(std::string& value);
    void transfer(ObjectName& value);
    void transfer(Ogre::Vector2& value);
    void transfer(Ogre::Vector3& value);
    void transfer(Ogre::Vector4& value);
    void transfer(Ogre::ColourValue& value);
    void transfer(Ogre::Radian& value);
    void transfer(UDim& value);
    void transfer(UVector2& value);
    void transfer(URect& value);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void transfer(Enum& value) {
        auto number = static_cast<std::uint32_t>(value);
        transfer(number);
        value = static_cast<Enum>(number);
    }

    template <class First, class Second, class... More>
    void transfer(First& first, Second& second, More&... more) {
        transfer(first);
        transfer(second, more...);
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
        serializeSequence(sequence, [this](auto& element) { transfer(element); });
    }

    /// Lets a forEachField drive the serializer; the keys are not stored.
    template <class Value>
    void operator()(std::string_view, Value& value) {
        transfer(value);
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
