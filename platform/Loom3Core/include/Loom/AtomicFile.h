#pragma once

#include <filesystem>
#include <string_view>

namespace Loom {

/// Writes to a temporary file, syncs it and renames it, so the old file is whole until the new one is.
/// Creates the folder if need be. Throws Loom::Exception, naming the file and the reason.
void writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

} // namespace Loom
