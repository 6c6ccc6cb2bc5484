/*
 * Replaces a file in one step, so that a reader finds the old contents or the new, never a part.
 * The bytes go to a temporary file beside the target, which is synced and then renamed over it.
 * The process id in the temporary name keeps processes apart and shows which leftovers belong to a
 * process that has ended. Failed system calls travel as std::system_error and leave
 * writeFileAtomically as Exception.
 */
#include "Loom/AtomicFile.h"

#include "Loom/Exception.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>

namespace Loom {
namespace {

// Call it straight after the system call, before anything else can change errno.
void require(bool succeeded) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

class File {
public:
    File(const std::filesystem::path& path, int flags)
        : mDescriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        require(mDescriptor >= 0);
    }
    // A copy would close the same descriptor a second time.
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(mDescriptor); }

    void append(std::string_view bytes) const {
        // write may take only some of the bytes: if it takes 4 of 10, the next turn offers the
        // other 6. An interrupted call returns -1, removes nothing and is repeated.
        while (!bytes.empty()) {
            const ssize_t written = write(mDescriptor, bytes.data(), bytes.size());
            require(written >= 0 || errno == EINTR);
            bytes.remove_prefix(written > 0 ? written : 0);
        }
    }

    /// EINVAL: this file system cannot sync a folder.
    void sync() const { require(fsync(mDescriptor) == 0 || errno == EINVAL); }

private:
    int mDescriptor;
};

constexpr std::string_view kTemporarySuffix = ".tmp";

std::filesystem::path temporaryFileOf(const std::filesystem::path& path) {
    // Its own, as another run of the program may be writing the same file.
    return path.string() + "." + std::to_string(getpid()) + std::string(kTemporarySuffix);
}

/// The process that wrote a temporary file, from its name "<file>.<pid>.tmp"; 0 when the name is not one.
pid_t writerOf(std::string_view fileName) {
    if (!fileName.ends_with(kTemporarySuffix))
        return 0;
    fileName.remove_suffix(kTemporarySuffix.size());
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return 0;
    const std::string_view digits = fileName.substr(dot + 1);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // For "save.xml.812.tmp" the digits are "812" and the result is 812; "save.12b.tmp" gives 0,
    // as reading stops before the b. Zero and negative ids must not pass, because kill takes them
    // for groups of processes.
    return error == std::errc() && end == digits.data() + digits.size() && pid > 0 ? pid : 0;
}

/// EPERM: it runs, under another user.
bool isRunning(pid_t pid) {
    // Signal 0 sends nothing and only checks that the process exists.
    return kill(pid, 0) == 0 || errno != ESRCH;
}

} // namespace

int removeStaleTemporaryFiles(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    // What cannot be read or removed now is tried again at the next write.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t writer = writerOf(entry->path().filename().native());
        std::error_code ignored;
        if (writer != 0 && !isRunning(writer) && entry->is_regular_file(ignored) &&
            std::filesystem::remove(entry->path(), ignored))
            ++removed;
    }
    return removed;
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path temporary = temporaryFileOf(path);
    try {
        // A bare file name has an empty parent path; making it absolute first gives a folder that
        // can be opened.
        const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
        std::filesystem::create_directories(folder);
        removeStaleTemporaryFiles(folder);

        const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.append(contents);
        // The bytes must reach the disk before the rename, or a crash could leave the target's
        // name on an incomplete file.
        file.sync();
        std::filesystem::rename(temporary, path);
        // The rename is a change to the folder, which needs a sync of its own to outlast a crash.
        File(folder, O_RDONLY | O_DIRECTORY).sync();
    } catch (const std::system_error& error) {
        // If only the folder's sync failed, the rename is already done and this finds nothing to
        // remove.
        unlink(temporary.c_str());
        throw Exception("cannot write '" + path.string() + "': " + error.code().message());
    }
}

} // namespace Loom
