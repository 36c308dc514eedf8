/*
 * Offers stars for watching a video. BeforeShow picks the title from style, which the owner sets
 * beforehand, and the video button leads to GrantStars, which pays out, starts the collecting
 * effect and closes the window.
 */
#include "game/screens/rewards/ui_more_coins.h"

#include "game/screens/hub/ui_controller.h"
#include "game/screens/rewards/watch_video.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/player/player_manager.h"

namespace game {
namespace {

// Used for both the label and the payout, so the two agree.
constexpr int kStarsForVideo = 100;

}  // namespace

REFLECT(UIMoreCoins) {
    type.Base<UIDialog>();
    type.Field("videoBtn", &UIMoreCoins::videoBtn_);
    type.Field("closeBtns", &UIMoreCoins::closeBtns_);
    type.Field("titleText", &UIMoreCoins::titleText_);
    type.Field("rewardText", &UIMoreCoins::rewardText_);
}

void UIMoreCoins::OnStart() {
    for (Button* button : closeBtns_) button->onClick.Add(*this, &UIMoreCoins::Dismiss);
    videoBtn_->onClick.Add(*this, &UIMoreCoins::OnVideoBtnGetCoins);
}

void UIMoreCoins::BeforeShow() {
    titleText_->SetText(Localize(style == Style::GetCoins ? "title.morecoins" : "title.getMoreCoins"));
    rewardText_->SetText(Format("+{0}", kStarsForVideo));
}

void UIMoreCoins::OnVideoBtnGetCoins() {
    WatchVideoFor(WhileAlive(*this, [this] { GrantStars(); }));
}

void UIMoreCoins::GrantStars() {
    PlayerManager& player = *PlayerManager::Instance();
    // Read before SetStar changes the balance, because the effect needs the old amount to start
    // from.
    const int last = player.Star();
    player.SetStar(kStarsForVideo, false);
    // No game follows here, so the effect is given nullopt in place of a start.
    UIController::Instance()->ShowEFStarCollect(last, std::nullopt);
    Close(true);
}

}  // namespace game
