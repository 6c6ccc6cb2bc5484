/*
 * Turns the paths given to a target, or the seeds built into it, into a list of files, and reads a
 * file whole as bytes.
 */
#include "support/Inputs.h"

#include "Loom/StringUtil.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

void addFilesUnder(const fs::path& folder, const std::string& end, std::vector<fs::path>& files) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename().string().ends_with(end))
            found.push_back(entry.path());
    }
    // Directories are walked in no fixed order; sorting makes each run take the files alike. Only
    // this folder's files are sorted, and the paths keep the order they were given in.
    std::ranges::sort(found);
    files.insert(files.end(), found.begin(), found.end());
}

} // namespace

std::vector<fs::path> findInputs(const std::vector<std::string>& paths) {
    std::vector<fs::path> files;
    for (const std::string& text : paths) {
        const fs::path path = fs::absolute(text);
        const std::string name = path.filename().string();
        if (name.starts_with('*') && fs::is_directory(path.parent_path()))
            addFilesUnder(path.parent_path(), name.substr(1), files);
        else if (fs::is_directory(path))
            addFilesUnder(path, "", files);
        else if (fs::is_regular_file(path))
            files.push_back(path);
        else
            throw std::runtime_error(text + ": there is no such file or folder");
    }
    return files;
}

std::vector<std::string> targetSeeds() {
    return Loom::StringUtil::split(FUZZ_SEEDS, '|');
}

std::string readInput(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path.string() + ": cannot open the file");
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}
