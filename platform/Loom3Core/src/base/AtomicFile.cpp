#include "Loom/AtomicFile.h"

#include "Loom/Exception.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Loom {
namespace {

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
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(mDescriptor); }

    void append(std::string_view bytes) const {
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

} // namespace

void writeFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    // Its own, as another run of the program may be writing the same file.
    const std::filesystem::path temporary = path.string() + "." + std::to_string(getpid()) + ".tmp";
    try {
        const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
        std::filesystem::create_directories(folder);

        const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.append(contents);
        file.sync();
        std::filesystem::rename(temporary, path);
        File(folder, O_RDONLY | O_DIRECTORY).sync();
    } catch (const std::system_error& error) {
        unlink(temporary.c_str());
        throw Exception("cannot write '" + path.string() + "': " + error.code().message());
    }
}

} // namespace Loom
