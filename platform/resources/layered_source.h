#pragma once

#include <memory>

#include "platform/resources/asset_source.h"

namespace platform {

/// Several sources seen as one; a file of a later layer hides the same file of an earlier one.
class LayeredSource final : public AssetSource {
public:
    /// Not safe while another thread reads.
    void AddLayer(std::shared_ptr<const AssetSource> layer);

    std::optional<std::string> ReadFile(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;
    std::optional<std::filesystem::path> FindFile(std::string_view path) const override;

private:
    std::vector<std::shared_ptr<const AssetSource>> layers_;  // Topmost first.
};

}  // namespace platform
