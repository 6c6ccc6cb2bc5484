#pragma once

#include <cstdint>

namespace Wicker::GUI {

enum class eHorizontalAlignment : std::uint32_t { Left, Center, Right, Justify };
inline constexpr const char* kHorizontalAlignmentNames = "Left:Center:Right:Justify";

enum class eVerticalAlignment : std::uint32_t { Top, Center, Bottom };
inline constexpr const char* kVerticalAlignmentNames = "Top:Center:Bottom";

enum class eOutlineMode : std::uint32_t {
    Disabled,
    /// Each glyph as it is on the font's page, with its outline, which may cover the glyph before.
    SinglePass,
    /// All outlines first, then the glyphs over them.
    MultiPass,
    Shadow,
};
inline constexpr const char* kOutlineModeNames = "Disabled:SinglePass:MultiPass:Shadow";

} // namespace Wicker::GUI
