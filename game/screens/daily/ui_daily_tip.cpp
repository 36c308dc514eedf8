/*
 * Offers a daily game and, when the player accepts, posts the request for a new game and closes;
 * unlike the calendar, it posts before the close.
 */
#include "game/screens/daily/ui_daily_tip.h"

#include "game/services/game_start.h"
#include "game/services/messages/event_manager.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UIDailyTip) {
    type.Name("Pento.UIDailyTip");
    type.Base<UIMyDialog>();
    type.Field("closeBtn", &UIDailyTip::closeBtn_);
    type.Field("playBtn", &UIDailyTip::playBtn_);
}

void UIDailyTip::OnStart() {
    closeBtn_->onClick.Add(*this, &UIDailyTip::Dismiss);
    playBtn_->onClick.Add(*this, &UIDailyTip::OnPlayDailyClick);
}

void UIDailyTip::OnPlayDailyClick() {
    // A further tap during the close would request a second game.
    if (IsClosing()) return;
    EventManager::PostMessageData(MsgType::Game_NewGame, GameStart::Now(GameMode::Daily));
    Close(true);
}

}  // namespace game
