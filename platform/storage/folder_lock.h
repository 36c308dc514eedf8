#pragma once

#include <filesystem>

namespace platform {

/// Keeps a second instance out of a data folder. The system lifts the lock when the process dies, however it does.
class FolderLock {
public:
    /// Creates the folder. Throws, with a message for the user, when that fails or the folder is in use.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace platform
