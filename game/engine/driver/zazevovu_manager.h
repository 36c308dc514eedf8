#pragma once

#include <optional>

#include "game/engine/deals/level.h"
#include "game/engine/driver/canvas_resolution_tools.h"
#include "game/engine/game/zazevovu.h"
#include "game/engine/views/hint_cards.h"
#include "game/engine/views/magic_move.h"
#include "game/services/game_start.h"
#include "game/services/tools/second_timer.h"
#include "platform/messaging/message_dispatcher.h"

namespace game {

class UILoading;

/// The driver: it starts the managers, sets the table up, and carries out what the screens ask for over the message
/// bus. The card game knows it only through callbacks.
///
/// While the table plays itself, new games, replays, hints and the wand are silently refused.
class ZazevovuManager : public Component {
public:
    /// Seconds without a touch until a hint comes by itself.
    static constexpr int HINT_AUTO_TIMER = 15;

    static void Describe(TypeBuilder<ZazevovuManager>& type);
    /// Null until the scene's driver has been created.
    static Handle<ZazevovuManager> Instance();

    Zazevovu& CurrentGame() const { return *currentGame_; }
    /// Whether the table has been set up, with the saved game or the first deal on it if there is one.
    bool IsReady() const { return isReady_; }
    /// During a deal, auto-complete, the wand's move and the win animation.
    bool IsAutoPlay() const { return currentGame_ && currentGame_->IsAutoPlay(); }
    GameScore* GetGameScore() const { return currentGame_ ? &currentGame_->GetGameScore() : nullptr; }

    GameState GetGameState() const { return gameState_; }
    /// Stores it at once.
    void SetGameState(GameState state);
    bool IsGaming() const { return gameState_ == GameState::Started || gameState_ == GameState::Playing; }
    bool CanReplaceGame() const { return IsGaming(); }
    /// Whether auto-complete is on offer.
    bool IsAutoComplete() const { return autoComplete_; }
    /// None for a plain shuffle, and for a restored game.
    const std::optional<Level>& CurrentPlayLevel() const { return currentPlayLevel_; }

    void NewGame(const GameStart& start);
    /// Deals the same cards again, without counting a game.
    void ReplayGame();
    /// Takes up a valid snapshot.
    void Restore(const GameSaveData& data, GameState state);

    void Hint();
    void StopHint();
    void AutoComplete();
    /// False when the wand finds no card.
    bool StartMagicMove();
    std::optional<CardAndStack> FindMagicMove() const { return currentGame_->GetRules().FindMagicMove(); }
    void PlayCardCollect(int stackId) const;

    /// Shows the guide, and deals a first game when it is closed.
    void ShowGuide();
    void CheckShowDailyTip() const;

    void SetVictoryAnimationId(std::optional<int> id) { VictoryAnimationId = id; }
    /// Lets the game play by its own hints, in developer mode.
    void AutoFlop(bool isAutoRun);

    /// None lets the win animations take turns.
    std::optional<int> VictoryAnimationId;
    bool IsAutoRun = false;
    bool IsRecodeAutoRun = false;
    /// The developer's auto-play has run out of moves.
    bool IsPauseAutoRun = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    // zazevovu_manager.cpp: start-up, the frame, saving and the options.
    Routine SetupGame();
    void UpdateCanvasResolution() const;
    void PlugInCallbacks();
    void AddListener();
    void Load();
    void OnLoadGameCallback(bool win);
    /// False when no table was stored: none is started, or the snapshot could not be made.
    bool Save() const;
    void UpdateGameTime();
    static bool OnLeftHandLayoutCallback();
    void HandleLeftHandLayout() const;
    void HandleSettingCardback() const;
    void HandleSettingCardfront() const;

    // zazevovu_manager_deals.cpp
    void HandleNewGame(const Message& message);
    void HandleReplaceGame() { ReplayGame(); }
    void HandleDealCard() const;
    void DealFirstGame();
    void UpdateStatistics() const;
    CardList ChooseDeal();
    static bool ShouldRandomLevelCardIds();
    static CardList GetCardsByLevel(const Level& level, const CardList& randomCards);
    /// What a new game and a replay do once the cards are dealt.
    void BeginPlay();

    // zazevovu_manager_play.cpp: moves, undo, auto-complete, the wand and the win.
    void OnCardMoveCallback(bool win);
    void HandleUnto();
    void OnCaneAutoCompleteCb(bool can);
    void HandleAutoComplete() { AutoComplete(); }
    Routine DoAutoComplete();
    void SendHome(const CardAndStack& move);
    void HandleMagicUse(const Message& message);
    void MakeMagicMove(const CardAndStack& move);
    /// Nothing follows the automatic turn of an uncovered card.
    static void OnFlipCardCallback(int /*cardId*/) {}
    void OnVictory();
    void GameWin();
    void RecordGameForDeveloper(bool won) const;

    // zazevovu_manager_hints.cpp: hints, the end of all moves and the developer's auto-play.
    void HandleHint();
    void HandleAutoHintChanged();
    void HandleForceStopHint();
    void OnBeforePointerDownCallback();
    void OnTouchEndResetHideStatus() { isHint_ = false; }
    void ShowHint(const CardAndStack& move);
    void ResetAutoHintTimer();
    void UpdateAutoHintTimer();
    void CheckNoMoreMove();
    void AnnounceNoMoreMove() const;
    void AutoFlopHandler();

    // From the scene.
    Handle<Zazevovu> currentGame_;
    CanvasResolutionTools::CanvasList canvasList_;
    Handle<Node> adCanvas_;
    Handle<UILoading> uiLoading_;

    bool isReady_ = false;
    GameState gameState_ = GameState::UnStarted;
    GameStart gameStart_;
    int levelCode_ = 0;
    int difficulty_ = 0;
    std::optional<Level> currentPlayLevel_;
    bool autoComplete_ = false;
    /// The win of this game has been seen; it is booked when its animation ends.
    bool hasVictory_ = false;

    bool startTimer_ = false;
    SecondTimer timer_;

    /// A hint is showing, or a move of the developer's auto-play is under way.
    bool isHint_ = false;
    Handle<HintCards> currentHint_;
    bool autoHintStart_ = false;
    int autoHintTimer_ = HINT_AUTO_TIMER;

    Handle<MagicMove> magicMove_;
};

}  // namespace game
