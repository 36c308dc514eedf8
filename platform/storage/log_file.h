#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

namespace platform {

/// A text file that only grows, up to a cap: a full file becomes "<file>.old", replacing the one before.
/// Lines that cannot be written are lost in silence. Safe to use from any thread.
class LogFile {
public:
    static constexpr std::uintmax_t kDefaultCap = 1U << 20U;

    explicit LogFile(std::filesystem::path file, std::uintmax_t capInBytes = kDefaultCap);

    /// The line is with the system when this returns, so a crash does not lose it.
    void Append(std::string_view line);

private:
    void Open();

    const std::filesystem::path file_;
    const std::uintmax_t cap_;
    std::mutex mutex_;
    std::ofstream stream_;
    std::uintmax_t size_ = 0;
};

}  // namespace platform
