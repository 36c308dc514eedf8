#include "framework/core/io/file.h"

#include "framework/core/services/ioc.h"
#include "platform/resources/files.h"
#include "platform/text/utf8.h"

namespace KDX::IO {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, std::errc reason) {
    throw fs::filesystem_error(what, path, std::make_error_code(reason));
}

}  // namespace

void CrossPlatformFileUtil::Write(const fs::path& path, std::string_view text) {
    if (!fs::is_directory(fs::absolute(path).parent_path())) {
        Fail("cannot write", path, std::errc::no_such_file_or_directory);
    }
    if (!WriteFileAtomically(path, text)) Fail("cannot write", path, std::errc::io_error);
}

std::optional<std::string> CrossPlatformFileUtil::ReadAllBytesWithUtf8(const fs::path& path) {
    if (!fs::is_regular_file(path)) return std::nullopt;
    auto bytes = ReadFile(path);
    if (!bytes) Fail("cannot read", path, std::errc::io_error);
    return bytes;
}

std::optional<std::string> CrossPlatformFileUtil::ReadAllString(const fs::path& path) {
    const auto bytes = ReadAllBytesWithUtf8(path);
    if (!bytes) return std::nullopt;
    return DecodeTextFile(*bytes);
}

void File::Write(const fs::path& path, std::string_view text) {
    IoC::Resolve<IFile>()->Write(path, text);
}

std::optional<std::string> File::ReadAllBytesWithUtf8(const fs::path& path) {
    return IoC::Resolve<IFile>()->ReadAllBytesWithUtf8(path);
}

std::optional<std::string> File::ReadAllString(const fs::path& path) {
    return IoC::Resolve<IFile>()->ReadAllString(path);
}

}  // namespace KDX::IO
