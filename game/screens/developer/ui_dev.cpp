/*
 * Lets a developer force a win or bring up the dialog for a game without moves. The toggle is
 * loaded from `DevHelper` at each showing and written back at each change.
 */
#include "game/screens/developer/ui_dev.h"

#include "game/screens/rewards/ui_no_more_move.h"
#include "game/services/messages/event_manager.h"
#include "platform/host/services.h"

namespace game {

REFLECT(UIDev) {
    type.Name("Pento.UIDev");
    type.Base<UIMyDialog>();
    type.Field("forceWinToggle", &UIDev::forceWinToggle_);
    type.Field("noMoreMoveBtn", &UIDev::noMoreMoveBtn_);
    type.Field("closeBtn", &UIDev::closeBtn_);
}

void UIDev::OnStart() {
    forceWinToggle_->onValueChanged.Add(*this, &UIDev::OnForceWinChanged);
    noMoreMoveBtn_->onClick.Add(*this, &UIDev::BtnNoMoreMove);
    closeBtn_->onClick.Add(*this, &UIDev::BtnClose);
}

void UIDev::BeforeShow() {
    forceWinToggle_->SetIsOn(PerRun<DevHelper>().forceWin);
}

void UIDev::OnForceWinChanged(bool value) {
    PerRun<DevHelper>().forceWin = value;
}

void UIDev::BtnNoMoreMove() {
    // The hub listens for this message and opens the dialog with its own style, whatever style is
    // sent here.
    EventManager::PostMessageData(MsgType::Game_NoMoreMove, UINoMoreMove::Style::NoMoreMove);
    Close(true);
}

}  // namespace game
