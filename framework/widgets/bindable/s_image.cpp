#include "framework/widgets/bindable/s_image.h"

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

}  // namespace KDX
