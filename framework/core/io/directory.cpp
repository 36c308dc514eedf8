#include "framework/core/io/directory.h"

#include "framework/core/services/ioc.h"
#include "platform/text/strings.h"

namespace KDX::IO {

namespace fs = std::filesystem;

namespace {

fs::path WithSlashes(const fs::path& path) {
    return Replace(path.string(), "\\", "/");
}

}  // namespace

bool CrossPlatformDirectoryUtil::Exist(const fs::path& path) {
    return fs::is_directory(path);
}

void CrossPlatformDirectoryUtil::Create(const fs::path& path) {
    fs::create_directories(WithSlashes(path));
}

void Directory::CheckPath(const fs::path& path, bool isDir) {
    const fs::path folder = isDir ? WithSlashes(path) : WithSlashes(path).parent_path();
    const auto dir = IoC::Resolve<IDirectory>();
    if (!folder.empty() && !dir->Exist(folder)) dir->Create(folder);
}

void Directory::DeleteDir(const fs::path& dir) {
    if (fs::is_directory(dir)) fs::remove_all(dir);
}

}  // namespace KDX::IO
