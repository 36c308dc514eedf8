#include "game/engine/deals/game_mode_name.h"
#include "game/engine/deals/level_manager.h"
#include "game/engine/deals/randomize.h"
#include "game/engine/driver/free_gift_manager.h"
#include "game/engine/driver/zazevovu_manager.h"
#include "game/engine/views/share_data.h"
#include "game/screens/hub/ui_controller.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/rozizidev_analytics.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/data_game_opts.h"
#include "platform/time/wall_clock.h"

namespace game {
namespace {

/// The level code of a level that was shuffled before it was dealt.
constexpr int kShuffledLevelCode = 99999;

}  // namespace

void ZazevovuManager::HandleNewGame(const Message& message) {
    EventManager::PostMessageData(MsgType::Game_CanAutoComplete, false);
    const auto* const request = message.DataAs<GameStart>();
    if (!request || IsAutoPlay()) return;

    if (IsGaming()) RecordGameForDeveloper(false);
    NewGame(*request);
}

void ZazevovuManager::DealFirstGame() {
    NewGame({.isDraw3 = false, .dateTime = Clock().Now(), .mode = GameMode::Random});
}

void ZazevovuManager::NewGame(const GameStart& start) {
    if (IsAutoPlay()) return;

    // The loss of the game given up is stored with the deal that replaces it, or a crash would bring that game back.
    const QKPrefs::SaveTogether together;
    StopHint();
    ResetAutoHintTimer();
    UpdateStatistics();
    PlayerManager::Instance()->SavePlayTime();
    gameStart_ = start;
    difficulty_ = start.isDraw3 ? Zazevovu::DIFFICULTY_3 : Zazevovu::DIFFICULTY_1;
    currentGame_->LayoutStacks(ShareData::testLandscape);
    currentGame_->SetDraw3(start.isDraw3);

    kLog.Debug("NewGame:{0}", NameOf(start.mode));
    CardList deal = ChooseDeal();
    SetGameState(GameState::Started);
    if (!start.notShowInti) AdsManager::ShowInterstitial();
    currentGame_->NewGame(std::move(deal));

    BeginPlay();
    RozizidevAnalytics::Instance()->LevelStart(levelCode_);
    FreeGiftManager::Instance()->ResetGiftCountInRound();
}

void ZazevovuManager::ReplayGame() {
    if (IsAutoPlay() || !currentGame_->HasDeal()) return;

    const QKPrefs::SaveTogether together;  // The state that says Started, with the deal that it means.
    StopHint();
    ResetAutoHintTimer();
    if (gameStart_.mode != GameMode::Daily) gameStart_.dateTime = Clock().Now();
    SetGameState(GameState::Started);
    AdsManager::ShowInterstitial();
    currentGame_->ReplayGame();

    BeginPlay();
    RozizidevAnalytics::Instance()->LevelReplay(levelCode_);
}

/// The fresh deal is written at once: the stored state already says Started, and the snapshot on disk is still the
/// previous game's, which a start after a crash would restore as this one.
void ZazevovuManager::BeginPlay() {
    isHint_ = false;
    startTimer_ = true;
    hasVictory_ = false;
    OnCaneAutoCompleteCb(false);  // The last game's offer would hide the no-more-moves window of this one.
    Save();
}

void ZazevovuManager::HandleDealCard() const {
    EventManager::PostMessageData(MsgType::UI_ShowBottomState, true);
}

/// A game that is given up after its first move counts as lost.
void ZazevovuManager::UpdateStatistics() const {
    if (gameState_ == GameState::Playing)
        PlayerManager::Instance()->GetStatisticsData().Set(difficulty_, false, 0, 0, 0);
}

CardList ZazevovuManager::ChooseDeal() {
    LevelManager& levels = *LevelManager::Instance();
    currentPlayLevel_ = gameStart_.mode == GameMode::Daily
                            ? levels.Daily(difficulty_, gameStart_.dateTime)
                            : levels.Next(difficulty_, PlayerManager::Instance()->PlayTime());
    const bool shuffle = gameStart_.mode == GameMode::Random && ShouldRandomLevelCardIds();

    CardList deal = currentGame_->GetCards();
    if (currentPlayLevel_) {
        levelCode_ = shuffle ? kShuffledLevelCode : currentPlayLevel_->Id;
        deal = GetCardsByLevel(*currentPlayLevel_, deal);
    }
    if (shuffle || !currentPlayLevel_) PNTools::Randomize(deal, false);
    return deal;
}

bool ZazevovuManager::ShouldRandomLevelCardIds() {
    return !DataGameOpts::Instance()->IsWinningDeal();
}

CardList ZazevovuManager::GetCardsByLevel(const Level& level, const CardList& randomCards) {
    CardList deal;
    for (const int id : level.GetCardIds().value_or(std::vector<int>())) deal.push_back(randomCards.at(id));
    return deal;
}

void ZazevovuManager::ShowGuide() {
    UIController::Instance()->ShowGuide(WhileAlive(*this, [this] { DealFirstGame(); }));
}

void ZazevovuManager::CheckShowDailyTip() const {
    PlayerManager& player = *PlayerManager::Instance();
    if (!player.CheckShowDailyTip()) return;
    player.SetLastLoginTime();
    UIController::Instance()->ShowDailyTip();
}

}  // namespace game
