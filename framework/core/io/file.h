#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/prelude.h"
#include "platform/base/object.h"

namespace KDX::IO {

/// Reads give none for a file that does not exist. Every other failure throws.
class IFile : public virtual Object {
public:
    /// Creates or replaces the file. Its folder must exist.
    virtual void Write(const std::filesystem::path& path, std::string_view text) = 0;
    /// The bytes as they are.
    virtual std::optional<std::string> ReadAllBytesWithUtf8(const std::filesystem::path& path) = 0;
    /// Valid UTF-8, without a byte-order mark.
    virtual std::optional<std::string> ReadAllString(const std::filesystem::path& path) = 0;
};

class CrossPlatformFileUtil : public IFile {
public:
    void Write(const std::filesystem::path& path, std::string_view text) override;
    std::optional<std::string> ReadAllBytesWithUtf8(const std::filesystem::path& path) override;
    std::optional<std::string> ReadAllString(const std::filesystem::path& path) override;
};

/// The operations of the service container's `IFile`.
namespace File {

void Write(const std::filesystem::path& path, std::string_view text);
std::optional<std::string> ReadAllBytesWithUtf8(const std::filesystem::path& path);
std::optional<std::string> ReadAllString(const std::filesystem::path& path);

}  // namespace File
}  // namespace KDX::IO
