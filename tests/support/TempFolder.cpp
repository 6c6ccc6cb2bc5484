/*
 * Makes a uniquely named folder in the system's temporary directory, reads and writes files in it,
 * and removes it with its contents on destruction.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

TempFolder::TempFolder() {
    std::string path = std::filesystem::temp_directory_path() / "marrowfield-XXXXXX";
    // mkdtemp replaces the Xs in place, so path then holds the real name.
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
    mPath = std::filesystem::canonical(path);
}

TempFolder::~TempFolder() {
    // With an error code remove_all does not throw filesystem errors, which must not leave a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::filesystem::path TempFolder::write(const std::filesystem::path& name, std::string_view contents) const {
    const std::filesystem::path file = mPath / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file;
}

std::string TempFolder::read(const std::filesystem::path& name) const {
    std::ostringstream contents;
    // A file that cannot be opened reads as an empty string.
    contents << std::ifstream(mPath / name, std::ios::binary).rdbuf();
    return std::move(contents).str();
}
