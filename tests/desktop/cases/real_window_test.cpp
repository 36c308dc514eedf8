#include <csignal>
#include <thread>

#include <gmock/gmock.h>

#include "tests/desktop/crash_rounds.h"
#include "tests/desktop/desktop.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using platform::Vec2;
using namespace std::chrono_literals;

constexpr std::string_view kCanUndo = "PostMessage : UI_UpdateUndoBtnState , data : True";
constexpr std::string_view kCannotUndo = "PostMessage : UI_UpdateUndoBtnState , data : False";

/// The table ignores clicks while it settles, so one may not be enough.
void ClickUntilLogged(Desktop& desktop, Vec2 point, std::string_view text) {
    desktop.WaitUntil(text, [&, before = desktop.CountInLog(text)] {
        desktop.Click(point);
        return desktop.CountInLog(text) > before;
    });
}

TEST(RealWindow, AGamePlayedWithTheMouseIsRestoredWithItsHistory) {
    Vec2 stock{};
    Vec2 undo{};
    {
        const GameHarness sameScreen;
        stock = sameScreen.Game().GetStackItem(game::kStock)->GetNode().WorldBounds().Center();
        undo = sameScreen.Find("UndoButton").WorldBounds().Center();
    }
    Desktop desktop;
    desktop.StartGame();
    desktop.WaitForLog("PostMessage : Game_DealComplete");
    const Desktop::Store dealt = desktop.ReadStore();
    ClickUntilLogged(desktop, stock, kCanUndo);
    ASSERT_EQ(desktop.Game().End(SIGTERM), 0);
    EXPECT_EQ(desktop.Complaints(), "");
    EXPECT_NE(desktop.ReadStore().at("GameSave_Stacks"), dealt.at("GameSave_Stacks"));

    desktop.StartGame();
    desktop.WaitForLog(kCanUndo);
    ClickUntilLogged(desktop, undo, kCannotUndo);
    ASSERT_EQ(desktop.Game().End(SIGTERM), 0);
    EXPECT_EQ(desktop.ReadStore().at("GameSave_Stacks"), dealt.at("GameSave_Stacks"));
    EXPECT_EQ(desktop.ReadStore().at("GameSave_RandomCards"), dealt.at("GameSave_RandomCards"));
}

// Only what changes is drawn on an idle table, so a picture that a resize spoils would stay. The driver may paint the
// first frame after a resize into buffers of the old size.
TEST(RealWindow, AResizedWindowShowsTheWholePictureOfItsNewSize) {
    // Below the header, whose clock ticks meanwhile.
    constexpr int kBelowHeader = 100;
    Desktop desktop;
    desktop.StartGame();
    desktop.WaitForLog("PostMessage : Game_DealComplete");
    std::this_thread::sleep_for(1s);
    const platform::Bitmap dealt = desktop.Screen();

    desktop.ResizeWindow({600, 900});
    std::this_thread::sleep_for(1s);
    desktop.ResizeWindow({540, 960});
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(CountDifferences(desktop.Screen(), dealt, kBelowHeader), 0);
    ASSERT_EQ(desktop.Game().End(SIGTERM), 0);
    EXPECT_EQ(desktop.Complaints(), "");
}

// A short round. `make soak` kills it 200 times.
TEST(RealWindow, AKilledGameStartsAgainWithWhatItHadFlushed) {
    PlayCrashRounds(6, 1);
}

}  // namespace
}  // namespace test
