#pragma once

#include <string>

#include "framework/widgets/bindable/bindable_widget.h"
#include "platform/ui/graphics/image.h"

namespace KDX {

class SImage : public BindableWidget<Image> {
public:
    static void Describe(TypeBuilder<SImage>& type);

    /// Takes a sprite or the path of one; none or an empty path clears the image. The same path is loaded once.
    void SetUIWithValue(const Value& value) override;
    /// The sprite, not its path.
    Value GetValue() const override { return GetSprite(); }

private:
    std::string imagePath_;
};

}  // namespace KDX
