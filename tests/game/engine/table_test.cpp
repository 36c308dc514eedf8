#include <limits>

#include <gmock/gmock.h>

#include "game/engine/views/share_data.h"
#include "game/services/settings/setting_manager.h"
#include "game/services/themes/theme_manager.h"
#include "platform/base/random.h"
#include "platform/time/frame_clock.h"
#include "platform/ui/canvas/canvas_group.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;

const Position kMidGame{
    .columns = {"Kh Qs", "-3s 9d", "", "-Jc -4d 8s 7h 6c", "-6s 3h", "-8h 5s 4h 3c", "-4s Jd"},
    .foundations = "2h",
    .waste = "5h Jh Qc 10c",
};

/// Whether every card lies in its place and shows the side that the model says.
testing::AssertionResult ViewsMatchTheModel(const GameHarness& player) {
    for (const Card* card : player.Game().GetCards()) {
        using enum StackItem::SpacingDirection;
        const Node& node = card->GetCardItem()->GetNode();
        const Vec2 place = card->GetStackItem()->GetCardPosition(*card, IsColumn(card->StackId) ? Down : None);
        const Card* const below = card->Stack->GetCard(card->GetIndexOnStack() - 1);
        if (glm::distance(node.AnchoredPosition(), place) > 0.01F ||
            node.FindDescendant("Front")->IsActiveInHierarchy() != card->IsUp ||
            (below && below->GetCardItem()->GetNode().SiblingIndex() > node.SiblingIndex())) {
            return testing::AssertionFailure() << card->ToString();
        }
    }
    return testing::AssertionSuccess();
}

class TableTest : public testing::Test {
protected:
    TableTest() {
        player.Load(kMidGame);
        player.TakePlayedSounds();
    }

    void TearDown() override {
        player.Settle();
        EXPECT_TRUE(ViewsMatchTheModel(player));
    }

    GameHarness player;
};

TEST_F(TableTest, ADraggedRunFollowsThePointerLandsAndUncoversACard) {
    const Vec2 grip = player.GripOn(player.View("8s"));
    player.Press(grip);
    player.Move(grip + Vec2(-4, 0));
    player.Move(grip + Vec2(-40, -30));
    EXPECT_LT(glm::distance(player.GripOn(player.View("8s")), grip + Vec2(-40, -30)), 0.1F);

    player.Move(player.GripOver(1));
    player.Release();
    player.Settle();
    EXPECT_EQ(player.StackOf("6c"), 1);
    EXPECT_TRUE(player.View("4d").IsUp());
    EXPECT_EQ(player.Score().Score, 5);
    EXPECT_EQ(player.Score().Step, 1);
    EXPECT_THAT(player.TakePlayedSounds(), ElementsAre("place_card-wav"));
    EXPECT_THAT(player.Snapshot().records,
                ElementsAre(RecordSaveData{
                    {CardId("8s"), CardId("7h"), CardId("6c")}, {3, 3, 3}, {0, 0, 0}, {CardId("4d")}, 0}));
}

TEST_F(TableTest, ATapSendsACardHomeOrARunToAColumn) {
    player.TapCard("3h");
    player.Settle();
    EXPECT_EQ(player.StackOf("3h"), 7);
    EXPECT_EQ(player.Score().Score, 15);
    EXPECT_THAT(player.TakePlayedSounds(), ElementsAre("cardbacksite-wav"));
    EXPECT_TRUE(player.Get<ParticleSystem>("[Stack 7]/Heart").IsPlaying());

    player.TapCard("Jc");  // Face down, so it stands for the run on top of it.
    EXPECT_EQ(player.StackOf("8s"), 1);
    player.Settle();
    player.TapCard("4h");  // It would fit the foundation, but has a card on it.
    EXPECT_EQ(player.StackOf("4h"), 5);
}

TEST_F(TableTest, AStuckCardShakesAndABadDropFliesBack) {
    const GameSaveData before = player.Snapshot();
    player.TapCard("4h");
    EXPECT_EQ(player.View("3c").GetState(), CardItem::State::Shake);
    EXPECT_THAT(player.TakePlayedSounds(), ElementsAre("card_error-wav"));

    player.TapCard("Qc");  // Covered in the waste.
    player.DragCard("4h", 0);
    EXPECT_EQ(player.View("3c").GetState(), CardItem::State::Moving);
    player.TapStock();  // Ignored until the cards are back.
    player.Settle();
    EXPECT_EQ(player.Snapshot().stacks, before.stacks);
    EXPECT_EQ(player.Score().Step, 0);
}

TEST_F(TableTest, OneUndoTakesBackAWasteCardWithTheRefillOfTheFan) {
    const GameSaveData before = player.Snapshot();
    player.Score().Score = 100;
    player.TapCard("10c");
    player.Tap("UndoButton");  // Refused: the card is still flying.
    player.Settle();
    EXPECT_EQ(player.StackOf("10c"), 6);
    EXPECT_EQ(player.StackOf("Qc"), kWasteTop);
    EXPECT_EQ(player.StackOf("Jh"), kWasteSecond);

    player.Tap("UndoButton");
    EXPECT_EQ(player.Snapshot().stacks, before.stacks);
    EXPECT_EQ(player.Score().Score, 100 + 5 - 5 - 5);
    EXPECT_EQ(player.Score().Step, 2);
    EXPECT_THAT(player.TakePlayedSounds(), Contains("undo"));
}

TEST_F(TableTest, ATapGoesWhereTheHintPointsElseHomeElseToTheFirstColumnThatFits) {
    const struct {
        Position position;
        const char* card;
        int stack;
    } cases[] = {
        {{.columns = {"-Kc 3d", "4s"}, .foundations = "Ac Ah As 2d", .rest = 0}, "3d", 1},  // The hint.
        {{.columns = {"-9c 8d", "9s", "3d", "4s"}, .foundations = "Ac Ah As 2d", .rest = 0}, "3d", 10},
        {{.columns = {"-9c 8d", "", "9s", "Kd"}, .rest = 0}, "Kd", 1},  // Even from the bottom of a column.
    };
    for (const auto& [position, card, stack] : cases) {
        player.Load(position);
        player.TapCard(card);
        player.Settle();
        EXPECT_EQ(player.StackOf(card), stack) << card;
    }
}

TEST_F(TableTest, UndoingARecycleCostsFivePointsForEachCardTurnedUpAgain) {
    player.Load({.columns = {"-9c 8d"}, .waste = "2c 3c 4c 5c 6c", .rest = 0});
    player.Score().Score = 60;
    player.TapStock();
    player.Settle();
    EXPECT_EQ(player.Game().GetTable().Stock().GetTopCard()->Id, CardId("2c"));
    EXPECT_EQ(player.Score().Score, 60);

    player.Tap("UndoButton");
    player.Settle();
    EXPECT_EQ(player.Score().Score, 60 - 5 * 5 - 5);
    EXPECT_TRUE(player.Game().GetTable().Stock().IsEmpty());
    EXPECT_EQ(player.StackOf("6c"), kWasteTop);
    EXPECT_TRUE(player.View("2c").IsUp());
}

TEST_F(TableTest, AnUndoGivesBackWhatItsMoveTookButNeverLeavesMoreThanBeforeTheMove) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    constexpr int kHighest = std::numeric_limits<int>::max();
    const Position columns{.columns = {"9s", "8d", "-3c 8h", "-Qc 5d"}};
    const Position earning{.columns = {"-3c 9s", "8d", "4c Ah"}, .waste = "7c"};
    const Position kings{.columns = {"", "", "-Qc 5d"}, .foundations = "Kh Ks"};
    const Position run{.columns = {"10d", "-Qc 9s 8h 7c", "-Jd 5c"}, .waste = "Ah"};
    const Position longWaste{
        .columns = {"-9c 8d"}, .waste = "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks Ah 2h 3h 4h 5h 6h 7h", .rest = 0};
    const struct {
        const char* name;
        const Position& position;
        int score;
        std::vector<std::pair<const char*, int>> moves;  ///< Cards dragged to stacks; no card taps the stock.
        /// The scores after the moves and after their undos, in the last round.
        int afterMoves;
        int afterUndo;
        int rounds = 1;  ///< Of the moves and their undos.
        int undos = 1;
    } cases[] = {
        {"a small score stops at 0", columns, 3, {{"8d", 0}}, 3, 0},
        {"a king back from home", kings, 0, {{"Kh", 0}}, -10, 0},
        {"the second of two kings", kings, 0, {{"Kh", 0}, {"Ks", 1}}, -20, -15},
        {"a recycle of 20 cards", longWaste, 60, {{nullptr, kStock}}, 60, 0},
        {"a run of three that turns a card", run, 20, {{"9s", 0}}, 25, 20},
        {"the waste card home", run, 20, {{"Ah", kFirstFoundation}}, 30, 15},
        {"a move's points taken back stop at 0, and the score before the move holds",
         earning,
         -5,
         {{"Ah", kFirstFoundation}},
         5,
         -5},
        {"an ace home from -8", earning, -8, {{"Ah", kFirstFoundation}}, 2, -8},
        {"two kings out and back, and all four undone",
         kings,
         0,
         {{"Kh", 0}, {"Ks", 1}, {"Kh", kFirstFoundation}, {"Ks", kFirstFoundation + 1}},
         0,
         -15,
         1,
         4},
        {"below 0, a move that turns nothing", columns, -10, {{"8d", 0}}, -10, -15},
        {"below 0, a move that turns a card", columns, -10, {{"8h", 0}}, -5, -10},
        {"below 0, a card sent home", earning, -20, {{"Ah", kFirstFoundation}}, -10, -25},
        {"below 0, a waste card to a column", earning, -20, {{"7c", 1}}, -15, -25},
        {"below 0, a recycle", longWaste, -10, {{nullptr, kStock}}, -10, -115},
        {"below 0, a card sent home three times", earning, -20, {{"Ah", kFirstFoundation}}, -20, -35, 3},
        {"below 0, a card turned three times", columns, -10, {{"8h", 0}}, -5, -10, 3},
        // A stored score may be anything; at the ends of the range the points stop rather than wrap round.
        {"the lowest score", earning, kLowest, {{"Ah", kFirstFoundation}}, kLowest + 10, kLowest},
        {"the highest score", earning, kHighest - 5, {{"Ah", kFirstFoundation}}, kHighest, kHighest - 15},
    };
    for (const auto& [name, position, score, moves, afterMoves, afterUndo, rounds, undos] : cases) {
        SCOPED_TRACE(name);
        player.Load(position);
        player.Score().Score = score;
        const GameSaveData start = player.Snapshot();
        int moved = 0;
        for (int round = 0; round < rounds; ++round) {
            for (const auto& [card, stack] : moves) {
                card ? player.DragCard(card, stack) : player.TapStock();
                player.Settle();
            }
            moved = player.Score().Score;
            const int steps = player.Score().Step;
            const int undoTimes = player.Score().UndoTimes;

            for (int undo = 0; undo < undos; ++undo) {
                player.Tap("UndoButton");
                player.Settle();
            }
            EXPECT_EQ(player.Score().Step, steps + undos);
            EXPECT_EQ(player.Score().UndoTimes, undoTimes + undos);
        }
        EXPECT_EQ(moved, afterMoves);
        EXPECT_EQ(player.Score().Score, afterUndo);
        if (undos == std::ssize(moves)) EXPECT_EQ(player.Snapshot().stacks, start.stacks);
    }
}

TEST_F(TableTest, TheStockDrawsThreeThenTheRestAndRecyclesInTheSameOrder) {
    player.Load({.columns = {"9h"}, .stock = "8s 5c 4c 3c 2c", .rest = 0, .draw3 = true});
    const GameSaveData before = player.Snapshot();
    const Text& count = player.Get<Text>("CardCounts/Count");
    EXPECT_EQ(count.GetText(), "5");

    player.TapStock();
    EXPECT_EQ(count.GetText(), "2");
    EXPECT_THAT((std::array{player.StackOf("2c"), player.StackOf("3c"), player.StackOf("4c")}),
                ElementsAre(13, 12, 11));
    player.TapStock();
    EXPECT_THAT((std::array{player.StackOf("4c"), player.StackOf("5c"), player.StackOf("8s")}),
                ElementsAre(13, 12, 11));
    EXPECT_EQ(count.GetText(), "0");  // Shown as any other count.
    const auto* const fade = player.Find("CardCounts").GetComponent<CanvasGroup>();
    EXPECT_TRUE(count.GetNode().IsActiveInHierarchy());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->Alpha(), 1);
    player.Settle();
    player.TapStock();
    EXPECT_EQ(player.Snapshot().stacks, before.stacks);
    EXPECT_EQ(player.Snapshot().cardState, before.cardState);
    EXPECT_EQ(player.Score().Step, 3);
}

TEST_F(TableTest, ADrawOvertakesTheSlowerFlightOfAnUndo) {
    player.TapStock();
    player.Settle();
    player.Tap("UndoButton");
    player.TapStock();
    EXPECT_EQ(player.Snapshot().records.size(), 1U);
}

TEST_F(TableTest, ANewDealDropsAMoveThatIsStillUnderWay) {
    player.TapCard("3h");
    player.NewGame();
    EXPECT_EQ(player.Driver().GetGameState(), GameState::Started);
    EXPECT_EQ(std::ranges::count(player.Snapshot().cardState, 1), 7);
    EXPECT_THAT(player.TakePlayedSounds(), ElementsAre("new_deal-wav", "new_deal-wav"));
}

TEST_F(TableTest, TheTallestColumnIsTightenedStaysPlayableAndRelaxesAgain) {
    player.Load(
        {.columns = {"", "", "", "", "", "", "-Ac -2c -3c -4c -6c -8c Ks Qd Js 10d 9s 8d 7s 6d 5s 4d 3s 2d As"}});
    const StackItem& column = *player.Game().GetStackItem(6);
    const float fullSpacing = player.Game().GetStackItem(0)->GetSpacing();
    EXPECT_LT(column.GetSpacing(), fullSpacing);
    SettingManager::Instance()->SetLeftHand(true);
    EXPECT_LT(column.GetSpacing(), fullSpacing);

    player.TapCard("As");
    player.Settle();
    EXPECT_EQ(player.StackOf("As"), 7);
    player.DragCard("Ks", 0);
    player.Settle();
    EXPECT_EQ(column.GetSpacing(), fullSpacing);
}

TEST_F(TableTest, TheLastColumnEndsAboveTheWand) {
    // One that reaches down to the wand's button only at full spacing, and the tallest there can be.
    const std::pair<std::string, std::string> columns[] = {
        {"-Ac -2c -3c -4c -6c -8c Ks Qd Js 10d 9s 8d 7s 6d 5s 4d 3s", "3s"},
        {"-Ac -2c -3c -4c -6c -8c Ks Qd Js 10d 9s 8d 7s 6d 5s 4d 3s 2d As", "As"},
    };
    for (const auto& [cards, top] : columns) {
        player.Load({.columns = {"Kh Qs Jh", "", "", "", "", "", cards}});
        player.Settle();
        const Rect button = player.Find("WandButton").WorldBounds();
        EXPECT_GE(player.View(top).GetNode().WorldBounds().y, button.Max().y) << top;
        EXPECT_LT(player.Game().GetStackItem(6)->GetSpacing(), player.Game().GetStackItem(0)->GetSpacing()) << top;
    }
}

TEST(TableLayout, TheTallestColumnEndsAboveTheToolbarAtEveryShape) {
    // 9:16 and 3:4, where the cards are largest for the height; under the star count, the handle and the wand.
    const std::string tallest = "-Ac -2c -3c -4c -6c -8c Ks Qd Js 10d 9s 8d 7s 6d 5s 4d 3s 2d As";
    for (const Vec2 screen : {Vec2(540, 960), Vec2(720, 960)}) {
        GameHarness player({.screen = DeviceScreen(screen)});
        for (const int column : {0, 3, 6}) {
            Position position{.columns = std::vector<std::string>(7)};
            position.columns[column] = tallest;
            player.Load(position);
            player.Settle();
            const Rect lowest = player.View("As").GetNode().WorldBounds();
            for (const char* part :
                 {"Toolbar/Panel", "Toolbar/Stars", "Stars/Star", "WandButton", "WandButton/Badge"}) {
                const Node* const node = player.TryFind(part);
                ASSERT_TRUE(node || std::string_view(part) == "WandButton/Badge") << part;
                if (!node || node->WorldBounds().Max().x <= lowest.x || node->WorldBounds().x >= lowest.Max().x)
                    continue;
                EXPECT_GT(lowest.y, node->WorldBounds().Max().y)
                    << screen.x << "x" << screen.y << ", column " << column << ", " << part;
            }
        }
    }
}

TEST_F(TableTest, ChosenCardArtShowsAtOnce) {
    ThemeManager::Instance()->SetCardfront("3");
    ThemeManager::Instance()->SetCardback("Cardback02");
    const auto spriteOf = [&](const char* part) {
        return player.View("Kh").GetNode().FindDescendant(part)->RequireComponent<Image>().GetSprite();
    };
    EXPECT_EQ(spriteOf("Front"), Assets().LoadSprite("Textures/Card_s03/poker_s03_heart_portrait_13"));
    player.View("Kh").SetStyle(4);
    EXPECT_EQ(spriteOf("Front"), Assets().LoadSprite("Textures/Card_s02/poker_s02_heart_13"));
    EXPECT_EQ(spriteOf("Back"), Assets().LoadSprite("Textures/CardBack/poker_back_s2"));
}

std::vector<CardAndStack> LegalMoves(Zazevovu& game) {
    std::vector<CardAndStack> moves{CardAndStack::StockTouch(), CardAndStack::StockTouch()};
    for (const Card* card : game.GetCards()) {
        const Rules rules(game.GetTable(), game.IsDraw3(), !card->IsTopCard());
        for (const Stack& stack : game.GetTable().Targets()) {
            if (rules.MayPickUp(*card) && rules.Test(stack, *card)) moves.emplace_back(*card, stack);
        }
    }
    return moves;
}

class RandomPlayTest : public TableTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Draw3, RandomPlayTest, testing::Bool());

TEST_P(RandomPlayTest, UndoBringsBackEveryEarlierPosition) {
    SettingManager::Instance()->SetAutoComplete(false);
    player.NewGame(GameMode::Winnable, GetParam());
    Time().SetScale(20);
    Zazevovu& game = player.Game();

    Random random(7);
    std::vector<GameSaveData> history;
    while (history.size() < 300 && !game.AutoCompleteStartTest()) {
        const GameSaveData before = player.Snapshot();
        const std::vector<CardAndStack> moves = LegalMoves(game);
        const CardAndStack move = moves[random.Next(static_cast<int>(moves.size()))];
        if (!move.IsStockTouch()) {
            game.AutoMoveCardsForGM(move.GetCard()->WithCardsAbove(), move, [&] { game.MoveCardFinished(); });
        } else if (game.MainStackTouch() == Zazevovu::kNothingToDraw) {
            continue;
        }
        history.push_back(before);
        player.Settle();
    }
    ASSERT_GT(history.size(), 100U);

    for (; !history.empty(); history.pop_back()) {
        ASSERT_TRUE(game.Undo());
        player.Settle();
        const GameSaveData now = player.Snapshot();
        ASSERT_EQ(now.stacks, history.back().stacks) << "move " << history.size();
        ASSERT_EQ(now.cardState, history.back().cardState) << "move " << history.size();
        ASSERT_EQ(now.records, history.back().records) << "move " << history.size();
        ASSERT_TRUE(ViewsMatchTheModel(player)) << "move " << history.size();
    }
    EXPECT_FALSE(game.Undo());
}

TEST(TableLayout, FillsTheDesignWidthAndMirrorsForTheLeftHand) {
    GameHarness player({.screen = DeviceScreen({540, 1200})});
    EXPECT_EQ(ShareData::GetRefWidth(), 1440);
    EXPECT_EQ(ShareData::GetRefHeight(), 3200);
    EXPECT_EQ(Card::Metrics().width, 188);

    const auto expectRows = [&](const std::vector<float>& xs) {
        for (int id = 0; id < kStackCount; ++id) {
            const Vec2 position = player.Game().GetStackItem(id)->GetNode().AnchoredPosition();
            EXPECT_NEAR(position.x, xs[id], 0.05) << id;
            EXPECT_NEAR(position.y, IsColumn(id) ? -486.8 : -177, 0.05) << id;
        }
        EXPECT_TRUE(ViewsMatchTheModel(player));
    };
    expectRows({17, 220, 423, 626, 829, 1032, 1235, 17, 220, 423, 626, 1002, 926.8F, 851.6F, 1235});
    SettingManager::Instance()->SetLeftHand(true);
    expectRows({17, 220, 423, 626, 829, 1032, 1235, 1235, 1032, 829, 626, 400.4F, 325.2F, 250, 17});
}

TEST(TableLayout, ChangingHandsDuringADealLeavesTheTableLocked) {
    GameHarness player;
    EventManager::PostMessage(MsgType::Game_ReplaceGame);
    player.Wait(0.2);
    SettingManager::Instance()->SetLeftHand(true);
    EXPECT_TRUE(player.Driver().IsAutoPlay());
    player.Settle();
    EXPECT_TRUE(ViewsMatchTheModel(player));
}

}  // namespace
}  // namespace test
