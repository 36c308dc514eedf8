#include "platform/resources/files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A draft is the file's name, this mark and the characters that `mkstemp` chooses, letters and digits.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::size_t kDraftRandomChars = 6;
/// How much more is read at a time of a file that has more than it says, as those of `/proc` do.
constexpr std::size_t kChunkBytes = 4096;

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (IsOpen()) close(descriptor_);
    }

    bool IsOpen() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }

private:
    int descriptor_;
};

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file, Links links) {
    // Not blocking, or opening a pipe would wait for a writer; a regular file is read in full all the same.
    const int noLink = links == Links::AreRefused ? O_NOFOLLOW : 0;
    const FileDescriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | noLink));
    struct stat status{};
    if (!descriptor.IsOpen() || fstat(descriptor.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    // Exactly the size that it announces, which the bytes keep: most files are read whole and held.
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t read = TEMP_FAILURE_RETRY(::read(descriptor.Get(), bytes.data() + size, bytes.size() - size));
        if (read < 0) return std::nullopt;
        if (read == 0) break;
        size += static_cast<std::size_t>(read);
    }
    bytes.resize(size);
    if (size < static_cast<std::size_t>(status.st_size)) return bytes;
    // One that says it is empty, as those of /proc do, or that grew meanwhile, has more: read on to its end.
    std::array<char, kChunkBytes> chunk{};
    while (true) {
        const ssize_t read = TEMP_FAILURE_RETRY(::read(descriptor.Get(), chunk.data(), chunk.size()));
        if (read < 0) return std::nullopt;
        if (read == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(read));
    }
    return bytes;
}

std::optional<std::uintmax_t> RegularFileSize(const fs::path& file) {
    struct stat status{};
    if (lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::uintmax_t>(status.st_size);
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;  // A missing folder fails the next step.
    fs::create_directories(file.parent_path(), ignored);

    std::string draft = file.string() + std::string(kDraftMark) + std::string(kDraftRandomChars, 'X');
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;

    constexpr mode_t kOrdinaryFile = 0644;
    const bool written =
        WriteAll(descriptor, bytes) && fchmod(descriptor, kOrdinaryFile) == 0 && fsync(descriptor) == 0;
    if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    fs::remove(draft, ignored);
    return false;
}

bool IsDraftName(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName)) return false;
    name.remove_prefix(fileName.size());
    if (!name.starts_with(kDraftMark)) return false;
    name.remove_prefix(kDraftMark.size());
    return name.size() == kDraftRandomChars && std::ranges::all_of(name, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

bool StaysInsideFolder(std::string_view relativePath) {
    if (relativePath.find('\0') != std::string_view::npos) return false;
    const fs::path path(relativePath);
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace platform
