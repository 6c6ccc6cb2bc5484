#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A new, empty folder that goes with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }

    /// Creates the file's folders too, and returns its full path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view contents) const;
    /// Empty for a file that is missing.
    std::string read(const std::filesystem::path& name) const;

private:
    std::filesystem::path mPath;
};
