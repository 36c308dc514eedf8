/*
 * Starts the game's services, sets the table up behind the loading cover, and from then on drives
 * the clock, the back key and the saving. OnCreate initialises the basic services, and OnStart the
 * ones for levels and gifts before it launches SetupGame, which prepares the table, connects the
 * callbacks and messages, and only then loads the stored game. The game state, start options,
 * level code and difficulty kept here are shared with dealing and winning, and Save writes the
 * last three beside the table.
 */
#include "game/engine/driver/zazevovu_manager.h"

#include "game/engine/deals/level_manager.h"
#include "game/engine/driver/free_gift_manager.h"
#include "game/engine/save/game_save_helper.h"
#include "game/engine/views/share_data.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/loading/ui_loading.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/rozizidev_analytics.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/data_game_opts.h"
#include "game/services/settings/gm_setting.h"
#include "game/services/settings/setting_manager.h"
#include "game/services/sound/sound_manager.h"
#include "game/services/themes/theme_manager.h"
#include "game/services/tools/pn_tools.h"
#include "platform/input/event_system.h"
#include "platform/messaging/broadcaster.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"
#include "platform/time/frame_clock.h"
#include "sdk/ads/msg_define.h"
#include "sdk/base/utils.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;
// Counted from the start of SetupGame; the table is neither initialised nor laid out until this
// time is over.
constexpr float kCoverSeconds = 0.5F;
constexpr float kReadySeconds = 0.1F;
/// Room for the header.
constexpr BorderOffset kTableBorder{.top = 150};

}  // namespace

// These four members are filled from the scene. The strings are the keys, so a member can be
// renamed freely, but a changed string no longer matches the scene's data.
REFLECT(ZazevovuManager) {
    type.Name("Pento.ZazevovuManager");
    type.Base<Component>();
    type.Field("currentGame", &ZazevovuManager::currentGame_);
    type.Field("canvasList", &ZazevovuManager::canvasList_);
    type.Field("adCanvas", &ZazevovuManager::adCanvas_);
    type.Field("uiLoading", &ZazevovuManager::uiLoading_);
}

Handle<ZazevovuManager> ZazevovuManager::Instance() {
    return PerRun<Handle<ZazevovuManager>>();
}

void ZazevovuManager::OnCreate() {
    PerRun<Handle<ZazevovuManager>>() = this;
    SettingManager::Instance()->Init();
    SoundManager::Instance()->Init();
    PlayerManager::Instance()->Init();
    // Needs the settings initialised above, since it starts from their language. The callback
    // carries a language the other way, back into the settings.
    I18NManager::Instance()->Init(SettingManager::Instance()->Language(), [](const std::string& language) {
        SettingManager::Instance()->SetLanguage(language);
    });
    PNTools::SetDragThresholdAndFrameRate(kFrameRate);
    RozizidevAnalytics::Instance()->Init();
}

void ZazevovuManager::OnStart() {
    uiLoading_->Init();
    LevelManager::Instance()->Init();
    FreeGiftManager::Instance()->Init();
    // The routine begins with a wait of half a second, so the listeners and the ads below are in
    // place before it touches the table.
    StartRoutine(SetupGame());

    EventManager::AddListener(MsgType::UI_SettingCardfront, *this, &ZazevovuManager::HandleSettingCardfront);
    EventManager::AddListener(MsgType::UI_SettingCardback, *this, &ZazevovuManager::HandleSettingCardback);
    EventManager::AddListener(MsgType::Game_DealComplete, *this, &ZazevovuManager::HandleDealCard);
    Broadcasts().AddListener(QK::MsgDefine::MESSAGE_ADCONFIG_READY, *this,
                             [] { DataGameOpts::Instance()->InitGame(); });
    AdsManager::Init(adCanvas_);
}

Routine ZazevovuManager::SetupGame() {
    co_await WaitSeconds(kCoverSeconds);
    UpdateCanvasResolution();
    co_await WaitEndOfFrame();

    // Comes before everything else that uses the game: Init creates the table that the layout and
    // a restored snapshot rely on.
    currentGame_->Init();
    currentGame_->SetBorderOffset(kTableBorder);
    // Must come before Load. The game skips a callback that is not set, so a restored game that is
    // already won would never reach OnVictory.
    PlugInCallbacks();
    currentGame_->LayoutStacks(ShareData::testLandscape);
    co_await WaitEndOfFrame();

    // The players' requests are heard only from here on, because their handlers work on a table
    // that has been initialised and laid out.
    AddListener();
    Load();
    uiLoading_->Hide();
    co_await WaitSeconds(kReadySeconds);
    // Comes at the earliest 0.6 seconds after the routine began: 0.5 for the cover, 0.1 after it
    // was hidden, plus the two waits for the end of a frame.
    isReady_ = true;
}

void ZazevovuManager::UpdateCanvasResolution() const {
    kLog.Debug("UpdateCanvasResolution w = {0} h = {1}", ShareData::GetRefWidth(), ShareData::GetRefHeight());
    CanvasResolutionTools::Apply(canvasList_);
}

void ZazevovuManager::PlugInCallbacks() {
    Game& game = *currentGame_;
    game.leftHandLayoutCb = &ZazevovuManager::OnLeftHandLayoutCallback;
    // The callbacks that use this object are tied to its lifetime by WhileAlive; the two static
    // ones hold no pointer and need no such guard.
    game.beforePointerDownCb = WhileAlive(*this, [this](const PointerEvent&) { OnBeforePointerDownCallback(); });
    game.afterCardMoveCb = WhileAlive(*this, [this](bool win) { OnCardMoveCallback(win); });
    game.OnTouchEndCB = WhileAlive(*this, [this] { OnTouchEndResetHideStatus(); });
    game.canAutoCompleteCb = WhileAlive(*this, [this](bool can) { OnCaneAutoCompleteCb(can); });
    game.flipCardCb = &ZazevovuManager::OnFlipCardCallback;
    game.loadGameCb = WhileAlive(*this, [this](bool win) { OnLoadGameCallback(win); });
}

void ZazevovuManager::AddListener() {
    const auto listen = [this](std::string_view name, auto method) { EventManager::AddListener(name, *this, method); };
    listen(MsgType::Game_Undo, &ZazevovuManager::HandleUnto);
    listen(MsgType::Game_Hint, &ZazevovuManager::HandleHint);
    listen(MsgType::Game_NewGame, &ZazevovuManager::HandleNewGame);
    listen(MsgType::Game_StartComplete, &ZazevovuManager::HandleAutoComplete);
    listen(MsgType::Game_LeftHandLayout, &ZazevovuManager::HandleLeftHandLayout);
    listen(MsgType::Game_ReplaceGame, &ZazevovuManager::HandleReplaceGame);
    listen(MsgType::UI_SettingHint, &ZazevovuManager::HandleAutoHintChanged);
    listen(MsgType::UI_ForceStopHint, &ZazevovuManager::HandleForceStopHint);
    listen(MsgType::Game_MagicUse, &ZazevovuManager::HandleMagicUse);
}

// Started and Playing both mean that a game is open, so its snapshot is taken up. With another
// state, such as GameComplete, a deal is made here only for a player's first game.
void ZazevovuManager::Load() {
    const GameState stored = GameSaveHelper::GetGameState();
    if (stored == GameState::Started || stored == GameState::Playing) {
        if (const auto snapshot = GameSaveHelper::Load()) Restore(*snapshot, stored);
    } else if (PlayerManager::Instance()->IsFirstPlay()) {
        DealFirstGame();
    }
}

// All fields are set before the game loads, because Load reports back before it returns: a
// finished game goes straight to OnVictory, which may book the win at once with this difficulty
// and these start options.
void ZazevovuManager::Restore(const GameSaveData& data, GameState state) {
    levelCode_ = data.levelCode;
    difficulty_ = data.difficult;
    // The draw mode is derived from the difficulty, the reverse of what NewGame does: DIFFICULTY_3
    // gives isDraw3 true, and other values give false.
    gameStart_ = {.isDraw3 = difficulty_ == Zazevovu::DIFFICULTY_3, .dateTime = data.date, .mode = data.gameMode};
    gameState_ = state;
    // Cleared before Load and not after it, or the flag that OnVictory sets during the load would
    // be lost.
    hasVictory_ = false;
    currentGame_->SetDraw3(gameStart_.isDraw3);
    currentGame_->Load(data);
}

void ZazevovuManager::OnLoadGameCallback(bool win) {
    if (win) {
        OnVictory();  // The game was saved while its last card was flying home.
    } else {
        EventManager::PostMessageData(MsgType::UI_UpdateUndoBtnState, currentGame_->CanUndo());
    }
}

bool ZazevovuManager::Save() const {
    // Before the first deal there is no game to write, and the gifts are not saved either.
    if (gameState_ == GameState::UnStarted) return false;
    const bool isStored =
        GameSaveHelper::Save(*currentGame_, gameStart_.mode, gameStart_.dateTime, levelCode_, difficulty_);
    FreeGiftManager::Instance()->Save();
    // Tells of the table only, not of the gifts. MakeMagicMove relies on it to pay for the wand
    // only when the table was stored.
    return isStored;
}

void ZazevovuManager::SetGameState(GameState state) {
    gameState_ = state;
    // Load reads this value at the next start to decide whether there is a game to restore.
    GameSaveHelper::SetGameState(state);
}

void ZazevovuManager::OnUpdate() {
    UpdateGameTime();

    // OnBackKeyDown comes last because it acts on the key: it must not run while the table plays
    // itself. The app goes to the background only when no screen has used the key.
    if (Input().WasKeyPressed(kBackKey) && !IsAutoPlay() && !UIController::Instance()->OnBackKeyDown()) {
        QK::Utils::SentToBack();
    }

    if (GMSetting::IsGMEnabled() && (IsAutoRun || IsRecodeAutoRun) && !IsPauseAutoRun) AutoFlopHandler();
}

void ZazevovuManager::UpdateGameTime() {
    // The timer is not ticked while the clock is stopped, so time spent after a win is not added
    // later.
    if (!startTimer_ || !timer_.Tick(Time().ExactDelta())) return;
    currentGame_->GetGameScore().AddTime(1);
    // The countdown to the automatic hint hangs on the game's clock, and stands still whenever
    // that does.
    UpdateAutoHintTimer();
}

void ZazevovuManager::OnAppPause(bool paused) {
    kLog.Debug("pauseStatus : {0}", paused);
    FreeGiftManager::Instance()->OnPause(paused);
    // Written on the way out only, as the system may end a paused app without further notice.
    if (paused) Save();
}

/// A won game is never saved, so one that is closed during its animation is booked now.
void ZazevovuManager::OnAppQuit() {
    // The flag stays set after the booking, but GameWin returns at once when the state is
    // GameComplete, so no win is paid twice.
    if (hasVictory_) GameWin();
}

bool ZazevovuManager::OnLeftHandLayoutCallback() {
    const bool leftHand = SettingManager::Instance()->LeftHand();
    kLog.Debug("SettingManager.Instance.LeftHand : {0}", leftHand);
    return leftHand;
}

void ZazevovuManager::HandleLeftHandLayout() const {
    currentGame_->LayoutStacks(ShareData::testLandscape);
    for (StackItem* view : ShareData::GetStackItems()) {
        // The columns stay where they are, but the layout has reset their spacing.
        if (IsColumn(view->GetId())) view->NeedReLayout();
        // Runs after the stack has its new place and a column has been marked, so that the cards
        // are set out by the new values.
        view->LayoutCards();
    }
}

void ZazevovuManager::HandleSettingCardback() const {
    const std::optional<std::string> back = ThemeManager::Instance()->GetSettingCardbackImage();
    // Without an image the cards keep the backs they have.
    if (!back) return;
    for (CardItem* view : ShareData::GetCardItems()) view->SetCardback(*back);
}

void ZazevovuManager::HandleSettingCardfront() const {
    const int style = ThemeManager::Instance()->GetSettingCardfrontStyle();
    for (CardItem* view : ShareData::GetCardItems()) view->SetStyle(style);
}

}  // namespace game
