#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/resources/asset_source.h"

struct zip;

namespace platform {

/// The files of a zip archive, which is what a bundle is.
class ZipSource final : public AssetSource {
public:
    /// Null when the bytes are no archive.
    static std::shared_ptr<ZipSource> FromBytes(std::string bytes);

    /// Null when the file is absent or no archive.
    static std::shared_ptr<ZipSource> FromFile(const std::filesystem::path& file);

    ~ZipSource() override;

    /// A damaged entry is absent.
    std::optional<std::string> ReadFile(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    explicit ZipSource(std::string bytes);

    const std::string bytes_;
    zip* archive_ = nullptr;
    mutable std::mutex mutex_;
};

/// An archive of the given contents by path. Equal input gives equal bytes. Throws when there are no files.
std::string PackZip(const std::map<std::string, std::string>& files);

}  // namespace platform
