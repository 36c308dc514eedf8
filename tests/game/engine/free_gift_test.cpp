/*
 * Checks how long a gift offer lasts, also across a restart, and when the count of taken gifts
 * starts over. Time is moved by hand through the runtime's clock.
 */
#include <gmock/gmock.h>

#include "game/engine/driver/free_gift_manager.h"
#include "tests/support/test_runtime.h"

namespace test {
namespace {

using namespace game;

// Needed again after each restart, since the callback and Init belong to the new run.
FreeGiftManager& StartGifts() {
    FreeGiftManager& gifts = *FreeGiftManager::Instance();
    gifts.isVideoReadyCallback = [] { return true; };
    gifts.Init();
    return gifts;
}

TEST(FreeGift, AnOfferSurvivesARestartAndLapsesAfterAMinute) {
    TestRuntime runtime;
    EXPECT_FALSE(StartGifts().IsShowFreeGift());
    FreeGiftManager::Instance()->ShowFreeGift();
    FreeGiftManager::Instance()->OnPause(true);
    runtime.GetClock().Advance(TimeSpan::FromSeconds(57));
    runtime.Restart();

    FreeGiftManager& gifts = StartGifts();
    EXPECT_TRUE(gifts.IsShowFreeGift());
    std::vector<int> countdown;
    gifts.setRemainTimeCallback = [&](int seconds) { countdown.push_back(seconds); };
    gifts.StartFreeGiftTimer();
    runtime.Wait(5);
    // Of the minute 57 seconds had passed before the restart, so the countdown begins at 3. The
    // wait of 5 seconds runs past its end.
    EXPECT_THAT(countdown, testing::ElementsAre(3, 2, 1, 0));
    EXPECT_FALSE(gifts.IsShowFreeGift());
}

TEST(FreeGift, TakenGiftsAreCountedUntilTheNextDay) {
    TestRuntime runtime;
    FreeGiftManager& gifts = StartGifts();
    const auto countAfter = [&](double hours) {
        runtime.GetClock().Advance(TimeSpan::FromHours(hours));
        gifts.OnPause(false);
        gifts.OnPause(true);
        return QKPrefs::GetInt("Prefs_FreeGift_MaxReceive");
    };
    gifts.ShowFreeGift();
    gifts.StartGiftVideo();
    // The calls add up to 11 and then 13 hours, so the runtime's clock has to start at an hour
    // that puts midnight between the two.
    EXPECT_EQ(countAfter(11), 1);
    EXPECT_EQ(countAfter(2), 0);
}

}  // namespace
}  // namespace test
