#include "platform/resources/files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    std::error_code ignored;  // A missing folder fails the next step.
    fs::create_directories(file.parent_path(), ignored);

    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;

    constexpr mode_t kOrdinaryFile = 0644;
    const bool written =
        WriteAll(descriptor, bytes) && fchmod(descriptor, kOrdinaryFile) == 0 && fsync(descriptor) == 0;
    if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    fs::remove(draft, ignored);
    return false;
}

bool StaysInsideFolder(std::string_view relativePath) {
    if (relativePath.find('\0') != std::string_view::npos) return false;
    const fs::path path(relativePath);
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace platform
