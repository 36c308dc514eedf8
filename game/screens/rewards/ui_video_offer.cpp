/*
 * Runs the offer as a chain: BeforeShow enables OK if a video is ready, OK stores a callback and
 * closes, and that callback plays the video and posts the reward if it was earned. Subclasses
 * supply ShowVideo and may tighten IsVideoReady.
 */
#include "game/screens/rewards/ui_video_offer.h"

#include "game/services/messages/event_manager.h"
#include "sdk/ads/ad_sdk.h"

namespace game {

REFLECT(UIVideoOffer) {
    type.Base<UIMyDialog>();
    type.Field("closeBtn", &UIVideoOffer::closeBtn_);
    type.Field("okBtn", &UIVideoOffer::okBtn_);
    type.Field("btnDisableImage", &UIVideoOffer::btnDisableImage_);
}

bool UIVideoOffer::IsVideoReady() const {
    return QK::AdSdk::Instance()->IsVideoReady();
}

void UIVideoOffer::OnStart() {
    closeBtn_->onClick.Add(*this, &UIVideoOffer::OnCloseBtnClick);
    okBtn_->onClick.Add(*this, &UIVideoOffer::OnOkBtnClick);
}

void UIVideoOffer::BeforeShow() {
    // Drops a video callback left from an earlier opening, so that the close button plays nothing.
    afterCloseCallback = {};
    const bool ready = IsVideoReady();
    okBtn_->SetEnabled(ready);
    btnDisableImage_->GetNode().SetActive(!ready);
}

void UIVideoOffer::OnOkBtnClick() {
    afterCloseCallback = [this] { PlayVideoOnce(); };
    Close(true);
}

void UIVideoOffer::PlayVideoOnce() {
    afterCloseCallback = {};
    // The reward is copied, so a later change to rewardData does not alter what this video pays.
    ShowVideo([reward = rewardData](bool earned) {
        if (earned) EventManager::PostMessageData(MsgType::UI_ReceiveReward, reward);
    });
}

}  // namespace game
