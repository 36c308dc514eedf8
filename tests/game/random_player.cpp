/*
 * Plays the game with weighted random inputs and checks after each one that cards, stars and wands
 * still add up. `Play` picks an action, runs it, then looks for exceptions, counts the cards on
 * the stacks and calls `Audit`. The ledger hears of wins, wands and videos through messages and
 * holds the player's real figures against them. A broken rule throws from `Require`, and `Play`
 * adds the recent actions and a screenshot. A restart ends the subscriptions, so `Listen` runs
 * again before each start and `FollowWands` after it.
 */
#include "tests/game/random_player.h"

#include <fmt/ranges.h>

#include "game/engine/driver/ud_game_score.h"
#include "game/screens/hub/ui_controller.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/themes/theme_manager.h"
#include "platform/input/event_system.h"
#include "platform/messaging/broadcaster.h"
#include "platform/resources/files.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/stage.h"
#include "sdk/ads/msg_define.h"

namespace test {

using namespace game;
using namespace platform;

namespace {

constexpr int kCardCount = 52;
constexpr int kStarsForAVideo = 100;
constexpr std::size_t kActionsRemembered = 80;
constexpr int kTriesToReachANewGame = 40;

// The arguments are evaluated even when the check holds, so they must be valid to read in that
// case too.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... arguments) {
    if (!holds) throw std::runtime_error(fmt::format(complaint, std::forward<Args>(arguments)...));
}

/// Only the example's options: its settings would fill the console.
class AllAdFormats : public AssetSource {
public:
    std::optional<std::string> ReadFile(std::string_view path) const override {
        if (path != "Text/default.csv") return std::nullopt;
        // Without the qualifier the name would find this member function instead of the one that
        // reads from disk.
        return platform::ReadFile(SourceFolder() / "examples/ads" / path);
    }
    std::vector<std::string> List(std::string_view /*folder*/) const override { return {}; }
};

}  // namespace

void Ledger::Listen() {
    const auto onWin = [this](const Message& message) {
        const UDGameScore& win = *message.DataAs<UDGameScore>();
        // A win pays 25 stars and 25 more for each new best, so two new bests make 75.
        Require(win.AddStar == 25 * (1 + std::ranges::count(win.IsNewBest, true)), "a win paid {}", win.AddStar);
        ++wins_;
        lastAward_ = win.AddStar;
        // The award and the wand for full progress are added to the expected figures here, so
        // `Audit` sees no unexplained gain after a win.
        wealth_ += win.AddStar;
        if (win.WinProgress == PlayerManager::WinProgressMax) ++wands_;
    };
    const auto onWand = [this](const Message& message) {
        // The message carries true for a wand that was earned and false for one that the player
        // asked to use.
        ++(*message.DataAs<bool>() ? wandsEarned_ : wandsAskedFor_);
        // Taken down before the driver acts on the request, because a wand that is accepted sets
        // the table playing itself. `FollowWands` compares the two states.
        wasAutoPlay_ = ZazevovuManager::Instance()->IsAutoPlay();
    };
    // Every deal is stored at once, so no restart brings back the cards of the one before.
    const auto onDeal = [this] { wandCards_.clear(); };
    const auto onAd = [this](const QK::AdBase&, QK::AdEvent event) {
        // Set to 1 rather than counted up, so a video reported twice still accounts for one
        // payment.
        if (event == QK::AdEvent::rewardvideo_finished) videosUnpaid_ = 1;
    };
    Messages().Subscribe(std::string(MsgType::UI_ShowGameComplete), onWin).Detach();
    Messages().Subscribe(std::string(MsgType::Game_MagicUse), onWand).Detach();
    Messages().Subscribe(std::string(MsgType::Game_NewGame), [onDeal](const Message&) { onDeal(); }).Detach();
    Messages().Subscribe(std::string(MsgType::Game_ReplaceGame), [onDeal](const Message&) { onDeal(); }).Detach();
    Broadcasts().Subscribe(QK::MsgDefine::MESSAGE_ADSDK_EVENT, onAd).Detach();
}

void Ledger::Open() {
    wealth_ = Wealth();
    wands_ = PlayerManager::Instance()->MagicCount();
}

// A gain in stars needs a finished video and must be either the fixed sum or the last win's award
// once more. A loss fails too, as neither sum is negative. Purchases do not show, because `Wealth`
// counts what was bought at its price.
void Ledger::Audit() {
    if (const int gain = Wealth() - wealth_; gain != 0) {
        Require(videosUnpaid_-- > 0 && (gain == kStarsForAVideo || gain == lastAward_), "{} stars from nowhere", gain);
    }
    // Cleared at each look, whether or not the balance moved. A wand that was earned and spent
    // between two looks leaves the balance as it was, and must not excuse a later one.
    const int earned = std::exchange(wandsEarned_, 0);
    if (const int spent = wands_ - PlayerManager::Instance()->MagicCount(); spent > 0) {
        // At most one wand may go between two looks. A request that used none stays counted until
        // a wand does go.
        Require(spent == 1 && std::exchange(wandsAskedFor_, 0) > 0, "{} wands went without a reason", spent);
    } else if (spent < 0) {
        Require(-spent <= earned, "{} wands came without a reason", -spent);
    }
    // The present figures become the new baseline, so each change is judged once.
    Open();
}

void Ledger::FollowWands() {
    // After the driver has taken the request, the wand swings over its card, which has not moved yet.
    const auto onWandTaken = [this](const Message&) {
        const ZazevovuManager& driver = *ZazevovuManager::Instance();
        // Only a change from a resting table to one that plays itself means the wand was accepted.
        // If the table was already playing, or still is not, no card is recorded.
        if (wasAutoPlay_ || !driver.IsAutoPlay()) return;
        if (const auto target = driver.FindMagicMove()) wandCards_.push_back(target->cardId);
    };
    Messages().Subscribe(std::string(MsgType::Game_MagicUse), onWandTaken).Detach();
}

void Ledger::AuditWandsAfter(TestRuntime::Ending ending) {
    const Zazevovu& game = ZazevovuManager::Instance()->CurrentGame();
    if (!game.HasDeal()) wandCards_.clear();  // Nothing was restored to look at.

    // A card that a wand took home never lies face down again in its deal, nor in the waste or the stock.
    const auto isLost = [&](int id) {
        const Card& card = *game.GetCard(id);
        // Relies on the numbering of the stacks: the waste and the stock have ids from `kWasteTop`
        // up, the columns and foundations lower ones.
        return !card.IsUp || card.StackId >= kWasteTop;
    };
    // Lost cards leave the list, and the others are followed through further restarts. With 3
    // wands left and one of two cards lost, the player must now have 4.
    const int lost = static_cast<int>(std::erase_if(wandCards_, isLost));
    const int wands = PlayerManager::Instance()->MagicCount();
    Require(wands == wands_ + lost, "{} wands after a {} that lost {} wand moves, where {} were left", wands,
            ending == TestRuntime::Ending::Crash ? "crash" : "restart", lost, wands_);
    // Without this the next `Audit` would take the returned wands for ones that came without a
    // reason.
    wands_ = wands;
}

// Spending moves value from the first term to the others: with 300 stars and goods worth 200,
// buying a theme for 150 leaves 150 + 350, still 500.
int Ledger::Wealth() {
    const UserTheme& owned = PlayerManager::Instance()->GetUserTheme();
    int wealth = PlayerManager::Instance()->Star();
    for (const ThemeData& row : ThemeManager::Instance()->GetThemeDatas()) {
        if (owned.ContainTheme(row.id)) wealth += row.star;
    }
    for (const ThemeData& row : ThemeManager::Instance()->GetCardbacks()) {
        if (owned.ContainCardback(row.id)) wealth += row.star;
    }
    return wealth;
}

// The harness starts the game from its own constructor, and that already calls `Listen`. It works
// because `Ledger` is the first base and so is complete by then; the order of the bases must stay.
RandomPlayer::RandomPlayer(std::uint32_t seed)
    : GameHarness(
          {},
          [ledger = static_cast<Ledger*>(this)] {
              Assets().Overlay(std::make_shared<AllAdFormats>());
              ledger->Listen();
          },
          seed),
      seed_(seed),
      random_(seed) {
    Open();
    FollowWands();
}

void RandomPlayer::Play(int inputs) {
    for (int input = 0; input < inputs; ++input) {
        const Action& action = ChooseAction();
        // Noted before it runs, so an action that fails is the last in the report.
        lastActions_.emplace_back(action.name);
        if (lastActions_.size() > kActionsRemembered) lastActions_.pop_front();
        try {
            (this->*action.run)();
            if (IsPaused()) Resume();
            const std::vector<std::string> exceptions = TakeExceptions();
            Require(exceptions.empty(), "{}", fmt::join(exceptions, "; "));
            CheckEveryCardIsOnOneStack();
            Audit();
        } catch (const std::exception& error) {
            Screenshot(fmt::format("random_play/seed_{}", seed_));
            throw std::runtime_error(
                fmt::format("input {}: {}\nafter: {}", input, error.what(), fmt::join(lastActions_, ", ")));
        }
    }
}

// Draws an action in proportion to its weight in the column that fits the present screen. The
// weights need no fixed sum, as the total is added up here. The table is static, so the returned
// reference stays valid.
const RandomPlayer::Action& RandomPlayer::ChooseAction() {
    static constexpr Action kActions[] = {
        {"hint", 380, 0, &RandomPlayer::FollowHint},
        {"tap card", 110, 0, &RandomPlayer::TapRandomCard},
        {"drag card", 70, 0, &RandomPlayer::DragRandomCard},
        {"hold card", 15, 0, &RandomPlayer::HoldCard},
        {"control", 70, 480, &RandomPlayer::TapControl},
        {"tap", 30, 60, &RandomPlayer::TapAnywhere},
        {"swipe", 10, 30, &RandomPlayer::Swipe},
        {"back", 15, 170, &RandomPlayer::PressBack},
        {"glance", 250, 220, &RandomPlayer::Glance},
        {"linger", 4, 20, &RandomPlayer::Linger},
        {"go away", 8, 8, &RandomPlayer::GoAway},
        {"restart", 2, 2, &RandomPlayer::StartAgain},
        {"win", 4, 0, &RandomPlayer::WinAtOnce},
        {"look", 30, 8, &RandomPlayer::CheckViewsOnceSettled},
        {"new game", 2, 4, &RandomPlayer::CheckANewGameCanBeReached},
    };
    const auto weight = IsAtTable() ? &Action::weightAtTable : &Action::weightInWindow;
    int total = 0;
    for (const Action& action : kActions) total += action.*weight;

    int roll = random_.Next(total);
    // Takes off one weight after another until the roll falls below zero. At the table a roll of
    // 400 leaves 20 after "hint" and goes negative at "tap card". A weight of 0 cannot be hit, and
    // as the roll is less than the total, some action always is.
    return *std::ranges::find_if(kActions, [&](const Action& action) { return (roll -= action.*weight) < 0; });
}

// Tests what lies topmost at the middle of the stock. A window that covers it takes the hit, and
// then the weights for windows apply.
bool RandomPlayer::IsAtTable() const {
    const Node* const hit = CurrentStage().HitTest(Game().GetStackItem(kStock)->GetNode().WorldBounds().Center());
    return hit && hit->IsAtOrBelow(Game().GetNode()) && Driver().IsGaming();
}

Vec2 RandomPlayer::RandomPoint() {
    // Braces evaluate from left to right, so x is drawn before y with any compiler and a seed
    // gives the same points.
    return Device().screen.Size() * Vec2{random_.Value(), random_.Value()};
}

const CardItem& RandomPlayer::RandomCard() {
    return *Game().GetCardItem(random_.Next(kCardCount));
}

void RandomPlayer::FollowHint() {
    const std::optional<CardAndStack> hint = Game().HintTest();
    // With no move to make, or with the stock as the hint, the stock is tapped so that the game
    // goes on.
    if (!hint || hint->IsStockTouch()) {
        TapStock();
    } else {
        Drag(GripOn(*Game().GetCardItem(hint->cardId)), GripOver(hint->stackId), 0.03);
    }
}

void RandomPlayer::DragRandomCard() {
    // Drawn in a statement of its own, so the card comes before the stack in the random sequence.
    // Within one call the order would be up to the compiler.
    const Vec2 from = GripOn(RandomCard());
    Drag(from, GripOver(random_.Next(kStackCount)), 0.05);
}

// Interrupts a drag halfway: by leaving the app, by the back button, by some frames passing or by
// a second finger. The move and release still follow, even if the game has let go of the card by
// then.
void RandomPlayer::HoldCard() {
    Press(GripOn(RandomCard()));
    Move(RandomPoint());
    switch (random_.Next(4)) {
        case 0: GoAway(); break;
        case 1: PressBack(); break;
        case 2: Glance(); break;
        default: Press(RandomPoint(), 1); Release(1);
    }
    Move(RandomPoint());
    Release();
}

void RandomPlayer::TapControl() {
    auto controls = CurrentScene().FindComponents<platform::Control>();
    random_.Shuffle(controls);
    for (const platform::Control* control : controls) {
        // Developer mode has rules of its own.
        const Node& node = control->GetNode();
        if (node.Name().starts_with("Target") || !CanTap(node)) continue;

        // Replaces the plain "control" that `Play` has just noted, so that a failure names what
        // was tapped.
        lastActions_.back() = node.Parent()->Name() + "/" + node.Name();
        // Worked out before the first tap, which may close the window or move the control. The
        // second tap hits whatever is at that point by then.
        const Vec2 point = PointOn(node);
        Tap(point);
        if (random_.Next(5) == 0) Tap(point);
        return;
    }
    Step();
}

void RandomPlayer::GoAway() {
    // Minutes: nothing in two cases of seven, then moments, a day, forty days, and two days
    // backwards. The clock changes during the pause, so the game meets the new time as it resumes.
    constexpr double kMinutesAway[] = {0, 0, 2, 15, 1440, 40 * 1440, -2 * 1440};
    Pause();
    GetClock().Advance(TimeSpan::FromMinutes(kMinutesAway[random_.Next(std::size(kMinutesAway))]));
    Resume();
}

void RandomPlayer::StartAgain() {
    const Ending ending = random_.Next(2) == 0 ? Ending::Quit : Ending::Crash;
    Restart(ending);
    FollowWands();
    // Must come before the `Audit` in `Play`, which would otherwise compare with the wands from
    // before the restart.
    AuditWandsAfter(ending);
}

void RandomPlayer::WinAtOnce() {
    if (!Game().IsAutoPlay() && Game().AreCardsAtRest()) Win();
}

void RandomPlayer::CheckEveryCardIsOnOneStack() const {
    std::array<int, kCardCount> places{};
    for (int id = 0; id < kStackCount; ++id) {
        for (const Card* card : Game().GetStack(id)->GetCards()) {
            // `at` throws on an id outside the deck, and `Play` reports that like any other
            // failure.
            ++places.at(card->Id);
            Require(card->GetCardItem()->GetStackId() == id, "card {} is on stack {} unawares", card->Id, id);
        }
    }
    // Before the first deal of a run there are no cards on the table at all.
    const int expected = Game().HasDeal() ? 1 : 0;
    for (int id = 0; id < kCardCount; ++id) Require(places[id] == expected, "card {} is on {} stacks", id, places[id]);
}

void RandomPlayer::CheckViewsOnceSettled() {
    // Twice, because what lands may set more in motion.
    for (int round = 0; round < 2; ++round) {
        Settle();
        Step(10);
    }
    // Settling may have ended the game or closed the table, and then there are no resting cards to
    // compare.
    if (!Driver().IsGaming() || Game().IsAutoPlay() || !Game().AreCardsAtRest()) return;

    for (const Card* card : Game().GetCards()) {
        const CardItem& view = *card->GetCardItem();
        const Node& node = view.GetNode();
        const int stack = view.GetStackId();
        const auto direction = IsColumn(stack) ? StackItem::SpacingDirection::Down : StackItem::SpacingDirection::None;
        const Vec2 place = Game().GetStackItem(stack)->GetCardPosition(*card, direction);
        Require(node.IsActive() && view.Alpha() == 1, "{} cannot be seen", node.Name());
        Require(glm::distance(node.AnchoredPosition(), place) < 0.5F, "{} is off its place on {} by ({}, {})",
                node.Name(), stack, node.AnchoredPosition().x - place.x, node.AnchoredPosition().y - place.y);
        Require(node.FindDescendant("Front")->IsActive() == view.IsUp(), "{} shows the wrong side", node.Name());
        const bool isTop = card == Game().GetStack(stack)->GetTopCard();
        // Stock cards lie face down. Elsewhere a card must be face up, unless it is in a column
        // with another card on top of it.
        Require(stack == kStock ? !view.IsUp() : view.IsUp() || (IsColumn(stack) && !isTop),
                "{} lies the wrong way up on {}", node.Name(), stack);
    }
}

void RandomPlayer::CheckANewGameCanBeReached() {
    const int gamesBefore = PlayerManager::Instance()->PlayTime();
    for (int attempt = 0; attempt < kTriesToReachANewGame; ++attempt) {
        // Each attempt is audited by itself, because `Audit` accepts only one payment and one
        // spent wand at a time.
        Audit();
        if (PlayerManager::Instance()->PlayTime() > gamesBefore) return;

        // Stops at the first control that can be tapped, so one attempt makes one tap. If there is
        // none, the back button has to lead out of the present window.
        const bool tapped = TapIfPossible("UIGameComplete/NewGame") || TapIfPossible("UIMenu/NewGameButton") ||
                            TapIfPossible("Toolbar/PlayButton") || TapIfPossible("TapToSkip") ||
                            TapIfPossible("Toolbar/Arrow");
        if (!tapped) PressBack();
        Wait(0.6);
    }
    Require(false, "no way leads to a new game; the middle of the screen is {}",
            Handle(CurrentStage().HitTest(Device().screen.Size() / 2.0F))->Path());
}

bool RandomPlayer::TapIfPossible(std::string_view path) {
    // A missing node is an ordinary answer here, since most of the paths belong to windows that
    // are not open.
    const Node* const node = TryFind(path);
    if (!node || !CanTap(*node)) return false;
    Tap(*node);
    return true;
}

}  // namespace test
