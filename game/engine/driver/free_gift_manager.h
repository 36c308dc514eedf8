#pragma once

#include <functional>

#include "framework/core/scene_singleton.h"
#include "game/prelude.h"
#include "game/services/tools/second_timer.h"

namespace game {

using FreeGiftShowGiftBtnCallback = std::function<void(bool show)>;
using FreeGiftUpdateTimeCallback = std::function<void(int secondsLeft)>;
using FreeGiftIsVideoReadyCallback = std::function<bool()>;

/// The offer of a gift for a video: open for a minute, and counted by the game and by the day.
class FreeGiftManager : public Singleton<FreeGiftManager> {
public:
    static void Describe(TypeBuilder<FreeGiftManager>& type);

    static constexpr int GetDefaultRemainTime() { return 60; }
    /// The game makes no offers of its own accord.
    static constexpr bool ShouldShowFreeGift() { return false; }
    static int GetGiftReceiveDayMax();

    void Init();
    /// Stores and flushes.
    void Save() const;
    void OnPause(bool pause);

    /// Closes an offer that has lapsed, and starts a new day's count.
    void CheckFreeGiftTime();
    /// Whether the offer is open, in time and backed by a video. If so it brings the time left up to date.
    bool IsValid();
    bool IsShowFreeGift() const { return isShowFreeGift_ && remainTime_ > 0; }
    bool IsVideoReady() const { return isVideoReadyCallback && isVideoReadyCallback(); }

    void ShowFreeGift();
    void StartFreeGiftTimer();
    void ReduceRemainTime(int value);
    void HideFreeGift();
    /// Counts the gift as taken, and closes the offer.
    void StartGiftVideo();
    void ResetGiftCountInRound();

    void OnShowGiftBtnCallback(bool show) const;

    // Any of them may be unset.
    FreeGiftShowGiftBtnCallback showGiftBtnCallback;
    FreeGiftIsVideoReadyCallback isVideoReadyCallback;
    FreeGiftUpdateTimeCallback setRemainTimeCallback;

protected:
    void OnUpdate() override;

private:
    void ShowRemainTime() const;

    bool isShowFreeGift_ = false;
    int showPriority_ = 0;
    bool startTimer_ = false;
    int remainTime_ = 0;
    /// When the offer was opened, in Unix seconds; 0 for never.
    int showTime_ = 0;
    SecondTimer timer_;
    int giftCountInRound_ = 0;
    int giftReceiveInDay_ = 0;
};

}  // namespace game
