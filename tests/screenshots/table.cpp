/*
 * Puts a card table into chosen states through GameHarness and captures images of it. Each test
 * makes its own player, loads a position written as strings of cards or deals a new game, acts on
 * it, and waits just long enough to catch the wanted moment of an animation. The tests assert
 * nothing themselves; their results are the images, so changing a wait changes what is pictured.
 */
#include <gtest/gtest.h>

#include "game/services/settings/gm_setting.h"
#include "game/services/settings/setting_manager.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;

// Each string is one column, listed from its bottom card to the card on top, and a leading minus
// marks a card lying face down.
const Position kMidGame{
    .columns = {"Kh Qs Jd 10c 9h", "-3s 7c 6d", "", "-Jc -4d 10s 9d 8c", "-6s -Qh -5d 3h", "-8h -9s -Kd -7h 8s 7d 6c",
                "-4s -Js -10h -5c -Qd Ks"},
    .foundations = "2c 2h As",
    .waste = "5h Jh Qc",
};

TEST(Table, Deal) {
    GameHarness player;
    player.Screenshot("table/dealt");
    EventManager::PostMessage(MsgType::Game_ReplaceGame);
    player.Wait(0.3);
    player.Screenshot("table/dealing");
}

TEST(Table, Moves) {
    GameHarness player;
    player.Load(kMidGame);
    // The grip is on 8s, which has 7d and 6c on top of it, so the drag starts inside a column. The
    // image has to be taken before Release, while the cards are still held.
    player.Press(player.GripOn(player.View("8s")));
    player.Move(player.GripOver(2) + Vec2(-20, -250));
    player.Screenshot("table/drag");
    player.Release();
    player.Settle();

    // 3h can leave because the hearts foundation stands at 2h, and that uncovers the face-down 5d,
    // whose turning over the two frames catch.
    player.TapCard("3h");
    for (const char* frame : {"table/flip_1", "table/flip_2"}) {
        player.Step(5);
        player.Screenshot(frame);
    }
    player.Wait(0.3);
    player.Screenshot("table/collect");
}

TEST(Table, Helps) {
    GameHarness player;
    player.Load(kMidGame);
    player.Tap("HintButton");
    player.Wait(0.4);
    player.Screenshot("table/hint");

    player.Wait(1);
    // Neither 9h nor 5s can go on the other or on an empty foundation, which leaves the stock for
    // the hint to point at.
    player.Load({.columns = {"-2c 9h", "-3c 5s"}});
    player.Tap("HintButton");
    player.Wait(0.35);
    player.Screenshot("table/hint_stock");

    player.Wait(2);
    player.Load({.columns = {"Kh", "-3s 7c", "", "-Jc -Ad -4d 10s 9d"}});
    // One event starts the whole wand animation; the two images show it 0.2 and 0.65 seconds
    // later.
    EventManager::PostMessageData(MsgType::Game_MagicUse, false);
    player.Wait(0.2);
    player.Screenshot("table/wand_swing");
    player.Wait(0.45);
    player.Screenshot("table/wand_strike");
}

TEST(Table, AutoCompleteAndWin) {
    GameHarness player;
    // Nothing lies face down and 51 cards are named, all but 9d. The game then finishes by itself,
    // since no input follows the load.
    player.Load({.columns = {"Kh Qs Jd 10c 9h", "Kd Qc Jh 10s", "Ks Qh Jc 10d 9s", "Kc Qd Js 10h 9c"},
                 .foundations = "8c 8h 8s 8d"});
    player.Wait(0.85);
    player.Screenshot("table/auto_complete");
    player.Wait(5);
    player.Screenshot("table/won");
}

TEST(Table, Layouts) {
    GameHarness player;
    player.NewGame(GameMode::Winnable, true);
    player.TapStock();
    player.Settle();
    player.Screenshot("table/draw_three");

    SettingManager::Instance()->SetLeftHand(true);
    player.Load(kMidGame);
    player.Screenshot("table/left_hand");

    SettingManager::Instance()->SetLeftHand(false);
    // The last column has six face-down cards and a full run of thirteen from king to ace, 19 in
    // all, which is the most that the rules allow in a column.
    player.Load({.columns = {"Kc Qh Jc 10h 9c 8h 7c 6h 5c", "", "", "", "", "",
                             "-Ac -2c -3c -4c -6c -8c Ks Qd Js 10d 9s 8d 7s 6d 5s 4d 3s 2d As"},
                 .rest = kWasteRest});
    player.Screenshot("table/tallest_column");
}

TEST(Table, DeveloperPanel) {
    GameHarness player;
    GMSetting::Instance()->GMEnable = true;
    for (int games = 0; games < 3; ++games) player.NewGame();
    player.Screenshot("table/developer_button");
    player.Tap("DeveloperButton/Open");
    player.Wait(0.5);
    player.Screenshot("table/developer_panel");
    player.Tap("RecordsButton");
    player.Step(2);
    player.Screenshot("table/developer_records");
}

TEST(Table, OnANarrowPhone) {
    GameHarness player({.screen = platform::DeviceScreen({540, 1200})});
    player.Load(kMidGame);
    player.Screenshot("table/narrow");
}

}  // namespace
}  // namespace test
