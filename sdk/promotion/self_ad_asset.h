#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/object.h"
#include "platform/messaging/broadcaster.h"
#include "sdk/prelude.h"

namespace QK {

/// An icon or picture of a promoted app.
class SelfAdAsset final : public Object {
public:
    /// A picture has been downloaded; one that was cached already is not announced.
    static constexpr Topic<SelfAdAsset> AD_ASSET_DOWNLOAD_COMPLETED{"AD_ASSET_DOWNLOAD_COMPLETED"};

    /// From "file,priority,id", with the file below `folderUrl`. The last two may be left out.
    static std::shared_ptr<SelfAdAsset> FromEntry(std::string_view folderUrl, std::string_view entry);

    SelfAdAsset() = default;
    SelfAdAsset(std::string url, int priority, std::string id);

    /// Takes the file from the cache, or else downloads it.
    void FetchPicture();

    std::string ToString() const override;

    std::string id;
    /// The remote address until the file is loaded, and its local path from then on.
    std::string assetUrl;
    int priority = 0;
    bool isLoaded = false;

private:
    void UseFile(std::string path);
};

}  // namespace QK
