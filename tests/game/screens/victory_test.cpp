/*
 * Wins games and checks that the animation that follows ends, by a tap or by its timer, and leaves
 * the cards fit for the next deal. A test makes its own harness, wins, and finds the running
 * animation by its component type in the current scene. ExpectANormalDeal then deals again and
 * looks for traces the animation left on the cards.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/engine/views/share_data.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/hud/ui_bottom.h"
#include "game/screens/result/ui_game_complete.h"
#include "game/screens/victory/game_victory_animation_base_win.h"
#include "game/services/messages/msg_type.h"
#include "platform/scene/scene.h"
#include "tests/game/game_harness.h"

namespace game {
namespace {

// Null when no animation is in the scene, which is how the skip test sees that it has ended.
// Callers that dereference the result must have won just before.
GameVictoryAnimationBaseWin* PlayingAnimation() {
    return CurrentScene().FindComponent<GameVictoryAnimationBaseWin>();
}

/// Deals again, and expects every card to look as a dealt card does.
void ExpectANormalDeal(test::GameHarness& game) {
    UIController::Close(UIController::Instance()->uiGameComplete, false);
    game.NewGame();
    for (const CardItem* card : ShareData::GetCardItems()) {
        // An animation may fade, move to another parent, turn or scale a card, and whatever it
        // fails to put back would show here after the new deal.
        const Node& node = card->GetNode();
        EXPECT_EQ(card->Alpha(), 1) << node.Name();
        EXPECT_EQ(node.Parent()->Name(), "cards") << node.Name();
        EXPECT_EQ(node.Pivot(), Vec2(0, 1)) << node.Name();
        EXPECT_EQ(node.LocalEulerAngles(), Vec3(0)) << node.Name();
        // The right scale is read from a stack rather than written as a number.
        EXPECT_EQ(node.LocalScale(), ShareData::GetStackItems()[0]->GetNode().LocalScale()) << node.Name();
        EXPECT_TRUE(Device().screen.SafeArea().Contains(node.WorldBounds().Center())) << node.Name();
    }
}

TEST(WinAnimation, FourWinsPlayFourAnimationsWhichAnInstantSkipEndsCleanly) {
    test::GameHarness game;
    std::set<std::string> played;
    for (int win = 0; win < 4; ++win) {
        game.Win();
        played.insert(PlayingAnimation()->GetNode().Name());
        game.Step(2);
        game.Tap("TapToSkip");
        game.Step(2);
        EXPECT_EQ(PlayingAnimation(), nullptr);
        EXPECT_FALSE(game.IsShown("TapToSkip"));
        ExpectANormalDeal(game);
    }
    // The set drops repeats and sorts the names, so four entries prove four different animations
    // in whatever order they played.
    EXPECT_THAT(played, testing::ElementsAre("Victory-VA-1", "Victory-VA-2", "Victory-VA-3", "Victory-VA-4"));
}

TEST(WinAnimation, TheSkipCaptionStaysClearOfTheToolbarWithOrWithoutABanner) {
    test::GameHarness game;
    // Compares the caption's lower edge with the upper edge of the toolbar's plate. It wins a game
    // itself, so it can run again after the restart.
    const auto captionClearsTheToolbar = [&game] {
        game.Win();
        game.Step(2);
        const Node& caption = *PlayingAnimation()->GetNode().FindDescendant("ClickToSkipText");
        const Node& plate = *UIController::Instance()->uiBottom->GetNode().FindDescendant("Buttons");
        return caption.WorldBounds().y > plate.WorldBounds().Max().y;
    };
    EXPECT_TRUE(captionClearsTheToolbar());

    // The options are written as an asset and take effect with the restart. The assertion on the
    // banner keeps the second check from passing without one.
    game.WriteAsset("Text/default.csv",
                    "key,comment,value\nadm_provider,,maxm=1\nad_opts,,mediation=1;banner_on=1\nmaxm_ids,,maxm_b="
                    "banner\nbanner_opts,,maxm_b=1");
    game.Restart();
    game.Wait(1);
    ASSERT_TRUE(game.IsShown("Banner"));
    EXPECT_TRUE(captionClearsTheToolbar());
}

class EachWinAnimation : public testing::TestWithParam<int> {};

TEST_P(EachWinAnimation, EndsByItsTimerAndHandsTheCardsBack) {
    test::GameHarness game;
    const auto& results = game.Listen(MsgType::UI_ShowGameComplete);
    game.Driver().VictoryAnimationId = GetParam();
    game.Win();

    // For an animation of 3 s this looks at 2.8 s, when no result may have been announced, and at
    // 3.2 s, when there must be exactly one.
    game.Wait(PlayingAnimation()->TotalTimes() - 0.2);
    EXPECT_THAT(results, testing::IsEmpty());
    game.Wait(0.4);
    EXPECT_EQ(results.size(), 1);
    ExpectANormalDeal(game);
}

// The end of the range is left out, so the ids run from 1 to 7.
INSTANTIATE_TEST_SUITE_P(Ids, EachWinAnimation, testing::Range(1, 8));

}  // namespace
}  // namespace game
