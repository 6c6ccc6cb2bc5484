#pragma once

#include <filesystem>
#include <string_view>

namespace Loom {

/// Writes to a temporary file, syncs it and renames it, so the old file is whole until the new one is.
/// Creates the folder if need be, and first removes the stale temporary files in it. Throws
/// Loom::Exception, naming the file and the reason.
void writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// Removes the temporary files that writeFileAtomically left in the folder when its process died before the
/// rename. A file whose process still runs, or that another program named, stays. Returns how many went.
int removeStaleTemporaryFiles(const std::filesystem::path& folder);

} // namespace Loom
