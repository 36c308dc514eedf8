/*
 * Appends lines under a lock and counts their bytes, so that a file about to pass the cap is
 * renamed and a new one opened.
 */
#include "platform/storage/log_file.h"

namespace platform {

LogFile::LogFile(std::filesystem::path file, std::uintmax_t capInBytes) : file_(std::move(file)), cap_(capInBytes) {
    Open();
}

void LogFile::Open() {
    stream_ = std::ofstream(file_, std::ios::app | std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = file_size(file_, error);
    size_ = error ? 0 : size;
}

void LogFile::Append(std::string_view line) {
    // Leaves a byte for the line break: with a cap of 100, a line keeps 99.
    line = line.substr(0, cap_ - 1);

    const std::lock_guard lock(mutex_);
    if (size_ + line.size() + 1 > cap_) {
        std::error_code error;
        std::filesystem::rename(file_, file_.string() + ".old", error);
        if (error && error != std::errc::no_such_file_or_directory) return;
        Open();
    }
    // After a failed write the stream would refuse all later ones until its state is cleared.
    stream_.clear();
    stream_ << line << '\n' << std::flush;
    size_ += line.size() + 1;
}

}  // namespace platform
