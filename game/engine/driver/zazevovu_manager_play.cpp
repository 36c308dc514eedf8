#include "game/engine/developer/gm_play_game_recode_data.h"
#include "game/engine/driver/win_booking.h"
#include "game/engine/driver/zazevovu_manager.h"
#include "game/engine/views/share_data.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/victory/victory_animator_utils.h"
#include "game/services/analytics/rozizidev_analytics.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/setting_manager.h"
#include "game/services/sound/sound_manager.h"
#include "platform/tasks/waits.h"

namespace game {
namespace {

constexpr float kAutoCompleteInterval = 0.1F;
constexpr int kAutoCompleteMovesPerSound = 3;

}  // namespace

void ZazevovuManager::OnCardMoveCallback(bool win) {
    if (hasVictory_) return;  // A move that was still in the air when the game was won.

    startTimer_ = !win;
    SetGameState(GameState::Playing);
    kLog.Debug("OnCardMoveCallback : {0}", win);
    isHint_ = false;
    if (win) {
        OnVictory();
    } else {
        CheckNoMoreMove();
    }
}

void ZazevovuManager::HandleUnto() {
    ResetAutoHintTimer();
    StopHint();
    const bool undone = currentGame_->Undo();
    if (undone) {
        currentGame_->GetGameScore().Undo();
        autoComplete_ = currentGame_->AutoCompleteStartTest();
        PlaySound(SoundRes::undo);
    }
    kLog.Debug("undo : {0}", undone);
}

void ZazevovuManager::PlayCardCollect(int stackId) const {
    if (currentGame_) currentGame_->ShowCollectParticle(stackId);
}

void ZazevovuManager::OnCaneAutoCompleteCb(bool can) {
    autoComplete_ = can;
    if (can && SettingManager::Instance()->AutoComplete()) {
        AutoComplete();
    } else {
        EventManager::PostMessageData(MsgType::Game_CanAutoComplete, can);
    }
}

void ZazevovuManager::AutoComplete() {
    QKLog::Debug("AutoComplete");
    if (!autoComplete_ || IsAutoPlay()) return;

    autoComplete_ = false;
    if (!currentGame_->AutoCompleteStartTest()) return;
    StopHint();
    currentGame_->SetAutoPlay(true);
    currentGame_->ReleaseHeldCards();
    StartRoutine(DoAutoComplete());
}

Routine ZazevovuManager::DoAutoComplete() {
    Zazevovu& game = *currentGame_;
    int cardsSent = 0;
    while (!game.WinTest()) {
        if (const auto move = game.AutoCompletePhaseTwo()) {
            SendHome(*move);
            co_await WaitSeconds(kAutoCompleteInterval);
            if (cardsSent++ % kAutoCompleteMovesPerSound == 0) PlaySound(SoundRes::cards_flip);
        } else if (!game.GetTable().Stock().IsEmpty()) {
            if (game.MainStackTouch() > 0) game.TestAfterMove();
            game.GetGameScore().AddStep();
        } else {
            game.SetAutoPlay(false);
            co_return;
        }
    }
    co_await WaitSeconds(kAutoCompleteInterval);
    game.MoveCardFinished();
}

void ZazevovuManager::SendHome(const CardAndStack& move) {
    Zazevovu& game = *currentGame_;
    game.ResetRecord();  // No record could be undone across a move that has none.
    game.MoveToStack(*move.GetCard(), *move.GetStack(), Option::MAGIC, kAutoCompleteInterval, [&game, move] {
        game.ShowCollectParticle(move.stackId);
        game.TestAfterMove();
        game.ResetRecord();
    });
    game.GetGameScore().AddStep();
}

void ZazevovuManager::HandleMagicUse(const Message& message) {
    const bool* const isFree = message.DataAs<bool>();
    const bool earned = isFree && *isFree;
    // A wand that a video has paid for is spent on the spot, or else the player keeps it for later.
    const auto keepEarnedWand = [earned] {
        if (earned) PlayerManager::Instance()->KeepEarnedMagic();
    };
    if (IsAutoPlay()) return keepEarnedWand();
    if (!StartMagicMove()) {
        keepEarnedWand();
        UIController::Instance()->ShowFloatTip(Localize("menu.cannotUseMagicWand"));
        return;
    }

    RozizidevAnalytics::Instance()->UseMagicWand();
    if (!earned) currentGame_->GetGameScore().UsedMagic();
    // Paid for once the move is made, and stored with it.
    PlayerManager::Instance()->HoldMagic(earned);
}

bool ZazevovuManager::StartMagicMove() {
    currentGame_->ReleaseHeldCards();
    const auto move = FindMagicMove();
    if (!move) {
        QKLog::Debug("magic is null!");
        return false;
    }
    const Card& card = *move->GetCard();
    kLog.Debug("magic ! stackId : {0} card : {1}", move->stackId, card.ToString());
    kLog.Debug("orign stack : {0}", card.StackId);

    StopHint();
    currentGame_->SetAutoPlay(true);
    if (!magicMove_) magicMove_ = &MagicMove::Create(currentGame_->GetNode());
    magicMove_->PlayAnim(card.GetCardItem()->GetNode().AnchoredPosition(),
                         WhileAlive(*this, [this, move = *move] { MakeMagicMove(move); }));
    return true;
}

void ZazevovuManager::MakeMagicMove(const CardAndStack& move) {
    Zazevovu& game = *currentGame_;
    Card& card = *move.GetCard();
    const Handle origin = card.GetStackItem();

    IsPauseAutoRun = false;
    game.ResetRecord();  // No record could be undone across a move that has none.
    card.GetCardItem()->SetFlipUp();
    game.MoveToStack(card, *move.GetStack(), Option::MAGIC, CardItem::ANIM_MOVE_TIME, [&game, origin] {
        origin->LayoutCards();
        game.TestAfterMove();
        game.ResetRecord();
        game.SetAutoPlay(false);
    });
    PlaySound(SoundRes::cardbacksite);

    // The table on disk would otherwise wait for the next pause: a crash meanwhile would keep the wand's price and
    // lose its move.
    // A table that could not be stored leaves the wand held: neither reaches the disk.
    const QKPrefs::SaveTogether together;
    if (Save()) PlayerManager::Instance()->PayHeldMagic();
}

void ZazevovuManager::OnVictory() {
    hasVictory_ = true;
    currentGame_->SetAutoPlay(true);
    currentGame_->ReleaseHeldCards();
    EventManager::PostMessageData(MsgType::Game_CanAutoComplete, false);
    RecordGameForDeveloper(currentGame_->GetGameScore().IsWin);

    // A page that was opened while the last card flew hides the table, and there is nothing to animate.
    Node& table = UIController::Instance()->uiGame->GetNode();
    if (!table.IsActiveInHierarchy()) return GameWin();
    VictoryAnimatorUtils::Play(table, WhileAlive(*this, [this] { GameWin(); }), VictoryAnimationId);
}

void ZazevovuManager::GameWin() {
    if (gameState_ == GameState::GameComplete) return;

    currentGame_->SetAutoPlay(false);
    EventManager::PostMessageData(MsgType::UI_ShowBottomState, false);
    for (const CardItem* view : ShareData::GetCardItems()) view->GetNode().SetActive(false);
    StopHint();
    currentGame_->HideCollectParticles();

    // All that the win pays, the crown that the result window books included, is stored with the state that says it
    // has been booked: a crash in between would leave the win to be played and paid again.
    const QKPrefs::SaveTogether together;
    const UDGameScore result = BookWin(currentGame_->GetGameScore(), difficulty_, gameStart_);
    SetGameState(GameState::GameComplete);
    EventManager::PostMessageData(MsgType::UI_ShowGameComplete, result);
    RozizidevAnalytics::Instance()->LevelComplete(levelCode_);
    RozizidevAnalytics::Instance()->LogGameCompleteTimes();
}

void ZazevovuManager::RecordGameForDeveloper(bool won) const {
    const GameScore& score = currentGame_->GetGameScore();
    const auto levelId = currentPlayLevel_ ? std::optional(std::to_string(currentPlayLevel_->Id)) : std::nullopt;
    GMPlayGameRecodeData::Save(levelId, score.Time, score.Step, score.Score, score.UsedHintTimes, score.UndoTimes,
                               score.UsedMagicTimes, won);
}

}  // namespace game
