/*
 * Opens the user folder and holds an exclusive flock on its descriptor until the destructor closes
 * it; each failure to open or lock throws.
 */
#include "application/UserFolderLock.h"

#include "Loom/Exception.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Loom {

// O_CLOEXEC keeps the descriptor, and so the lock, from programs that this process starts with
// exec.
UserFolderLock::UserFolderLock(const std::filesystem::path& folder)
    : mDescriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (mDescriptor < 0)
        throw Exception("cannot open the user folder " + folder.string() + " (" + std::strerror(errno) +
                        "): choose another with --user-dir");
    if (::flock(mDescriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, as close may change errno. The destructor does not run when a constructor
        // throws, so the descriptor is closed here.
        const int error = errno;
        ::close(mDescriptor);
        if (error == EWOULDBLOCK)
            throw Exception("the user folder " + folder.string() +
                            " is in use by another game: close that one, or choose another with --user-dir");
        throw Exception("cannot lock the user folder " + folder.string() + " (" + std::strerror(error) +
                        "): choose another with --user-dir");
    }
}

UserFolderLock::~UserFolderLock() {
    ::close(mDescriptor); // and with it the lock
}

} // namespace Loom
