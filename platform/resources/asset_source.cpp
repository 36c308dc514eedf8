/*
 * Serves the files below one root folder by paths relative to that root, reading through the same
 * lookup as finding, so that a path that leaves the folder or names no regular file is absent for
 * both.
 */
#include "platform/resources/asset_source.h"

#include <algorithm>

#include "platform/resources/files.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<std::string> FolderSource::ReadFile(std::string_view path) const {
    const std::optional<fs::path> file = FindFile(path);
    return file ? platform::ReadFile(*file) : std::nullopt;
}

std::vector<std::string> FolderSource::List(std::string_view folder) const {
    std::vector<std::string> paths;
    if (!StaysInsideFolder(folder)) return paths;

    std::error_code ignored;  // An absent folder is an empty one.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_ / folder, ignored)) {
        // Relative to the root, not to the folder asked for: listing "Text" gives "Text/a.txt".
        if (entry.is_regular_file(ignored)) paths.push_back(entry.path().lexically_relative(root_).generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

std::optional<fs::path> FolderSource::FindFile(std::string_view path) const {
    std::error_code ignored;
    if (!StaysInsideFolder(path) || !fs::is_regular_file(root_ / path, ignored)) return std::nullopt;
    return root_ / path;
}

}  // namespace platform
