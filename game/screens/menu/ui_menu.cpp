/*
 * Wires the menu's buttons to the game control. The new, winnable, daily and replay handlers first
 * tell the control what to do and then close the menu with its animation. Clicks are bound in
 * OnStart, while whatever depends on the current game or date is refreshed in BeforeShow, at each
 * opening.
 */
#include "game/screens/menu/ui_menu.h"

#include "game/engine/driver/zazevovu_manager.h"
#include "game/services/player/player_manager.h"
#include "platform/time/wall_clock.h"

namespace game {

REFLECT(UIMenu) {
    type.Base<UIMyDialog>();
    type.Field("newGameBtn", &UIMenu::newGameBtn_);
    type.Field("winningNewGameBtn", &UIMenu::winningNewGameBtn_);
    type.Field("dailyBtn", &UIMenu::dailyBtn_);
    type.Field("replayGameBtn", &UIMenu::replayGameBtn_);
    type.Field("statisticsBtn", &UIMenu::statisticsBtn_);
    type.Field("dailyTipGo", &UIMenu::dailyTipGo_);
    type.Field("control", &UIMenu::control_);
}

void UIMenu::OnStart() {
    newGameBtn_->onClick.Add(*this, &UIMenu::OnNewGameClick);
    winningNewGameBtn_->onClick.Add(*this, &UIMenu::OnWinnableGameClick);
    dailyBtn_->onClick.Add(*this, &UIMenu::OnDailyClick);
    replayGameBtn_->onClick.Add(*this, &UIMenu::OnReplayGameClick);
    statisticsBtn_->onClick.Add(*this, &UIMenu::OnStatisticsClick);
}

void UIMenu::BeforeShow() {
    const bool canReplay = ZazevovuManager::Instance()->CanReplaceGame();
    kLog.Debug("canPlayGame : {0}", canReplay);
    replayGameBtn_->SetInteractable(canReplay);

    // The day is taken from the local clock, so after local midnight the next opening asks about
    // the new date. The tip shows only while that day's game is unsolved.
    const DateTime today = Clock().Now();
    dailyTipGo_->SetActive(!PlayerManager::Instance()->GetDaily().Solved(today.Year(), today.Month(), today.Day()));
}

void UIMenu::OnNewGameClick() {
    control_->NewGame();
    Close(true);
}

void UIMenu::OnWinnableGameClick() {
    control_->WinningGame();
    Close(true);
}

void UIMenu::OnDailyClick() {
    control_->ShowDaily();
    Close(true);
}

void UIMenu::OnReplayGameClick() {
    control_->ReplaceGame();
    Close(true);
}

}  // namespace game
