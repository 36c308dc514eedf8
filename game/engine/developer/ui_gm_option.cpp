/*
 * Fills the developer panel from the player's data and the settings before it shows, and writes
 * the fields back in Save. Several commands save first, so that they act on what the panel says.
 * The rest call windows, the ads SDK or the game driver directly. The recording command hands over
 * to a routine that waits for a quiet moment, hides the controls and replays the deal.
 */
#include "game/engine/developer/ui_gm_option.h"

#include "framework/widgets/debug/fps.h"
#include "game/engine/driver/ud_game_score.h"
#include "game/engine/driver/zazevovu_manager.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/hud/ui_bottom.h"
#include "game/screens/hud/ui_top.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/gm_setting.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"
#include "platform/text/strings.h"
#include "platform/time/wall_clock.h"
#include "sdk/ads/ad_max_m.h"
#include "sdk/ads/ad_sdk.h"
#include "sdk/reminders/notification_manager.h"

namespace game {
namespace {

/// Time to start the screen recorder.
constexpr float kRecordLeadSeconds = 2.5F;
// Pause between the restart of the deal and the flag that lets it play itself.
constexpr float kRecordPlayDelay = 0.5F;

}  // namespace

// Whatever looks these members up by name depends on the exact spelling, NotifycationBtn and
// WantRecod included.
REFLECT(UIGmOption) {
    type.Base<UIDialog>();
    type.Field("uiController", &UIGmOption::uiController_);
    type.Field("GMGroup", &UIGmOption::GMGroup_);
    type.Field("RecodeGroup", &UIGmOption::RecodeGroup_);
    type.Field("Coin", &UIGmOption::Coin_);
    type.Field("Magic", &UIGmOption::Magic_);
    type.Field("AutoRun", &UIGmOption::AutoRun_);
    type.Field("NotifycationBtn", &UIGmOption::NotifycationBtn_);
    type.Method("OpenPlayRecord", &UIGmOption::OpenPlayRecord);
    type.Method("ClosePlayRecord", &UIGmOption::ClosePlayRecord);
    type.Method("SaveBtnHandler", &UIGmOption::SaveBtnHandler);
    type.Method("AutoFlop", &UIGmOption::AutoFlop);
    type.Method("ResetGame", &UIGmOption::ResetGame);
    type.Method("WantRecod", &UIGmOption::WantRecod);
    type.Method("ShowAdsDebug", &UIGmOption::ShowAdsDebug);
    type.Method("ShowResumeAds", &UIGmOption::ShowResumeAds);
    type.Method("UsedMagic", &UIGmOption::UsedMagic);
    type.Method("NoMove", &UIGmOption::NoMove);
    type.Method("Victory", &UIGmOption::Victory);
    type.Method("PopRate", &UIGmOption::PopRate);
}

void UIGmOption::OnStart() {
    // Set before the listener is added. In the other order the first value could reach
    // Notifycation, which saves and closes the panel.
    NotifycationBtn_->SetIsOn(GMSetting::Instance()->DebugNotifcation);
    NotifycationBtn_->onValueChanged.Add(*this, &UIGmOption::Notifycation);
}

void UIGmOption::BeforeShow() {
    Coin_->SetText(std::to_string(PlayerManager::Instance()->Star()));
    Magic_->SetText(std::to_string(PlayerManager::Instance()->MagicCount()));
    AutoRun_->SetIsOn(GMSetting::Instance()->AutoRun);
    // The panel opens on the settings even if it was left on the records.
    SwitchPannel(false);
}

void UIGmOption::SwitchPannel(bool isRecode) {
    GMGroup_->SetActive(!isRecode);
    RecodeGroup_->SetActive(isRecode);
}

void UIGmOption::Save() {
    // Stars and wands are parsed separately, so a bad entry in one field does not hold back the
    // other.
    if (const auto stars = ParseInt(Coin_->GetText())) PlayerManager::Instance()->GMSetStar(*stars, true);
    if (const auto wands = ParseInt(Magic_->GetText())) PlayerManager::Instance()->GMSetMagicCount(*wands, true);
    GMSetting::Instance()->Save({.AutoRun = AutoRun_->IsOn(), .DebugNotifcation = NotifycationBtn_->IsOn()});
}

void UIGmOption::SaveBtnHandler() {
    Save();
    Dismiss();
}

// Flipping the toggle takes effect at once. Save stores the rest of the panel along with it, typed
// counts included.
void UIGmOption::Notifycation(bool isOn) {
    Save();
    QK::NotificationManager::Instance()->ReInit(isOn);
    Dismiss();
}

void UIGmOption::AutoFlop() {
    Save();
    // Save has just copied the toggle into the settings, so this passes on the choice made on the
    // panel.
    ZazevovuManager::Instance()->AutoFlop(GMSetting::Instance()->AutoRun);
    Dismiss();
}

void UIGmOption::ResetGame() {
    EventManager::PostMessage(MsgType::Game_ReplaceGame);
    SaveBtnHandler();
}

// Works from the stored AutoRun, not from the toggle: there is no Save here, so edits on the panel
// are not kept.
void UIGmOption::WantRecod() {
    ZazevovuManager::Instance()->AutoFlop(GMSetting::Instance()->AutoRun);
    KDX::FPS::SetShowFps(false);
    Dismiss();
    StartRoutine(PlayForTheCamera());
}

Routine UIGmOption::PlayForTheCamera() {
    ZazevovuManager& driver = *ZazevovuManager::Instance();
    co_await WaitSeconds(kRecordLeadSeconds);
    // A deal under auto-complete or the win animation would pull the cards from their hands.
    co_await WaitUntil([&driver] { return !driver.IsAutoPlay(); });
    // The game may have ended during the waits. No control has been hidden yet, so leaving here
    // needs nothing put back.
    if (!driver.IsGaming()) co_return;

    uiController_->uiBottom->GetNode().SetActive(false);
    uiController_->uiGmBtn->SetActive(false);
    GetNode().SetActive(false);
    EventManager::PostMessageData(MsgType::Game_CanAutoComplete, false);
    driver.CurrentGame().ReplayGame();
    driver.AutoFlop(false);  // The deal has dropped the move that the auto-play was waiting for.
    UITop::Instance()->HideLevel();

    co_await WaitSeconds(kRecordPlayDelay);
    // Raised last, when the controls are gone and the new deal has had its half second, so that
    // the play does not start ahead of the picture.
    driver.IsRecodeAutoRun = true;
}

void UIGmOption::ShowAdsDebug() {
    QK::AdMaxM::ShowMediationDebugger();
}

void UIGmOption::ShowResumeAds() {
    QK::AdSdk::Instance()->ShowOpenAd();
}

// The argument picks the window, whatever number of wands the player holds: true gives the same
// one as NoMove, false the tip on using the wand.
void UIGmOption::UsedMagic(bool hasMagic) {
    if (hasMagic) {
        uiController_->ShowNoMoreMove();
    } else {
        uiController_->ShowUIMagicWandUseTip();
    }
    Dismiss();
}

void UIGmOption::NoMove() {
    uiController_->ShowNoMoreMove();
    Dismiss();
}

// Calls up the result window without a win. Score, steps and time come from the current game,
// while the date, the new bests and the stars are samples. Fields not named keep their defaults,
// so Record shows 0. Nothing is booked to the player.
void UIGmOption::Victory() {
    const GameScore& score = *ZazevovuManager::Instance()->GetGameScore();
    const UDGameScore sample{
        .Score = score.Score,
        .Step = score.Step,
        .TimeSeconds = score.Time,
        .Time = score.TimeString(),
        .Date = Clock().Now(),
        .IsNewBest = {false, true, true},
        .IsNewRecord = true,
        .OldStar = 1,
        .AddStar = 2,
    };
    EventManager::PostMessageData(MsgType::UI_ShowGameComplete, sample);
}

void UIGmOption::PopRate() {
    uiController_->ShowRate({});
}

}  // namespace game
