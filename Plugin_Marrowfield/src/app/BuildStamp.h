#pragma once

#include <string_view>

namespace Mfd {

/// Logs the game's version, from the file "version", with the date of the build, and puts the same into the
/// text element "build_stamp". That stays hidden unless a script shows it.
void createBuildStamp(std::string_view logSource);

} // namespace Mfd
