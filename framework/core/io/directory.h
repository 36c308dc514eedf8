#pragma once

#include <filesystem>

#include "framework/prelude.h"
#include "platform/base/object.h"

namespace KDX::IO {

class IDirectory : public virtual Object {
public:
    virtual bool Exist(const std::filesystem::path& path) = 0;
    /// Creates the folder with those above it. Backslashes count as slashes. Throws on failure.
    virtual void Create(const std::filesystem::path& path) = 0;
};

class CrossPlatformDirectoryUtil : public IDirectory {
public:
    bool Exist(const std::filesystem::path& path) override;
    void Create(const std::filesystem::path& path) override;
};

namespace Directory {

/// Makes sure that every folder on the path exists. Unless `isDir`, its last step is a file's name.
void CheckPath(const std::filesystem::path& path, bool isDir);

/// Deletes the folder with everything in it, when there is one.
void DeleteDir(const std::filesystem::path& dir);

}  // namespace Directory
}  // namespace KDX::IO
