#include "framework/widgets/bindable/s_image.h"

#include <algorithm>

#include "framework/data/loading/res_utils.h"
#include "framework/views/binding/widget_values.h"

namespace KDX {

REFLECT(SImage) {
    type.Base<BindableWidget<Image>>();
}

void SImage::SetUIWithValue(const Value& value) {
    const bool isSprite = value.Is<SpritePtr>();
    const std::string path = isSprite ? "" : value.ToString();
    const bool isNewPath = std::exchange(imagePath_, path) != path;
    if (path.empty()) {
        SetSprite(isSprite ? value.As<SpritePtr>() : nullptr);
    } else if (isNewPath) {
        ViewUtils::SetImageValue(*this, path);
    }
}

void SImage::SetMultipleSprite(std::string_view multipleName, std::string_view spriteName) {
    const std::vector<SpritePtr> sprites = ResUtils::LoadAllAsset<Sprite>(multipleName);
    const auto found = std::ranges::find(sprites, spriteName, &Sprite::name);
    SetSprite(found == sprites.end() ? nullptr : *found);
    imagePath_.clear();
}

}  // namespace KDX
