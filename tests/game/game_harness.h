#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/engine/driver/zazevovu_manager.h"
#include "game/services/messages/event_manager.h"
#include "tests/game/position.h"
#include "tests/support/harness.h"
#include "tools/deals/deal_file.h"

namespace test {

/// The shipped deals of a draw mode, 1 or 3, with their solutions.
const std::vector<deals::Deal>& ShippedDeals(int drawCount);

/// The whole game with a player in front of it. It starts, and restarts, with the table set up and at rest: for a
/// new player that is a first deal. Cards go by the names of `CardId`.
class GameHarness : public Harness {
public:
    /// `prepare` runs before each start, for example to fill the store.
    explicit GameHarness(platform::DeviceInfo device = {}, Start prepare = {}, std::uint32_t seed = 1);

    void Restart(Ending ending = Ending::Quit) override;

    game::ZazevovuManager& Driver() const { return *game::ZazevovuManager::Instance(); }
    game::Zazevovu& Game() const { return Driver().CurrentGame(); }
    game::GameScore& Score() const { return Game().GetGameScore(); }
    game::CardItem& View(std::string_view card) const { return *Game().GetCardItem(CardId(card)); }
    int StackOf(std::string_view card) const { return View(card).GetStackId(); }
    /// What would be saved now, but for the mode, the date and the level.
    game::GameSaveData Snapshot() const;

    /// Waits until no card moves and the table no longer plays itself. After a win that takes the whole animation. A
    /// full-screen ad that comes meanwhile, and pauses the game, is closed.
    void Settle();
    /// Replaces the game with one in progress.
    void Load(const Position& position);
    /// Starts a game as the menu does, and waits for the deal.
    void NewGame(game::GameMode mode = game::GameMode::Winnable, bool draw3 = false);

    /// A point on the part of the card that shows even when it is covered.
    platform::Vec2 GripOn(const game::CardItem& view) const;
    /// Where that point has to be for the card to lie on the stack.
    platform::Vec2 GripOver(int stackId) const;

    // These play with the pointer, and do not wait for the cards.
    void TapCard(std::string_view card) { Tap(GripOn(View(card))); }
    void DragCard(std::string_view card, int stackId) {
        Play(deals::Move{static_cast<deals::Card>(CardId(card)), stackId});
    }
    void TapStock();
    void Play(deals::Move move);

    /// Plays the solution of the level that has just been dealt, until the game finishes itself or is won.
    void PlaySolution();
    /// Wins the game in progress the short way, and stops as the win animation begins. Full-screen ads that are up
    /// or come meanwhile are closed.
    void Win();

    /// Waits until the ads have a rewarded video to show.
    void WaitForVideo();
    /// Watches the video that is coming up to its end, and closes it.
    void WatchVideo();
    /// Whether a full-screen ad is up, which keeps the app paused until it is closed.
    static bool IsAdUp();
    /// Closes the full-screen ad, if one is up.
    void DismissAd();

    /// Collects the messages of that name from now on, until the next restart.
    const std::vector<platform::Message>& Listen(std::string_view name);

private:
    void WaitForTable();
    /// Waits until the condition holds, closing the full-screen ads that come meanwhile, each with a fresh limit.
    /// False when it still does not hold after that long, or after more ads than a player ever meets in a row.
    [[nodiscard]] bool WaitClosingAds(const std::function<bool()>& condition, double limitSeconds);

    std::vector<std::shared_ptr<std::vector<platform::Message>>> inboxes_;
};

}  // namespace test
