/*
 * Keeps the player's counters in memory and writes each change through to `QKPrefs`, with
 * `HeldCount` keeping the counts in range. `Init` has to run first, as it fills the fields that
 * the other methods change and store. Wands are split into three numbers: those shown, those held
 * for a move under way and those earned but not yet asked for. The store holds their sum, so after
 * a crash the next `Init` gives all of them back as shown wands.
 */
#include "game/services/player/player_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/services/messages/event_manager.h"
#include "game/services/settings/prefs_key.h"
#include "game/services/tools/held_counts.h"
#include "game/services/tools/pn_tools.h"
#include "platform/time/wall_clock.h"
#include "sdk/base/qk_prefs.h"

namespace game {
namespace {

constexpr int kStartingWands = 3;

/// Stars were once 25 times as rare. This flag stays true until a store's count has been scaled up.
constexpr std::string_view kScaleStarKey = "ScaleStarCount";
// 64 bits wide, so that the product in `ScaleStar` cannot overflow: 100,000,000 stars times 25 is
// more than an `int` holds.
constexpr std::int64_t kStarScale = 25;

/// Those who played before backgrounds were sold keep this many.
constexpr int kFormerlyFreeThemes = 18;

}  // namespace

REFLECT(PlayerManager) {
    type.Name("Pento.PlayerManager");
    type.Base<Component>();
}

// The order matters at the end: `LoadUserTheme` looks at `playTime_` and `ScaleStar` at `star_`,
// so both must have been read by then.
void PlayerManager::Init() {
    playTime_ = HeldCount(QKPrefs::GetInt(PrefsKey::Player_PlayTime, 0));
    firstWin_ = QKPrefs::GetBool(PrefsKey::Player_FirstWin, false);
    firstStart_ = QKPrefs::GetBool(PrefsKey::Player_FirstStart, false);
    magicCount_ = HeldCount(QKPrefs::GetInt(PrefsKey::Player_Magic_Count, kStartingWands));
    // Keeps the progress at 0 to 4. A stored 7 reads as 4, so the next win earns the wand.
    winProgress_ = std::clamp(QKPrefs::GetInt(PrefsKey::Player_WinProgress, 0), 0, WinProgressMax - 1);
    lastLoginTime_ = QKPrefs::GetInt(PrefsKey::Player_LoginTime, 0);
    star_ = HeldCount(QKPrefs::GetInt(PrefsKey::Player_Star, 0));

    statistics_.Load();
    scoreRecordList_.Load();
    dailyData_.Load();
    LoadUserTheme();
    ScaleStar();
}

void PlayerManager::SavePlayTime() {
    CountOne(playTime_);
    QKPrefs::SaveInt(PrefsKey::Player_PlayTime, playTime_);
}

void PlayerManager::SetStar(int delta, bool notify) {
    GMSetStar(HeldCount(std::int64_t{star_} + delta), notify);
}

void PlayerManager::GMSetStar(int value, bool notify) {
    star_ = HeldCount(value);
    QKPrefs::SaveInt(PrefsKey::Player_Star, star_);
    if (notify) EventManager::PostMessage(MsgType::UI_PlayerStarChanged);
}

void PlayerManager::SetMagicCount(int delta, bool notify) {
    GMSetMagicCount(HeldCount(std::int64_t{magicCount_} + delta), notify);
}

void PlayerManager::GMSetMagicCount(int value, bool notify) {
    magicCount_ = HeldCount(value);
    StoreMagicCount();
    if (notify) EventManager::PostMessage(MsgType::UI_MagicRefresh);
}

// With 2 wands shown, the store now holds 3 while `MagicCount()` still says 2.
void PlayerManager::EarnMagic() {
    magicEarned_ = HeldCount(std::int64_t{magicEarned_} + 1);
    StoreMagicCount();
}

void PlayerManager::KeepEarnedMagic() {
    // Taken off before the wand is added to the count, so the stored sum stays the same: 2 shown
    // and 1 earned become 3 shown and 0 earned.
    if (magicEarned_ > 0) --magicEarned_;
    SetMagicCount(1, true);
}

void PlayerManager::HoldMagic(bool earned) {
    if (earned) {
        // Stored already when the video paid for it; one asked for without that is stored now.
        if (magicEarned_ > 0) --magicEarned_;
        ++magicHeld_;
        StoreMagicCount();
        return;
    }
    // With 3 wands, the count drops to 2 and 1 is held, so the store's 3 is still right and
    // nothing is written. At 0 wands the difference is 0, and no wand is held that never existed.
    const int before = magicCount_;
    magicCount_ = HeldCount(std::int64_t{magicCount_} - 1);
    magicHeld_ += before - magicCount_;
    EventManager::PostMessage(MsgType::UI_MagicRefresh);
}

// Lets go of all held wands at once. Those earned but not yet asked for stay in the stored sum.
void PlayerManager::PayHeldMagic() {
    magicHeld_ = 0;
    StoreMagicCount();
}

void PlayerManager::StoreMagicCount() const {
    QKPrefs::SaveInt(PrefsKey::Player_Magic_Count, HeldCount(std::int64_t{magicCount_} + magicHeld_ + magicEarned_));
}

bool PlayerManager::AddWinProgress() {
    // From 4 the next win gives 5 % 5 = 0, which is the result that reports a wand.
    winProgress_ = (winProgress_ + 1) % WinProgressMax;
    QKPrefs::SaveInt(PrefsKey::Player_WinProgress, winProgress_);
    EventManager::PostMessageData(MsgType::UI_UpdateMagicWandGetProgress, winProgress_);
    return winProgress_ == 0;
}

void PlayerManager::LoadUserTheme() {
    const auto stored = QKPrefs::LoadFromJson<UserTheme>(PrefsKey::Player_Theme);
    userTheme_ = stored.value_or(UserTheme());
    if (stored) return;

    // Without a readable record, a player who has started a game gets `Theme01` to `Theme18`. The
    // save below means that the next load finds a record and skips this.
    if (playTime_ > 0) {
        for (int i = 1; i <= kFormerlyFreeThemes; ++i) userTheme_.AddTheme(fmt::format("Theme{:02}", i), false);
    }
    SaveUserTheme();
}

void PlayerManager::SaveUserTheme() const {
    QKPrefs::SaveString(PrefsKey::Player_Theme, ToJson(userTheme_).dump());
}

void PlayerManager::ScaleStar() {
    // Only a missing flag counts as true: a damaged one must not multiply the stars again.
    if (QKPrefs::HasKey(kScaleStarKey) && !QKPrefs::GetBool(kScaleStarKey)) return;

    // The flag first, so that one flush stores both and a crash cannot scale twice.
    QKPrefs::SetBool(kScaleStarKey, false);
    // 40 stars become 1,000. With none there is nothing to scale.
    if (star_ > 0) GMSetStar(HeldCount(star_ * kStarScale), true);
}

void PlayerManager::SetLastLoginTime() {
    lastLoginTime_ = PNTools::UnixTimestamp();
    QKPrefs::SaveInt(PrefsKey::Player_LoginTime, lastLoginTime_);
}

// A store without a login time reads as 0, the start of 1970, and so counts as a new day.
bool PlayerManager::IsNewDay() const {
    return PNTools::DaysSince(lastLoginTime_) > 0;
}

bool PlayerManager::CheckShowDailyTip() {
    const DateTime today = Clock().Today();
    // `Solved` comes last because asking it can create and store the month's record. Showing the
    // tip does not move the login time; that takes `SetLastLoginTime`.
    return IsNewDay() && playTime_ > 0 && !dailyData_.Solved(today.Year(), today.Month(), today.Day());
}

}  // namespace game
