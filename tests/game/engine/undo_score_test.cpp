#include <deque>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/engine/save/game_save_helper.h"
#include "game/services/messages/event_manager.h"
#include "game/services/settings/setting_manager.h"
#include "platform/base/random.h"
#include "platform/time/frame_clock.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;

/// Cards home and cards that can come back out of the foundations, two empty columns and a full stock.
const Position kLending{
    .columns = {"-Kc -10d 7h", "", "-Qd -9h 6d", "-Jc -8s 7d", "-Qc 8c", "-Js -10s 9d", ""},
    .foundations = "6c 5h 6s 4d",
};
/// Two kings home and two empty columns for them.
const Position kKings{.columns = {"", "", "-Qc 5d"}, .foundations = "Kh Ks"};

/// One search: a table, a draw mode and a score to begin with, played at random from a seed of its own.
struct Case {
    std::uint32_t seed;
    int score;
    bool draw3;
    const Position* position;  ///< Null for a shipped deal.
};

/// As `CardId` reads it.
std::string CardName(int id) {
    const std::string_view ranks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return std::string(ranks[id % kKing]) + "chsd"[id / kKing];
}

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    const Case& c = info.param;
    const char* const table = !c.position ? "Deal" : c.position == &kLending ? "Lending" : "Kings";
    return fmt::format("Seed{}{}From{}{}", c.seed, table, c.score < 0 ? "Minus" : "", std::abs(c.score)) +
           (c.draw3 ? "Draw3" : "Draw1");
}

std::vector<Case> Cases() {
    const Position* const tables[] = {nullptr, &kLending, &kKings};
    const int scores[] = {-60, -45, -30, -21, -10, -8, -5, -1, 0, 3, 9, 10, 25, 40, 60};
    std::vector<Case> cases;
    std::uint32_t seed = 0;
    for (const int score : scores) {
        for (const bool draw3 : {false, true}) {
            ++seed;
            cases.push_back({seed, score, draw3, tables[seed % std::size(tables)]});
        }
    }
    return cases;
}

/// Plays at random and undoes at random, and after every undo holds the score to what it was before the action that
/// the undo took back. It learns which actions can be undone from the count of undo steps: an action that adds one
/// can, and the wand forgets them all. It never reads the score that the game keeps with each step.
class UndoSearch {
public:
    explicit UndoSearch(const Case& c) : case_(c), random_(c.seed) {
        SettingManager::Instance()->SetAutoComplete(false);
        if (c.position) {
            Position position = *c.position;
            position.draw3 = c.draw3;
            player_.Load(position);
        } else {
            player_.NewGame(GameMode::Winnable, c.draw3);
        }
        player_.Score().Score = c.score;
        baseline_ = c.score;
        player_.SetChecksChanges(false);
        Time().SetScale(20);
    }

    void Run(int actions) {
        const int restartAt = random_.Range(actions / 3, 2 * actions / 3);
        for (int i = 0; i < actions && !player_.Score().IsWin && !HasFailed(); ++i) {
            if (i == restartAt) {
                Act("restart", [this] { Restart(); });
                continue;
            }
            const int roll = random_.Next(100);
            if (roll < 40) {
                Move();
            } else if (roll < 55) {
                Act("stock", [this] { player_.TapStock(); });
            } else if (roll < 58) {
                Act("wand", [] { EventManager::PostMessageData(MsgType::Game_MagicUse, true); });
            } else if (roll < 62) {
                Act("store and reload", [this] { StoreAndReload(); });
            } else if (roll < 90) {
                UndoOnce();
            } else if (roll < 98) {
                UndoSome(random_.Range(2, 6));
            } else {
                UndoSome(static_cast<int>(befores_.size()));
            }
        }
        UndoSome(static_cast<int>(befores_.size()));
        if (!HasFailed()) ASSERT_FALSE(player_.Game().CanUndo()) << Trail();
    }

private:
    static bool HasFailed() { return testing::Test::HasFatalFailure(); }
    int Records() const { return static_cast<int>(player_.Game().GetRecordList().GetSaveData().size()); }

    /// Does it, and takes note of the score before it when it can be undone.
    void Act(const std::string& name, const std::function<void()>& action) {
        Note(fmt::format("{} at {}", name, player_.Score().Score));
        const int before = player_.Score().Score;
        const int records = Records();
        action();
        player_.Settle();
        const int now = Records();
        if (now == records + 1) {
            befores_.push_back(before);
        } else if (now == 0) {
            // Nothing before the wand can be undone. From an empty history, undoing everything ends no higher.
            befores_.clear();
            baseline_ = player_.Score().Score;
        } else {
            ASSERT_EQ(now, records) << Trail();
        }
    }

    void Move() {
        std::vector<CardAndStack> moves;
        Zazevovu& game = player_.Game();
        for (const Card* card : game.GetCards()) {
            const Rules rules(game.GetTable(), game.IsDraw3(), !card->IsTopCard());
            if (!rules.MayPickUp(*card)) continue;
            for (const Stack& stack : game.GetTable().Targets()) {
                if (!rules.Test(stack, *card)) continue;
                // Cards going home and coming back out are where points are won and lost.
                const int weight = IsFoundation(stack.Id) ? 3 : IsFoundation(card->StackId) ? 2 : 1;
                moves.insert(moves.end(), weight, CardAndStack(*card, stack));
            }
        }
        if (moves.empty()) return;

        const CardAndStack move = moves[random_.Next(static_cast<int>(moves.size()))];
        Card& card = *move.GetCard();
        Act(fmt::format("{} from {} to {}", CardName(card.Id), card.StackId, move.stackId),
            [&] { player_.Play({static_cast<deals::Card>(card.Id), move.stackId}); });
    }

    void UndoOnce() {
        const int steps = player_.Score().Step;
        const int score = player_.Score().Score;
        Note(fmt::format("undo at {}", score));
        player_.Tap("UndoButton");
        player_.Settle();
        if (befores_.empty()) {
            ASSERT_EQ(player_.Score().Score, score) << Trail();
            return;
        }
        const int before = befores_.back();
        befores_.pop_back();
        ASSERT_EQ(player_.Score().Step, steps + 1) << Trail();
        ASSERT_LE(player_.Score().Score, before) << "above the score before the action that was undone" << Trail();
        if (befores_.empty()) {
            ASSERT_LE(player_.Score().Score, baseline_) << "above the score before everything undone" << Trail();
        }
    }

    void UndoSome(int undos) {
        for (; undos > 0 && !befores_.empty() && !HasFailed(); --undos) UndoOnce();
    }

    /// As a player who leaves the game and comes back.
    void Restart() {
        player_.Restart();
        SettingManager::Instance()->SetAutoComplete(false);
        player_.SetChecksChanges(false);
        Time().SetScale(20);
    }

    /// What a restart does to the game, without starting the app again: the game that a pause stores is put back.
    void StoreAndReload() {
        player_.Pause();
        player_.Resume();
        const std::optional<GameSaveData> stored = GameSaveHelper::Load();
        ASSERT_TRUE(stored) << Trail();
        player_.Game().ResetRecord();
        player_.Driver().Restore(*stored, GameState::Playing);
    }

    void Note(std::string action) {
        trail_.push_back(std::move(action));
        if (trail_.size() > 12) trail_.pop_front();
    }

    std::string Trail() const {
        std::ostringstream text;
        text << "\nseed " << case_.seed << ", the last actions:";
        for (const std::string& action : trail_) text << "\n  " << action;
        text << "\nnow " << player_.Score().Score;
        return text.str();
    }

    Case case_;
    GameHarness player_;
    platform::Random random_;
    /// The score before each action that can be undone, the newest last.
    std::vector<int> befores_;
    /// The score that undoing everything may not go above.
    int baseline_ = 0;
    std::deque<std::string> trail_;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << "seed " << c.seed << " from " << c.score;
}

class UndoScoreSearch : public testing::TestWithParam<Case> {};

INSTANTIATE_TEST_SUITE_P(Runs, UndoScoreSearch, testing::ValuesIn(Cases()), NameOf);

TEST_P(UndoScoreSearch, NoUndoLeavesMoreThanTheScoreBeforeWhatItTookBack) {
    UndoSearch(GetParam()).Run(200);
}

}  // namespace
}  // namespace test
