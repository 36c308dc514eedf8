/*
 * Takes a star rating and reports it once the window has closed. A click on a star goes through
 * Rate, which keeps the number in star_, starts the redraw of the marks and reveals the rate
 * button. AfterClose hands star_ to RateController and may show a tip.
 */
#include "game/screens/rating/ui_rate.h"

#include "game/screens/hub/ui_controller.h"
#include "game/services/localization/i18n_manager.h"
#include "platform/tasks/waits.h"
#include "sdk/rating/rate_controller.h"

namespace game {

using QK::RateController;

REFLECT(UIRate) {
    type.Name("Pento.UIRate");
    type.Base<UIMyDialog>();
    type.Field("starButtons", &UIRate::starButtons_);
    type.Field("stars", &UIRate::stars_);
    type.Field("closeButton", &UIRate::closeButton_);
    type.Field("rateButton", &UIRate::rateButton_);
    type.Field("rateButton_Grap", &UIRate::rateButton_Grap_);
}

void UIRate::OnStart() {
    // Button indexes start at 0 and ratings at 1, so the button at index 2 gives 3 stars.
    for (int i = 0; i < std::ssize(starButtons_); ++i) starButtons_[i]->onClick.Add(*this, [this, i] { Rate(i + 1); });
    closeButton_->onClick.Add(*this, &UIRate::Dismiss);
    rateButton_->onClick.Add(*this, [this] {
        if (star_ > 0) Close(true);
    });
}

void UIRate::BeforeShow() {
    for (Node* mark : stars_) mark->SetActive(false);
    // Set on showing, so leaving without a choice counts as rated too.
    RateController::Instance()->SetRated(true);
    SetRateButtonActive(false);
}

void UIRate::AfterClose() {
    RateController::Instance()->Rate(star_, "");
    // A star_ of 0 means that no star was chosen: it is reported above but brings no tip.
    if (star_ > 0 && !RateController::IsRatePass(star_)) {
        UIController::Instance()->ShowFloatTip(Localize("menu.tipRate"));
    }
    GetNode().Destroy();
}

void UIRate::Rate(int star) {
    star_ = star;
    kLog.Debug("Rate:{0}", star);
    StartRoutine(SetStar(star, false));
    if (star > 0) SetRateButtonActive(true);
}

Routine UIRate::SetStar(int star, bool close) {
    // With star 3, marks 0 to 2 are turned on and the rest off, so a lower second choice also
    // takes marks away.
    for (int i = 0; i < std::ssize(stars_); ++i) {
        stars_[i]->SetActive(i < star);
        co_await WaitNextFrame();
    }
    if (!close) co_return;
    co_await WaitNextFrame();
    Close(true);
}

void UIRate::SetRateButtonActive(bool active) {
    rateButton_->GetNode().SetActive(active);
    rateButton_Grap_->SetActive(!active);
}

}  // namespace game
