/*
 * Connects three test buttons to the ads SDK and the developer screen, and shows a frame rate
 * averaged over spans of at least one second.
 */
#include "game/engine/developer/ui_debug_menu.h"

#include "game/screens/hub/ui_controller.h"
#include "platform/reflection/reflect.h"
#include "platform/text/format.h"
#include "platform/time/frame_clock.h"
#include "sdk/ads/ad_max_m.h"
#include "sdk/ads/ad_sdk.h"

namespace game {

REFLECT(UIDebugMenu) {
    type.Base<Component>();
    type.Field("adMediationBtn", &UIDebugMenu::adMediationBtn_);
    type.Field("openBtn", &UIDebugMenu::openBtn_);
    type.Field("testBtn", &UIDebugMenu::testBtn_);
    type.Field("fpsText", &UIDebugMenu::fpsText_);
}

REFLECT(ShowFPS) {
    type.Base<Component>();
}

void UIDebugMenu::OnStart() {
    adMediationBtn_->onClick.Add(*this, [] {
        // Until the ads SDK reports that it is initialised, a click does nothing.
        if (QK::AdMaxM::MaxInited()) QK::AdMaxM::ShowMediationDebugger();
    });
    openBtn_->onClick.Add(*this, [] { QK::AdSdk::Instance()->ShowOpenAd(); });
    testBtn_->onClick.Add(*this, [] { UIController::Instance()->ShowDev(); });
    GetNode().SetActive(false);
}

void UIDebugMenu::OnUpdate() {
    ++frameCount_;
    timer_ += Time().Delta();
    if (timer_ < 1) return;

    // Dividing by the time that really passed keeps the figure right when the span overruns: 61
    // frames in 1.02 seconds give about 59.8, not 61.
    fpsText_->SetText(Format("FPS:<color=#FF0000>{0:0.}</color>", static_cast<float>(frameCount_) / timer_));
    frameCount_ = 0;
    timer_ = 0;
}

}  // namespace game
