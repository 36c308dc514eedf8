#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace platform {

/// Marks a strip along the top or bottom of the screen, such as a banner. While it is enabled, every `SafeArea`
/// keeps clear of it.
class ScreenInset final : public Component {
public:
    static void Describe(TypeBuilder<ScreenInset>& type);

    /// What the strips leave of a part of the screen.
    static Rect Trim(const Rect& area);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
