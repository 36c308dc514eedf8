#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A read-only tree of files. Paths use '/' and include the extension; one that leaves the tree is absent.
/// Safe to use from any thread.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual std::optional<std::string> ReadFile(std::string_view path) const = 0;

    /// The full paths of the files at any depth below the folder, sorted. "" is the root.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;

    /// Where the file is on disk, for libraries that open files themselves; none for a packed file.
    virtual std::optional<std::filesystem::path> FindFile(std::string_view /*path*/) const { return std::nullopt; }
};

/// The files of a folder on disk.
class FolderSource final : public AssetSource {
public:
    explicit FolderSource(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::string> ReadFile(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    std::optional<std::filesystem::path> FindFile(std::string_view path) const override;

private:
    std::filesystem::path root_;
};

}  // namespace platform
