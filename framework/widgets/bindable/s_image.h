#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/widgets/bindable/bindable_widget.h"
#include "platform/ui/graphics/image.h"

namespace KDX {

class SImage : public BindableWidget<Image> {
public:
    static void Describe(TypeBuilder<SImage>& type);

    /// Takes a sprite or the path of one; none or an empty path clears the image. The same path, and so a first none,
    /// changes nothing: the template's sprite stays until a path comes.
    void SetUIWithValue(const Value& value) override;
    /// The sprite, not its path.
    Value GetValue() const override { return GetSprite(); }

    /// Shows one of the sprites that ship with the asset `multipleName`; none when no sprite has that name.
    void SetMultipleSprite(std::string_view multipleName, std::string_view spriteName);

private:
    /// As last bound; an empty path for none. Unknown after a sprite was given directly.
    std::optional<std::string> imagePath_{std::in_place};
};

}  // namespace KDX
