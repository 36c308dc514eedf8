/*
 * Opens the game's dialogs on request, from messages or direct calls, and keeps the order in which
 * they were shown for the back key. Most requests fill a dialog with its data first and then pass
 * through `Show`, which refuses during auto play, brings the dialog to the front and lists it.
 * Dialogs in public fields come with the scene's hub, while the others are obtained through
 * `Ensure` when first needed. The game window, float tips and message boxes do not go through
 * `Show` here. It also swaps the background when the theme changes.
 */
#include "game/screens/hub/ui_controller.h"

#include <algorithm>

#include "game/engine/driver/zazevovu_manager.h"
#include "game/screens/daily/ui_daily.h"
#include "game/screens/daily/ui_daily_tip.h"
#include "game/screens/developer/ui_dev.h"
#include "game/screens/guide/ui_guide.h"
#include "game/screens/hud/ui_bottom.h"
#include "game/screens/notices/ui_float_tip.h"
#include "game/screens/notices/ui_message_dialog.h"
#include "game/screens/rating/ui_rate.h"
#include "game/screens/result/ui_game_complete.h"
#include "game/screens/rewards/ui_collect_gift.h"
#include "game/screens/rewards/ui_no_more_move.h"
#include "game/screens/rewards/ui_open_gift.h"
#include "game/screens/rewards/ui_rewards_video.h"
#include "game/screens/rewards/ui_star_get.h"
#include "game/screens/shop/ui_buy_theme_tip.h"
#include "game/screens/shop/ui_theme_new.h"
#include "game/screens/shop/ui_theme_tip.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/gm_setting.h"
#include "game/services/themes/theme_manager.h"
#include "game/services/tools/resources_tools.h"

namespace game {
namespace {

// Holds the hub for the current run. It is empty until `UIController::OnStart` fills it, and
// `Instance` returns an empty handle until then.
struct StartedHub {
    Handle<UIController> hub;
};

// Without a driver the game counts as played by hand, so dialogs may open.
bool IsAutoPlay() {
    const ZazevovuManager* const driver = ZazevovuManager::Instance();
    return driver && driver->IsAutoPlay();
}

}  // namespace

REFLECT(UIController) {
    type.Base<Component>();
    type.Field("canvasGo", &UIController::canvasGo);
    type.Field("themeParent", &UIController::themeParent);
    type.Field("uiBottom", &UIController::uiBottom);
    type.Field("uiMenu", &UIController::uiMenu);
    type.Field("uiOption", &UIController::uiOption);
    type.Field("uiStatistics", &UIController::uiStatistics);
    type.Field("uiLanguage", &UIController::uiLanguage);
    type.Field("uiGameComplete", &UIController::uiGameComplete);
    type.Field("uiTheme", &UIController::uiTheme);
    type.Field("uiDaily", &UIController::uiDaily);
    type.Field("uiGame", &UIController::uiGame);
    type.Field("uiGm", &UIController::uiGm);
    type.Field("uiGmBtn", &UIController::uiGmBtn);
}

Handle<UIController> UIController::Instance() {
    return PerRun<StartedHub>().hub;
}

// The themes are initialised first because `SetGameTheme` reads the chosen one at the end.
void UIController::OnStart() {
    ThemeManager::Instance()->Init();
    PerRun<StartedHub>().hub = this;
    AddListeners();
    SetGameTheme();
}

// `on` serves the messages whose content does not matter; those that carry data are registered
// separately below.
void UIController::AddListeners() {
    const auto on = [this](std::string_view name, auto action) {
        EventManager::AddListener(name, *this, [action](const Message&) { action(); });
    };
    on(MsgType::UI_ShowMenu, [this] { Show(uiMenu, true); });
    on(MsgType::UI_ShowOption, [this] { Show(uiOption, true); });
    on(MsgType::UI_ShowStatistics, [this] { Show(uiStatistics, true); });
    on(MsgType::UI_ShowLanguage, [this] { Show(uiLanguage, true); });
    on(MsgType::UI_SettingTheme, [this] { SetGameTheme(); });
    on(MsgType::UI_ShowGuide, [this] { ShowGuide({}); });
    on(MsgType::UI_ShowDailyGuide, [this] { ShowDailyGuide(); });
    on(MsgType::UI_ShowRate, [this] { ShowRate({}); });
    on(MsgType::Game_NoMoreMove, [this] { ShowNoMoreMove(); });
    on(MsgType::UI_ShowMagicGet, [this] { ShowRewardVideo({.type = RewardType::MagicWand, .count = 1}); });
    on(MsgType::UI_ShowMagicWandUseTip, [this] {
        // `Show` would refuse the dialog anyway, but checking here avoids obtaining it through
        // `Ensure` at all.
        if (!IsAutoPlay()) ShowUIMagicWandUseTip();
    });
    on(MsgType::UI_GMSettingChanged, [this] {
        // Turning the setting off does not close a window that is already open.
        if (GMSetting::Instance()->GMEnable) Show(uiGm, true);
    });
    on(MsgType::UI_ShowTheme, [this] { Show(uiTheme, true); });
    EventManager::AddListener(MsgType::UI_ShowDaily, *this, [this](const Message& message) {
        // A message without a `UDDaily` opens the calendar with nothing to celebrate.
        const auto* const data = message.DataAs<UDDaily>();
        ShowDaily(data ? std::optional(*data) : std::nullopt);
    });
    EventManager::AddDataListener(MsgType::UI_ShowGameComplete, *this, &UIController::OnGameComplete);
    EventManager::AddDataListener(MsgType::UI_ReceiveReward, *this, &UIController::OnReceiveReward);
}

void UIController::OnGameComplete(const UDGameScore& score) {
    // The score goes in before the dialog is shown.
    uiGameComplete->Set(score);
    Show(uiGameComplete, true);
}

void UIController::OnReceiveReward(const RewardData& reward) {
    // Credited before the dialog and apart from it: during auto play `Show` opens nothing, yet the
    // reward still counts.
    PlayerManager::Instance()->SetMagicCount(reward.count, true);
    ShowCollectGift(reward);
}

// The one gate for listed dialogs. A null dialog is ignored, and the list is touched only when the
// dialog has really been shown.
void UIController::Show(UIDialog* dialog, bool playAnim) {
    if (IsAutoPlay()) {
        QKLog::Debug("is auto play, forbid show dialog!");
        return;
    }
    if (!dialog) return;
    dialog->Show(playAnim);
    dialog->GetNode().SetAsLastSibling();
    ShowTopDialog(*dialog);
}

void UIController::Close(UIDialog* dialog, bool playAnim) {
    if (dialog) dialog->Close(playAnim);
}

// Moves the dialog to the end, so that each is listed once: with menu and option listed, showing
// the menu again gives option, menu. Entries whose dialog is gone are dropped on the way. Closed
// dialogs stay listed, and `OnBackKeyDown` skips them.
void UIController::ShowTopDialog(UIDialog& dialog) {
    std::erase_if(dialogList_, [&dialog](const UIDialog* listed) { return !listed || listed == &dialog; });
    dialogList_.emplace_back(&dialog);
}

// Closes the dialog shown last among those still active, and returns whether the key was used. A
// dialog that keeps the key, or is already closing, uses it up without effect, so that nothing
// beneath it closes. With no active dialog, the result is whether the game window is active.
bool UIController::OnBackKeyDown() {
    const auto top = std::find_if(dialogList_.rbegin(), dialogList_.rend(),
                                  [](const UIDialog* dialog) { return dialog && dialog->GetDialogActiveSelf(); });
    if (top == dialogList_.rend()) return uiGame->GetDialogActiveSelf();
    if (!KeepsBackKey(**top) && !(*top)->IsClosing()) Close(*top, true);
    return true;
}

// These have to be left by their own means, not by the back key.
bool UIController::KeepsBackKey(const UIDialog& dialog) const {
    return &dialog == uiGame || &dialog == uiGameComplete || &dialog == uiStarGet_;
}

// Works on the window directly, so it takes effect during auto play as well and never enters
// `dialogList_`.
void UIController::ShowGame(bool active, bool anim) {
    if (active) {
        uiGame->Show(anim);
    } else {
        // Sent before the window closes, so that a running hint is told to stop first.
        EventManager::PostMessage(MsgType::UI_ForceStopHint);
        uiGame->Close(anim);
    }
}

// Replaces the background only if the chosen theme is not already there, which is judged by the
// theme's id in the name of the first child. The new one is created before the old one is removed,
// so a theme that cannot be loaded leaves the old background in place.
void UIController::SetGameTheme() {
    const ThemeData* const theme = ThemeManager::Instance()->GetThemeData();
    if (!theme || theme->id.empty()) return;
    const auto isChosen = [theme](const Node& node) { return node.Name().find(theme->id) != std::string::npos; };
    if (themeParent->ChildCount() > 0 && isChosen(themeParent->Child(0))) return;

    Node* const background = CreateBgTheme(theme->id);
    kLog.Debug("themeGo : {0}", background == nullptr);
    if (!background) return;

    // At once, so that a second change within the frame finds only the background in use.
    for (Node* former : themeParent->Children()) former->DestroyImmediately();
    background->SetParent(themeParent);
    // Done after the change of parent, because these values are relative to it; with zero offsets
    // the background's edges meet its anchors.
    background->SetLocalPosition(Vec3(0));
    background->SetLocalScale(Vec3(1));
    background->SetOffsets({0, 0}, {0, 0});
}

// The theme's id is also the name of its template: an id of `Blue` would load
// `Prefabs/Theme/Blue`. Null if that template is not found.
Node* UIController::CreateBgTheme(std::string_view themeName) {
    const std::string path = Format("Prefabs/Theme/{0}", themeName);
    kLog.Debug("themePrefabStr : {0}", path);
    const TemplatePtr background = ResourcesTools::Load<Template>(path);
    return background ? &background->Instantiate() : nullptr;
}

// The dialog is kept between openings, so the callback is replaced each time; an empty one clears
// what an earlier caller left.
void UIController::ShowGuide(Callback afterCloseCallback) {
    Ensure(uiGuide_, "UIGuide").afterCloseCallback = std::move(afterCloseCallback);
    Show(uiGuide_, true);
}

void UIController::ShowDailyGuide() {
    Show(&Ensure(uiDailyGuide_, "UIDailyGuide"), true);
}

void UIController::ShowRate(Callback afterCloseCallback) {
    Ensure(uiRate_, "UIRate").afterCloseCallback = std::move(afterCloseCallback);
    Show(uiRate_, true);
}

void UIController::ShowDev() {
    Show(&Ensure(uiDev_, "UIDev"), true);
}

void UIController::ShowDaily(std::optional<UDDaily> data) {
    // Replaced even when empty, so that a win from an earlier opening is not celebrated again.
    uiDaily->udDaily = data;
    Show(uiDaily, true);
}

void UIController::ShowDailyTip() {
    Show(&Ensure(uiDailyTip_, "UIDailyTip"), true);
}

void UIController::ShowThemeTip() {
    Show(&Ensure(uiThemeTip_, "UIThemeTip"), true);
}

void UIController::ShowThemeNew(const ThemeData& data, Callback afterCloseCallback) {
    // `Ensure` has to come first, as the lines below use the handle it fills.
    Ensure(uiThemeNew_, "UIThemeNew").SetTheme(data);
    uiThemeNew_->afterCloseCallback = std::move(afterCloseCallback);
    Show(uiThemeNew_, true);
}

void UIController::ShowUIBuyThemeTip(ThemeData::Style style, const ThemeData& themeData, Callback buySuccessCallback) {
    Ensure(uiBuyThemeTip_, "UIBuyNow").SetData(style, themeData);
    uiBuyThemeTip_->buySuccessCallback = std::move(buySuccessCallback);
    Show(uiBuyThemeTip_, true);
}

// This and `ShowUIMagicWandUseTip` use the same set of styles but separate handles and templates,
// so each keeps its own dialog.
void UIController::ShowNoMoreMove() {
    Ensure(uiNoMoreMove_, "UINoMoreMove").uiStyle = UINoMoreMove::Style::NoMoreMove;
    Show(uiNoMoreMove_, true);
}

void UIController::ShowUIMagicWandUseTip() {
    Ensure(uiMagicWand_, "UIMagicWandUseTip").uiStyle = UINoMoreMove::Style::MagicWand;
    Show(uiMagicWand_, true);
}

void UIController::ShowRewardVideo(const RewardData& data) {
    kLog.Debug("ShowRewardVideo : {0}", data.count);
    Ensure(uiRewardsVideo_, "UIRewardsVideo").rewardData = data;
    Show(uiRewardsVideo_, true);
}

void UIController::ShowOpenGift(const RewardData& data) {
    kLog.Debug("ShowOpenGift : {0}", data.count);
    Ensure(uiOpenGift_, "UIOpenGift").rewardData = data;
    Show(uiOpenGift_, true);
}

void UIController::ShowCollectGift(const RewardData& data) {
    kLog.Debug("ShowCollectGift : {0}", data.count);
    Ensure(uiCollectGift_, "UICollectGift").data = data;
    Show(uiCollectGift_, true);
}

void UIController::ShowUIMoreCoins(UIMoreCoins::Style style) {
    Ensure(uiMoreCoins_, "UINoMoreCoins").style = style;
    Show(uiMoreCoins_, true);
}

// The back key does not close this dialog; see `KeepsBackKey`.
void UIController::ShowEFStarCollect(int lastCoin, std::optional<GameStart> gameStart) {
    Ensure(uiStarGet_, "EFCoinSCollect").SetData(lastCoin, gameStart);
    Show(uiStarGet_, true);
}

void UIController::ShowFloatTip(const std::string& text) {
    // Former tips are removed before the new one is created, or the loop would find and destroy
    // the new one too. So quick repeats do not pile up.
    for (const UIFloatTip* former : canvasGo->GetComponentsInChildren<UIFloatTip>()) former->GetNode().Destroy();
    UIDialog::Create<UIFloatTip>(*canvasGo, "UITip").Toast(text);
}

// Passed on with the canvas as parent; this method neither checks for auto play nor lists the
// dialog for the back key.
void UIController::ShowMessageDialog(const std::string& title, const std::string& content, Callback comfirmCallback) {
    UIMessageDialog::Show(title, content, std::move(comfirmCallback), *canvasGo);
}

void UIController::ShowMessageNYDialog(const std::string& title, const std::string& content, Callback cancelCallback,
                                       Callback comfirmCallback) {
    UIMessageDialog::ShowNY(title, content, std::move(cancelCallback), std::move(comfirmCallback), *canvasGo);
}

// Takes its callbacks in the same order as `ShowMessageNYDialog`, cancel before confirm, and
// differs only in the `UIMessageDialog` function it calls.
void UIController::ShowMessageYNDialog(const std::string& title, const std::string& content, Callback cancelCallback,
                                       Callback comfirmCallback) {
    UIMessageDialog::ShowYN(title, content, std::move(cancelCallback), std::move(comfirmCallback), *canvasGo);
}

}  // namespace game
