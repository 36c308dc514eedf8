#include "platform/storage/folder_lock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    create_directories(folder, error);
    if (error) throw std::system_error(error, "Cannot create the data folder " + folder.string());

    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot open the data folder " + folder.string());
    }
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("Another instance is already using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace platform
