#include "framework/widgets/bindable/s_image.h"

#include <algorithm>

#include "framework/data/loading/res_utils.h"
#include "framework/views/binding/widget_values.h"

namespace KDX {

REFLECT(SImage) {
    type.Base<BindableWidget<Image>>();
}

void SImage::SetUIWithValue(const Value& value) {
    if (value.Is<SpritePtr>()) {
        imagePath_.reset();
        return SetSprite(value.As<SpritePtr>());
    }
    const std::string path = value.ToString();
    if (std::exchange(imagePath_, path) == path) return;
    if (path.empty()) return SetSprite(nullptr);
    ViewUtils::SetImageValue(*this, path);
}

void SImage::SetMultipleSprite(std::string_view multipleName, std::string_view spriteName) {
    const std::vector<SpritePtr> sprites = ResUtils::LoadAllAsset<Sprite>(multipleName);
    const auto found = std::ranges::find(sprites, spriteName, &Sprite::name);
    SetSprite(found == sprites.end() ? nullptr : *found);
    imagePath_.reset();
}

}  // namespace KDX
