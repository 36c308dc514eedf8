#pragma once

#include <filesystem>

namespace test {

/// The baked assets of this build.
std::filesystem::path AssetFolder();

/// The root of the source tree.
std::filesystem::path SourceFolder();

/// A fresh folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace test
