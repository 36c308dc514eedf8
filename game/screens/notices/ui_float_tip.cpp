/*
 * Sets the toast's text and opens it; once open, it fades and its node is destroyed.
 */
#include "game/screens/notices/ui_float_tip.h"

#include "platform/tasks/waits.h"

namespace game {
namespace {

constexpr float kLingerSeconds = 0.5F;

}  // namespace

REFLECT(UIFloatTip) {
    type.Base<UIMyDialog>();
    type.Field("text", &UIFloatTip::text_);
}

void UIFloatTip::Toast(std::string text) {
    text_->SetText(std::move(text));
    Show(true);
}

void UIFloatTip::AfterShow() {
    StartRoutine(Hide(kLingerSeconds));
}

Routine UIFloatTip::Hide(float delayClose) {
    PlayAnim("Fade");
    co_await WaitSeconds(delayClose);
    // Destroys the node directly instead of calling Close, so no "Close" animation plays.
    GetNode().Destroy();
}

}  // namespace game
