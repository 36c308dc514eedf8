/*
 * Runs a timed offer and reports to the interface through callbacks. ShowFreeGift opens it and
 * notes the time, StartFreeGiftTimer sets the countdown going, and it closes when the time is up
 * or StartGiftVideo takes the gift. Init restores the state from the preferences and a pause
 * stores it. The time left is worked out from the clock, so time spent away counts against the
 * offer.
 */
#include "game/engine/driver/free_gift_manager.h"

#include <algorithm>

#include "game/services/settings/data_game_opts.h"
#include "game/services/tools/held_counts.h"
#include "game/services/tools/pn_tools.h"
#include "platform/reflection/reflect.h"
#include "platform/time/frame_clock.h"

namespace game {
namespace {

constexpr std::string_view kShowKey = "Prefs_FreeGift_Show";
// The strings identify values already stored, so respelling one, this one included, would lose its
// value.
constexpr std::string_view kPriorityKey = "Prefs_FreeGfit_Priority";
constexpr std::string_view kShowTimeKey = "Prefs_FreeGift_ShowTime";
constexpr std::string_view kCountInRoundKey = "Prefs_FreeGift_ShowInRound";
constexpr std::string_view kReceivedKey = "Prefs_FreeGift_MaxReceive";

constexpr int kOpenPriority = 10;

}  // namespace

REFLECT(FreeGiftManager) {
    type.Name("Pento.FreeGiftManager");
    type.Base<Component>();
}

int FreeGiftManager::GetGiftReceiveDayMax() {
    const int limit = DataGameOpts::Instance()->giftMaxReceiveDay;
    kLog.Debug("GetGiftReceiveDayMax : {0}", limit);
    return limit;
}

void FreeGiftManager::Init() {
    isShowFreeGift_ = QKPrefs::GetBool(kShowKey);
    showPriority_ = QKPrefs::GetInt(kPriorityKey);
    showTime_ = QKPrefs::GetInt(kShowTimeKey);
    giftCountInRound_ = HeldCount(QKPrefs::GetInt(kCountInRoundKey));
    giftReceiveInDay_ = HeldCount(QKPrefs::GetInt(kReceivedKey));
    // Comes after the loading, because it judges the offer by the values just read.
    CheckFreeGiftTime();
}

void FreeGiftManager::Save() const {
    QKPrefs::SetBool(kShowKey, isShowFreeGift_);
    QKPrefs::SetInt(kPriorityKey, showPriority_);
    QKPrefs::SetInt(kShowTimeKey, showTime_);
    QKPrefs::SetInt(kCountInRoundKey, giftCountInRound_);
    QKPrefs::SetInt(kReceivedKey, giftReceiveInDay_);
    QKPrefs::Save();
}

void FreeGiftManager::OnPause(bool pause) {
    if (pause) {
        startTimer_ = false;
        Save();
    } else {
        // Does not set the countdown going again. If the offer still stands the button callback is
        // told, and StartFreeGiftTimer must be called anew.
        CheckFreeGiftTime();
    }
}

void FreeGiftManager::OnUpdate() {
    if (startTimer_ && timer_.Tick(Time().ExactDelta())) ReduceRemainTime(1);
}

void FreeGiftManager::CheckFreeGiftTime() {
    if (IsValid()) {
        OnShowGiftBtnCallback(true);
    } else {
        HideFreeGift();
    }

    // Counts from the opening of the latest offer, with 0 for none so far. HideFreeGift leaves
    // showTime_ alone, so the test also holds for an offer closed just above.
    if (showTime_ != 0 && PNTools::DaysSince(showTime_) >= 1) {
        giftReceiveInDay_ = 0;
        kLog.Debug("Reset giftReceiveInDay ok : {0}", giftReceiveInDay_);
    }
}

bool FreeGiftManager::IsValid() {
    if (!isShowFreeGift_) return false;

    // Widened to 64 bits so that the subtraction cannot overflow an int. An offer opened 45
    // seconds ago has 15 left, and at 60 it has lapsed.
    const std::int64_t past = std::int64_t{PNTools::UnixTimestamp()} - showTime_;
    kLog.Debug("past : {0}", past);
    // A missing video fails the offer even in time, and CheckFreeGiftTime then closes it.
    if (past >= GetDefaultRemainTime() || !IsVideoReady()) return false;

    remainTime_ = static_cast<int>(GetDefaultRemainTime() - past);
    kLog.Debug("update remainTime : {0}", remainTime_);
    return true;
}

// Changes the state only. Telling the button, starting the countdown and storing are left to the
// caller.
void FreeGiftManager::ShowFreeGift() {
    showPriority_ = kOpenPriority;
    isShowFreeGift_ = true;
    remainTime_ = GetDefaultRemainTime();
    showTime_ = PNTools::UnixTimestamp();
    CountOne(giftCountInRound_);
}

void FreeGiftManager::StartFreeGiftTimer() {
    startTimer_ = true;
    ShowRemainTime();
}

void FreeGiftManager::ReduceRemainTime(int value) {
    // The floor makes the test for 0 below reliable: 3 seconds less 5 gives 0, which is shown
    // before the offer closes.
    remainTime_ = std::max(remainTime_ - value, 0);
    ShowRemainTime();
    if (remainTime_ == 0) HideFreeGift();
}

void FreeGiftManager::HideFreeGift() {
    remainTime_ = 0;
    startTimer_ = false;
    isShowFreeGift_ = false;
    OnShowGiftBtnCallback(false);
}

// The day's limit is not checked here; that is up to the caller.
void FreeGiftManager::StartGiftVideo() {
    CountOne(giftReceiveInDay_);
    HideFreeGift();
    kLog.Debug("StartGiftVideo : {0}", giftReceiveInDay_);
}

void FreeGiftManager::ResetGiftCountInRound() {
    giftCountInRound_ = 0;
    kLog.Debug("ResetGiftCountInRound : {0}", giftCountInRound_);
}

void FreeGiftManager::OnShowGiftBtnCallback(bool show) const {
    if (showGiftBtnCallback) showGiftBtnCallback(show);
}

void FreeGiftManager::ShowRemainTime() const {
    if (setRemainTimeCallback) setRemainTimeCallback(remainTime_);
}

}  // namespace game
