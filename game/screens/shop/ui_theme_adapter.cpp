/*
 * Sets both sides of the background node to the longer reference dimension, so 1080 by 1920 gives
 * 1920 by 1920; without the node it does nothing.
 */
#include "game/screens/shop/ui_theme_adapter.h"

#include "game/engine/views/share_data.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UIThemeAdapter) {
    type.Name("Pento.UIThemeAdapter");
    type.Base<Component>();
    type.Method("SetBgAdpter", &UIThemeAdapter::SetBgAdpter);
}

void UIThemeAdapter::SetBgAdpter() const {
    if (bgImageTrans_) bgImageTrans_->SetSizeDelta(Vec2(std::max(ShareData::GetRefWidth(), ShareData::GetRefHeight())));
}

}  // namespace game
