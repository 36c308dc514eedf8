/*
 * Shows hints on request or after a spell without a touch, announces the end of all moves, and
 * plays the developer's auto-play, all from the move that HintTest finds. While isHint_ is set,
 * neither a further hint nor an automatic move begins. CheckNoMoreMove starts the countdown after
 * a move, and a touch stops it.
 */
#include "game/engine/driver/no_more_move_style.h"
#include "game/engine/driver/zazevovu_manager.h"
#include "game/services/messages/event_manager.h"
#include "game/services/settings/setting_manager.h"
#include "game/services/sound/sound_manager.h"

namespace game {

void ZazevovuManager::HandleHint() {
    ResetAutoHintTimer();
    Hint();
}

void ZazevovuManager::Hint() {
    if (isHint_ || IsAutoPlay()) {
        QKLog::Debug(isHint_ ? "hint isHint return!" : "hint IsAutoPlay return!");
    } else if (const auto move = currentGame_->HintTest()) {
        // Automatic hints are counted too, since the countdown also ends in this method.
        currentGame_->GetGameScore().UsedHints();
        kLog.Debug("hint action:{0}", move->ToString());
        ShowHint(*move);
    } else {
        QKLog::Debug("hint action is null !");
        AnnounceNoMoreMove();
    }
}

void ZazevovuManager::ShowHint(const CardAndStack& move) {
    StopHint();
    isHint_ = true;
    currentHint_ = &HintCards::Create(currentGame_->GetNode());

    const auto finish = WhileAlive(*this, [this] { isHint_ = false; });
    const StackItem& destination = *currentGame_->GetStackItem(move.stackId);
    if (move.IsStockTouch()) {
        currentHint_->MainStack(destination, finish);
        PlaySound(SoundRes::draw_card1);
    } else {
        currentHint_->MoveCards(ViewsOf(move.GetCard()->WithCardsAbove()), destination, finish);
        kLog.Debug("{0} : {1}", move.cardId, move.stackId);
        PlaySound(SoundRes::place_card);
    }
}

// Takes away only the view. The flag isHint_ is left to others, such as the end of the touch or
// HandleForceStopHint.
void ZazevovuManager::StopHint() {
    kLog.Debug("StopHint:{0}", isHint_);
    if (currentHint_) currentHint_->Hide();
    currentHint_ = nullptr;
}

void ZazevovuManager::HandleForceStopHint() {
    ResetAutoHintTimer();
    StopHint();
    isHint_ = false;
}

void ZazevovuManager::OnBeforePointerDownCallback() {
    StopHint();
    ResetAutoHintTimer();
}

void ZazevovuManager::HandleAutoHintChanged() {
    // Switching hints on starts nothing by itself; the countdown waits for the next move.
    if (!SettingManager::Instance()->Hint()) ResetAutoHintTimer();
}

void ZazevovuManager::ResetAutoHintTimer() {
    autoHintStart_ = false;
    autoHintTimer_ = HINT_AUTO_TIMER;
}

void ZazevovuManager::UpdateAutoHintTimer() {
    // From 15, the first 14 ticks leave 14 down to 1 and return; the 15th reaches 0 and shows the
    // hint. The countdown stays switched on, so another follows 15 ticks later if nothing resets
    // it.
    if (!autoHintStart_ || --autoHintTimer_ > 0) return;
    autoHintTimer_ = HINT_AUTO_TIMER;
    Hint();
}

void ZazevovuManager::CheckNoMoreMove() {
    if (IsAutoPlay() || gameState_ != GameState::Playing) return;

    // While the stock holds cards the player can still draw, so the game is not declared over.
    if (!currentGame_->GetTable().Stock().IsEmpty()) {
        if (SettingManager::Instance()->Hint()) autoHintStart_ = true;
    } else if (!currentGame_->HintTest()) {
        QKLog::Debug("Game_NoMoreMove");
        AnnounceNoMoreMove();
    }
}

void ZazevovuManager::AnnounceNoMoreMove() const {
    // A game whose last card is still flying home has no move either.
    if (autoComplete_ || currentGame_->WinTest()) return;
    EventManager::PostMessageData(MsgType::Game_NoMoreMove, NoMoreMoveStyle::NoMoreMove);
}

void ZazevovuManager::AutoFlop(bool isAutoRun) {
    IsAutoRun = isAutoRun;
    IsPauseAutoRun = false;
    if (!isAutoRun) isHint_ = false;
}

void ZazevovuManager::AutoFlopHandler() {
    Zazevovu& game = *currentGame_;
    if (isHint_ || !IsGaming() || game.IsAutoPlay() || game.WinTest()) return;

    const auto move = game.HintTest();
    if (!move) {
        QKLog::Debug("hint action is null !");
        // Stops the search from being repeated in every frame. A wand's move or a new call of
        // AutoFlop lifts the pause.
        IsPauseAutoRun = true;
        AnnounceNoMoreMove();
        return;
    }

    ResetAutoHintTimer();
    // Keeps the next frames from starting another move; OnCardMoveCallback clears it.
    isHint_ = true;
    game.ReleaseHeldCards();
    game.GetGameScore().AddStep();
    if (move->IsStockTouch()) {
        game.MainStackTouch();
        return;
    }
    kLog.Info("Auto move {0}:{1}=>{2}", move->cardId, move->GetCard()->StackId, move->stackId);
    game.AutoMoveCardsForGM(move->GetCard()->WithCardsAbove(), *move, [&game] { game.MoveCardFinished(); });
}

}  // namespace game
