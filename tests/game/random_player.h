#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/base/random.h"
#include "tests/game/game_harness.h"

namespace test {

/// What the rules allow to have happened to the player's stars and wands since they were last looked at.
class Ledger {
public:
    /// Call it before each start of the game.
    void Listen();
    /// Takes the present figures as correct.
    void Open();
    /// Throws when the figures have changed without a reason.
    void Audit();
    /// Call it once the table is set up, after each start: it follows the wands from then on.
    void FollowWands();
    /// After a restart: a wand whose move the table no longer shows must be the player's again, be it bought or
    /// earned. Throws when it is not.
    void AuditWandsAfter(TestRuntime::Ending ending);

    int Wins() const { return wins_; }

private:
    /// The stars, and the prices of all that they have bought.
    static int Wealth();

    int wealth_ = 0;
    int wands_ = 0;
    int wins_ = 0;
    int lastAward_ = 0;
    int videosUnpaid_ = 0;
    int wandsAskedFor_ = 0;
    /// Wands that videos paid for and that came since the last look, each spent at once or else kept.
    int wandsEarned_ = 0;
    /// Whether the table played itself as the last wand was asked for, which refuses it.
    bool wasAutoPlay_ = false;
    /// The cards that wands have taken home in this deal.
    std::vector<int> wandCards_;
};

/// Plays the whole game at random, with every ad format on, and without waiting for anything to finish. The same
/// seed plays the same way. It throws, with its last actions and after a screenshot, as soon as the game breaks one of
/// its promises.
class RandomPlayer : private Ledger, public GameHarness {
public:
    explicit RandomPlayer(std::uint32_t seed);

    void Play(int inputs);
    using Ledger::Wins;

private:
    struct Action {
        const char* name;
        int weightAtTable;
        int weightInWindow;
        void (RandomPlayer::*run)();
    };

    const Action& ChooseAction();
    bool IsAtTable() const;
    platform::Vec2 RandomPoint();
    const game::CardItem& RandomCard();

    void FollowHint();
    void TapRandomCard() { Tap(GripOn(RandomCard())); }
    void DragRandomCard();
    void HoldCard();
    void TapControl();
    void TapAnywhere() { Tap(RandomPoint()); }
    void Swipe() { Drag(RandomPoint(), RandomPoint(), 0.05); }
    void Glance() { Step(random_.Range(1, 25)); }
    void Linger() { Wait(random_.Range(1.0F, 6.0F)); }
    void GoAway();
    void StartAgain();
    void WinAtOnce();

    void CheckEveryCardIsOnOneStack() const;
    void CheckViewsOnceSettled();
    void CheckANewGameCanBeReached();
    bool TapIfPossible(std::string_view path);

    std::uint32_t seed_;
    platform::Random random_;
    std::deque<std::string> lastActions_;
};

}  // namespace test
