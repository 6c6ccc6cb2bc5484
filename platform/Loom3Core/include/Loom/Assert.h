#pragma once

#include <source_location>
#include <string_view>

namespace Loom {

/// Reports a failed assertion to the default log as an error, and returns. A site that keeps failing,
/// as one on the frame path would, is silenced after its hundredth report.
void AssertFunction(std::string_view expression, std::string_view message,
                    std::source_location where = std::source_location::current());

} // namespace Loom

/// Checked in every build. Execution goes on, and the macro's value is the condition's:
///
///     if (!LOOM_ASSERT(index < count, "Index out of bounds"))
///         return {};
#define LOOM_ASSERT(condition, message)                                                                      \
    [](bool holds) {                                                                                         \
        return holds;                                                                                        \
    }((condition) ? true : (::Loom::AssertFunction(#condition, message), false))
