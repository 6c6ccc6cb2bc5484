#pragma once

#include <filesystem>

namespace Loom {

/// Keeps a second game from the user folder while this one lives. The lock is the kernel's on the open
/// folder, so it goes with the process however that ends, and no file is left behind.
class UserFolderLock {
public:
    /// Throws Exception when another process holds the folder.
    explicit UserFolderLock(const std::filesystem::path& folder);
    ~UserFolderLock();
    UserFolderLock(const UserFolderLock&) = delete;
    UserFolderLock& operator=(const UserFolderLock&) = delete;

private:
    int mDescriptor = -1;
};

} // namespace Loom
