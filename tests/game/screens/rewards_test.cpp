/*
 * Checks how wands, stars, gifts and ratings are offered, paid out and stored, mostly with a
 * rewarded video in between. A typical test sets the stock, waits for a video to be loaded, opens
 * a window through Hub(), watches the video and then compares the player's stock with what the
 * screen shows. The two may differ for a while, since a reward is booked before its animation
 * ends. Expected wand counts build on the three wands a player starts with.
 */
#include <limits>
#include <set>

#include "game/engine/driver/free_gift_manager.h"
#include "game/screens/rewards/ui_free_gift_anim.h"
#include "platform/standins/android/desktop_bridge.h"
#include "platform/standins/mediation/house_mediation.h"
#include "sdk/rating/rate_controller.h"
#include "tests/game/screens/screen_test.h"

namespace test {
namespace {

using namespace game;
using Rewards = ScreenTest;

constexpr RewardData kTwoWands{.type = RewardType::MagicWand, .count = 2};

// The minus marks a card that lies face down. The ace of hearts is under two others, so a wand has
// a card to bring to the foundation.
const Position kBuriedAce{.columns = {"-Ah -5c 9s", "Kd"}};

/// Frames after a video's ad has gone by which the app has taken its reward.
constexpr int kPaidFrames = 3;

TEST_F(Rewards, TheWandTipSpendsOneWandHoweverOftenItIsTapped) {
    Load(kBuriedAce);
    const auto& uses = Listen(MsgType::Game_MagicUse);
    Click("WandButton");
    EXPECT_EQ(TextOf("UIMagicWandUseTip/Title"), "Magic wand");
    EXPECT_FALSE(IsShown("VideoButton"));

    // The second tap follows at once, while the window is closing, and must not spend another
    // wand: three become two, not one.
    Tap("UseButton");
    Click("UseButton");
    Settle();
    EXPECT_EQ(uses.size(), 1);
    EXPECT_TRUE(IsFoundation(StackOf("Ah")));
    EXPECT_EQ(Player().MagicCount(), 2);
}

TEST_F(Rewards, WithoutWandsAVideoPaysForOneMove) {
    Player().GMSetMagicCount(0, true);
    WaitForVideo();
    Load(kBuriedAce);
    Hub().ShowNoMoreMove();
    Wait(kWindowSeconds);
    EXPECT_FALSE(IsShown("UseButton"));
    EXPECT_EQ(TextOf("UINoMoreMove/Count"), "+1");

    Tap("VideoButton");
    WatchVideo();
    Wait(kWindowSeconds);
    Settle();
    EXPECT_TRUE(IsFoundation(StackOf("Ah")));
    // The wand from the video is spent on the move it was offered for: 0 + 1 - 1 = 0. The button
    // then shows a plus sign in place of a zero.
    EXPECT_EQ(Player().MagicCount(), 0);
    EXPECT_EQ(TextOf("WandButton/Count"), "+");
}

TEST_F(Rewards, AVideosWandThatFindsNoCardIsKept) {
    Player().GMSetMagicCount(0, true);
    WaitForVideo();
    Load({.columns = {"Ah", "Kd"}, .draw3 = true});  // Every card of the columns is turned.
    Hub().ShowNoMoreMove();
    Wait(kWindowSeconds);
    Tap("VideoButton");
    WatchVideo();
    Wait(kWindowSeconds);
    Settle();

    EXPECT_FALSE(IsShown("UINoMoreMove"));
    EXPECT_EQ(TextOf("UITip/Message"), Localize("menu.cannotUseMagicWand"));
    EXPECT_EQ(Player().MagicCount(), 1);
    EXPECT_EQ(TextOf("WandButton/Count"), "1");
    // The ace is still in the first column, so no move was made in exchange for the wand.
    EXPECT_EQ(StackOf("Ah"), 0);

    // Stored at once, and so still there after a crash.
    Restart(Ending::Crash);
    EXPECT_EQ(Player().MagicCount(), 1);
}

TEST_F(Rewards, AVideosWandIsKeptWhenTheGameEndsBeforeTheWindowAsksForItsMove) {
    for (const Ending ending : {Ending::Quit, Ending::Crash}) {
        SCOPED_TRACE(ending == Ending::Quit ? "closed" : "crashed");
        // The first round leaves one wand behind, so the stock is emptied again for the second.
        Player().GMSetMagicCount(0, true);
        WaitForVideo();
        Load(kBuriedAce);
        Hub().ShowNoMoreMove();
        Wait(kWindowSeconds);
        const auto& uses = Listen(MsgType::Game_MagicUse);
        Tap("VideoButton");
        // The ad may be closed once it reports the reward as earned; leaving earlier would test
        // something else.
        ASSERT_TRUE(WaitUntil([this] { return IsShown("RewardedVideo/Earned"); }));
        PressBack();
        ASSERT_TRUE(WaitUntil([] { return !IsAdUp(); }));
        Wait(kPaidFrames / 60.0);  // The app has resumed, and the window is closing.
        // Guards the moment under test. Had the move been requested already, a wand left after the
        // restart would prove nothing.
        ASSERT_TRUE(uses.empty()) << "the window asks for the move once it has closed";

        Restart(ending);
        EXPECT_EQ(Player().MagicCount(), 1);
    }
}

TEST_F(Rewards, WithoutAVideoTheOfferStaysAndAToastSaysSo) {
    WaitForVideo();
    // The loaded video is taken away before the window opens, so the click on its button finds
    // none.
    PerRun<standins::HouseMediation>().Drop(standins::AdFormat::Rewarded);
    Hub().ShowUIMoreCoins(UIMoreCoins::Style::GetCoins);
    Wait(kWindowSeconds);
    Click("VideoButton");

    EXPECT_EQ(TextOf("UITip/Message"), Localize("menu.noAds"));
    EXPECT_EQ(TextOf("UINoMoreCoins/Title"), "More stars");
    EXPECT_EQ(Player().Star(), 0);
}

TEST_F(Rewards, AStuckGameCanBeReplayedOrReplaced) {
    for (const auto& [button, message] :
         {std::pair("ReplayButton", MsgType::Game_ReplaceGame), std::pair("NewGameButton", MsgType::Game_NewGame)}) {
        const auto& posts = Listen(message);
        Hub().ShowNoMoreMove();
        Wait(kWindowSeconds);
        Click(button);
        EXPECT_EQ(posts.size(), 1);
        EXPECT_FALSE(IsShown("UINoMoreMove"));
        Settle();
    }
}

TEST_F(Rewards, AVideoBringsAHundredStars) {
    Player().GMSetStar(40, true);
    WaitForVideo();
    Hub().ShowUIMoreCoins(UIMoreCoins::Style::NotEnoughCoin);
    Wait(kWindowSeconds);
    Tap("VideoButton");
    WatchVideo();

    // The stars are booked as soon as the video has gone by, 40 + 100 = 140, while the toolbar
    // keeps the old 40 until the flying stars have landed.
    EXPECT_EQ(Player().Star(), 140);
    EXPECT_EQ(TextOf("Toolbar/Stars/Count"), "40");
    ASSERT_TRUE(WaitUntil([this] { return !IsShown("EFCoinSCollect"); }));
    EXPECT_EQ(TextOf("Toolbar/Stars/Count"), "140");
    EXPECT_FALSE(IsShown("UINoMoreCoins"));
}

TEST_F(Rewards, StarsAreCountedUpDespiteTheBackKeyAndThenTheGameStarts) {
    const auto& requests = Listen(MsgType::Game_NewGame);
    // The stock already holds the final 140; the window is told the old value, 40, and merely
    // counts up the difference.
    Player().GMSetStar(140, false);
    Hub().ShowEFStarCollect(40, GameStart::Now(GameMode::Winnable));
    PressBack();

    std::set<std::string> counts;
    // The text is sampled again and again and the set drops repeats, which leaves the distinct
    // values shown.
    ASSERT_TRUE(WaitUntil([&] {
        if (IsShown("EFCoinSCollect")) counts.insert(TextOf("EFCoinSCollect/Count"));
        return !requests.empty();
    }));
    // The starting value and 25 steps of (140 - 40) / 25 = 4 make 26 values: 40, 44, 48 and so on
    // up to 140.
    EXPECT_EQ(counts.size(), 26);
    EXPECT_THAT(counts, testing::IsSupersetOf({"40", "44", "140"}));
    EXPECT_FALSE(IsShown("EFCoinSCollect"));
}

TEST_F(Rewards, StarsAreCountedUpToTheTopOfTheRangeInTwentyFiveSteps) {
    // The largest int makes a step 2,147,483,647 / 25, rounded to 85,899,346. The range times the
    // number of a step no longer fits an int from the second step on, so this catches an overflow.
    Player().GMSetStar(std::numeric_limits<int>::max(), false);
    Hub().ShowEFStarCollect(0, std::nullopt);
    std::set<std::string> counts;
    ASSERT_TRUE(WaitUntil([&] {
        if (IsShown("EFCoinSCollect")) counts.insert(TextOf("EFCoinSCollect/Count"));
        // Some value must have been seen first, or the wait could end before the window has
        // appeared.
        return !counts.empty() && !IsShown("EFCoinSCollect");
    }));
    EXPECT_EQ(counts.size(), 26);
    EXPECT_THAT(counts, testing::IsSupersetOf({"0", "85,899,346", "2,147,483,647"}));
}

TEST_F(Rewards, TheStarWindowsCounterRunsFromTheRightInArabicWhereTheStarsLand) {
    const auto centreOf = [this](const std::string& path) { return Find(path).WorldBounds().Center(); };
    for (const char* language : {"English", "Arabic"}) {
        const bool rightToLeft = std::string_view(language) == "Arabic";
        I18NManager::Instance()->SetLanguage(language);
        Player().GMSetStar(140, false);
        Hub().ShowEFStarCollect(40, std::nullopt);
        Wait(kWindowSeconds);
        const platform::Vec2 star = centreOf("Stage/Counter/Star");
        EXPECT_EQ(star.x > centreOf("Stage/Counter/Count").x, rightToLeft) << language;
        EXPECT_EQ(star.x > centreOf("EFCoinSCollect/Stage").x, rightToLeft) << language;

        // The count goes up as the first star lands, on the counter's star, where the counter then bursts.
        ASSERT_TRUE(WaitUntil([this] { return TextOf("Stage/Counter/Count") != "40"; })) << language;
        // Measured in the moment the count changes, when the first flyer has to be within a
        // quarter of the star's width from the counter's star.
        const platform::Vec2 flyer = centreOf("Stage/Flyer0");
        const float starSize = Find("Stage/Counter/Star").WorldBounds().width;
        EXPECT_LT(glm::distance(flyer, star), starSize / 4) << language;
        EXPECT_LT(glm::distance(centreOf("Stage/CounterBurst"), star), starSize / 4) << language;
        ASSERT_TRUE(WaitUntil([this] { return !IsShown("EFCoinSCollect"); })) << language;
    }
}

TEST_F(Rewards, AGiftsVideoFollowsOkAndNoLaterClose) {
    WaitForVideo();
    Hub().ShowOpenGift(kTwoWands);
    Wait(kWindowSeconds);
    Click("OkButton");
    WatchVideo();
    Wait(kWindowSeconds);
    EXPECT_EQ(TextOf("UICollectGift/Count"), "+ 2");
    Click("UICollectGift/OkButton");
    // Three wands from the start and two from the gift.
    EXPECT_EQ(TextOf("WandButton/Count"), "5");

    WaitForVideo();
    Hub().ShowOpenGift(kTwoWands);
    Wait(kWindowSeconds);
    Click("UIOpenGift/CloseButton");
    // The button can be reached, so neither the window nor a video lies over the table. The OK of
    // the first gift must not carry over to this one.
    EXPECT_TRUE(CanTap(Find("PlayButton")));
}

TEST_F(Rewards, TheOnlyVideoIsKeptForTheFreeGift) {
    WaitForVideo();
    // The one loaded video now belongs to the free gift, so the wand window has to report that
    // none is ready, and a click there must leave it open.
    FreeGiftManager::Instance()->ShowFreeGift();
    EventManager::PostMessage(MsgType::UI_ShowMagicGet);
    Wait(kWindowSeconds);
    EXPECT_TRUE(IsShown("NotReady"));
    Click("Unavailable");
    EXPECT_TRUE(IsShown("UIRewardsVideo"));

    // Hiding the gift releases the video. The message then reaches a window that is still open,
    // which must now offer it.
    FreeGiftManager::Instance()->HideFreeGift();
    EventManager::PostMessage(MsgType::UI_ShowMagicGet);
    Wait(kWindowSeconds);
    Click("OkButton");
    WatchVideo();
    EXPECT_EQ(Player().MagicCount(), 4);
}

TEST_F(Rewards, TheFreeGiftJumpsToItsPlaceAndAnnouncesItsButton) {
    const auto& announcements = Listen(MsgType::UI_ShowOpenGiftButton);
    UIFreeGiftAnim& gift = UIFreeGiftAnim::Create(*Hub().canvasGo);
    gift.SetStartPosition({0, 200});
    gift.SetEndPosition({-500, 200});
    gift.PlayAnim();

    float highest = 0;
    ASSERT_TRUE(WaitUntil([&] {
        // Follows the peak of the jump frame by frame. The gift starts at a height of 200 and
        // rises by about 275; sampling may miss the exact top, hence the wide tolerance.
        highest = std::max(highest, gift.GetNode().LocalPosition().y);
        return !announcements.empty();
    }));
    EXPECT_NEAR(highest, 475, 26);
    EXPECT_EQ(gift.GetNode().AnchoredPosition(), Vec2(-500, 200));
    EXPECT_FALSE(gift.GetNode().IsActive());
}

using Rating = ScreenTest;

TEST_F(Rating, TheLastChoiceCountsHoweverTheWindowIsClosed) {
    struct Case {
        std::vector<std::string> taps;
        bool thanks;
        bool store;
    };
    // Not reset between the cases, so the case that opens the store has to stay last.
    bool storeOpened = false;
    PerRun<standins::DesktopBridge>().browserRequested.Add(Hub(), [&](const std::string&) { storeOpened = true; });

    for (const auto& [taps, thanks, store] :
         {Case{{}, false, false}, Case{{"Star4", "Star3", "RateButton"}, true, false}, Case{{"Star4"}, false, true}}) {
        Hub().ShowRate({});
        Wait(2);
        // Showing the window already counts as having rated, before any star is tapped.
        EXPECT_TRUE(QK::RateController::Instance()->Rated());
        EXPECT_FALSE(IsShown("Filled") || IsShown("RateButton"));

        for (const std::string& button : taps) Click("UIRate/" + button);
        // In the second case the later star replaces the earlier one. In the third nothing
        // confirms the star, and the back key below has to submit it.
        Back();
        EXPECT_EQ(IsShown("UITip"), thanks);
        EXPECT_EQ(storeOpened, store);
        // The window must be gone from the tree, not just hidden.
        EXPECT_EQ(Hub().canvasGo->Find("UIRate"), nullptr);
    }
}

}  // namespace
}  // namespace test
