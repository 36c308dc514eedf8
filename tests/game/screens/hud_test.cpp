/*
 * Checks what the player sees around the table during a game: the header, the counters, the
 * toolbar, the auto-complete button and the developer buttons. Most tests change the game, the
 * player or the settings directly or through a message and then compare the texts and positions on
 * screen with that state. Where the header must keep up frame by frame, the test steps single
 * frames and compares after each. The last test collects what the stage draws and limits the
 * number of batches.
 */
#include "game/services/settings/gm_setting.h"
#include "platform/rendering/quad_batcher.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/stage.h"
#include "tests/game/screens/screen_test.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using Hud = ScreenTest;

TEST_F(Hud, TheHeaderAndTheUndoButtonFollowAMove) {
    Load({.columns = {"-2c Ah", "-3d 9s"}});
    // Nothing has been moved yet, so there is nothing to undo.
    EXPECT_FALSE(Get<Button>("UndoButton").IsInteractable());
    TapCard("Ah");
    // A little over two seconds, so that the clock reads 2 and is not just about to change.
    Wait(2.2);
    EXPECT_EQ(TextOf("Header/Score/Value"), Format("Score {0}", Score().Score));
    EXPECT_EQ(TextOf("Header/Time/Value"), "Time 00:02");
    EXPECT_EQ(TextOf("Header/Moves/Value"), "Moves 1");

    Click("UndoButton");
    // The undo returns the ace to the first stack, where the layout had put it.
    EXPECT_EQ(StackOf("Ah"), 0);
    EXPECT_TRUE(IsShown("UndoButton/IdleIcon"));
}

TEST_F(Hud, TheHeaderFollowsEachChangeInTheFrameOfIt) {
    // Builds the wanted texts from the score itself and the current language, and returns a result
    // that names the differing text, so a failure in the loop below can be understood.
    const auto showsTheScore = [this]() -> testing::AssertionResult {
        const GameScore& score = Score();
        const std::string texts[] = {TextOf("Header/Score/Value"), TextOf("Header/Time/Value"),
                                     TextOf("Header/Moves/Value")};
        const std::string wanted[] = {Format("{0} {1}", Localize("menu.score"), score.Score),
                                      Format("{0} {1}", Localize("menu.time"), score.TimeString()),
                                      Format("{0} {1}", Localize("menu.moves"), score.Step)};
        for (int i = 0; i < 3; ++i) {
            if (texts[i] != wanted[i]) return testing::AssertionFailure() << texts[i] << " instead of " << wanted[i];
        }
        return testing::AssertionSuccess();
    };
    // Every frame of a while in which the clock ticks over twice.
    const int startTime = Score().Time;
    // The clock ends the loop after two ticks. The limit of 180 frames makes the test fail instead
    // of running forever if the clock stands still.
    for (int frame = 0; Score().Time < startTime + 2; ++frame) {
        ASSERT_LT(frame, 3 * 60);
        Step();
        ASSERT_TRUE(showsTheScore()) << "after " << Score().Time << " s";
    }

    // Language, score and move count change together, and a single frame must bring all three
    // texts up to date.
    I18NManager::Instance()->SetLanguage("German");
    GameScore& score = Score();
    score.Set(score.Score + 25, score.Time, score.Step + 1, false);
    Step();
    EXPECT_TRUE(showsTheScore());
    EXPECT_EQ(TextOf("Header/Time/Value"), "Zeit " + Score().TimeString());

    // 3659 s is one hour and 59 s. The hours appear here, whereas shorter times are written with
    // minutes and seconds alone.
    score.Set(score.Score, 3600 + 59, score.Step, false);
    Step();
    EXPECT_EQ(TextOf("Header/Time/Value"), "Zeit 01:00:59");
    I18NManager::Instance()->SetLanguage("English");
    Step();
    EXPECT_TRUE(showsTheScore());
}

TEST_F(Hud, CountersFollowThePlayer) {
    EXPECT_EQ(TextOf("WandButton/Count"), "3");
    // Takes away the three wands there were; at zero the button shows a plus sign in place of a
    // number.
    Player().SetMagicCount(-3, true);
    Player().SetStar(250, true);
    // A progress of 3 fills 0.6 of the ring, so five make it full.
    EventManager::PostMessageData(MsgType::UI_UpdateMagicWandGetProgress, 3);

    EXPECT_EQ(TextOf("WandButton/Count"), "+");
    EXPECT_EQ(TextOf("Toolbar/Stars/Count"), "250");
    EXPECT_FLOAT_EQ(Get<Image>("WandButton/Progress").FillAmount(), 0.6F);
}

TEST_F(Hud, ATapOnTheFeltMovesTheToolbarOnlyIfThatIsWanted) {
    // Each call taps the felt again and so may move the toolbar; the order of the expectations
    // below is part of the test. The toolbar counts as in view while the top of the play button is
    // above the lower edge of the screen.
    const auto isInViewAfterTap = [this] {
        Tap(Vec2(270, 300));
        Wait(kWindowSeconds);
        return Find("PlayButton").WorldBounds().Max().y > 0;
    };
    EXPECT_TRUE(isInViewAfterTap());
    EXPECT_FALSE(IsShown("Toolbar/Arrow"));

    Settings().SetToggleToolbar(true);
    EXPECT_FALSE(isInViewAfterTap());
    // The wand leaves past the right edge, while the arrow stays within reach to bring the toolbar
    // back.
    EXPECT_GT(Find("WandButton").WorldBounds().Min().x, Device().screen.Size().x);
    EXPECT_TRUE(CanTap(Find("Toolbar/Arrow")));
    EXPECT_TRUE(isInViewAfterTap());

    // The setting is turned off while the toolbar is hidden, which must not leave it hidden for
    // good.
    ASSERT_FALSE(isInViewAfterTap());
    Settings().SetToggleToolbar(false);
    EXPECT_TRUE(isInViewAfterTap());
}

TEST_F(Hud, TheAutoCompleteButtonComesWhenItCanWin) {
    Load(NearlyWon());
    EXPECT_FALSE(IsShown("AutoButton"));
    // With automatic completion off, the game waits for the button instead of finishing by itself
    // once the drag has made it winnable.
    Settings().SetAutoComplete(false);
    DragCard("Kd", 1);
    Settle();
    Wait(kWindowSeconds);

    Tap("AutoButton");
    EXPECT_FALSE(IsShown("AutoButton"));
    EXPECT_TRUE(WaitUntil([this] { return Score().IsWin; }, 30));
}

TEST_F(Hud, DevelopersPickAWinAnimationAndThrowAnError) {
    EXPECT_FALSE(IsShown("AnimationButton"));
    GMSetting::Instance()->Save({.GMEnable = true});
    Back();
    EXPECT_EQ(TextOf("LevelId"), Format("leveId:{0}", Driver().CurrentPlayLevel().value().Id));

    std::vector<std::string> labels;
    // Five taps run through the four animations and then the entry that is Chinese for "random".
    while (labels.size() < 5) {
        Tap("AnimationButton");
        labels.push_back(TextOf("AnimationButton/Label"));
    }
    EXPECT_THAT(labels, ElementsAre("VA-0001", "VA-0002", "VA-0003", "VA-0004", "随机"));

    Tap("ErrorButton");
    // The error thrown by the button is recorded by the harness; taking it here lets the test
    // compare its text.
    EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("这是一个测试异常，不用处理")));
}

TEST_F(Hud, TheTableWithItsHudTakesFewDrawCalls) {
    // Brings out the auto-complete button and the toolbar arrow as well, so that the count covers
    // more of the HUD than a plain table would.
    EventManager::PostMessageData(MsgType::Game_CanAutoComplete, true);
    Settings().SetToggleToolbar(true);
    Wait(kWindowSeconds);

    DrawList list;
    CurrentStage().Draw(list);
    const QuadBatcher batcher(list, {.screen = {540, 960}, .window = {540, 960}});
    EXPECT_LE(batcher.Batches().size(), 10);
}

}  // namespace
}  // namespace test
