#include "tests/game/game_harness.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "game/engine/driver/main_scene.h"
#include "game/engine/save/game_save_helper.h"
#include "game/engine/views/share_data.h"
#include "platform/scene/scene.h"
#include "platform/standins/mediation/house_ad.h"
#include "sdk/ads/ad_sdk.h"
#include "tests/support/folders.h"

namespace test {
namespace {

using namespace game;

constexpr double kLongestWait = 30;
constexpr double kLongestWinSeconds = 10;
constexpr int kMostAdsWhileSettling = 3;
constexpr double kAdLeavingSeconds = 0.5;

Harness::Start StartAfter(Harness::Start prepare) {
    return [prepare = std::move(prepare)] {
        if (prepare) prepare();
        LoadMainScene();
    };
}

/// In screen pixels, from a card's top left corner.
Vec2 GripOffset() {
    const Vec2 size = ShareData::GetCardItem(0)->GetNode().WorldBounds().Size();
    return size * Vec2(0.2F, -0.06F);
}

}  // namespace

const std::vector<deals::Deal>& ShippedDeals(int drawCount) {
    static std::map<int, std::vector<deals::Deal>> cache;
    if (!cache.contains(drawCount)) {
        cache[drawCount] = deals::ReadDeals(SourceFolder() / "assets/levels" / (deals::TableName(drawCount) + ".tsv"));
    }
    return cache[drawCount];
}

GameHarness::GameHarness(DeviceInfo device, Start prepare, std::uint32_t seed)
    : Harness(StartAfter(std::move(prepare)), std::move(device), seed) {
    WaitForTable();
}

void GameHarness::Restart(Ending ending) {
    Harness::Restart(ending);
    WaitForTable();
}

void GameHarness::WaitForTable() {
    if (!WaitUntil([this] { return Driver().IsReady(); })) throw std::runtime_error("the table is never set up");
    Step(6);  // Restored columns are tightened a few frames later.
    Settle();
}

GameSaveData GameHarness::Snapshot() const {
    return GameSaveHelper::Snapshot(Game(), GameMode::Random, {}, 0, Game().IsDraw3() ? 3 : 1);
}

void GameHarness::Settle() {
    const auto isSettled = [this] { return !Game().IsAutoPlay() && Game().AreCardsAtRest(); };
    if (!WaitClosingAds(isSettled, kLongestWait)) throw std::runtime_error("the table never comes to rest");
}

bool GameHarness::WaitClosingAds(const std::function<bool()>& condition, double limitSeconds) {
    // A full-screen ad that comes meanwhile holds the table still, until it is closed as a player would.
    for (int ad = 0; ad <= kMostAdsWhileSettling; ++ad) {
        if (!WaitUntil([&] { return condition() || IsAdUp(); }, limitSeconds)) return false;
        if (condition()) return true;
        DismissAd();
    }
    return false;
}

void GameHarness::Load(const Position& position) {
    Game().ResetRecord();  // The game leaves a fresh table's undo list alone when the position has no records.
    Driver().Restore(position.ToSnapshot(), GameState::Playing);
    Driver().SetGameState(GameState::Playing);
    for (const int column : Game().tableauStackIds) {
        Game().GetStackItem(column)->ReLayoutCards();
    }
    Step();
}

void GameHarness::NewGame(GameMode mode, bool draw3) {
    const GameStart request{.isDraw3 = draw3, .dateTime = GetClock().Now(), .mode = mode, .notShowInti = true};
    EventManager::PostMessageData(MsgType::Game_NewGame, request);
    Settle();
}

Vec2 GameHarness::GripOn(const CardItem& view) const {
    return Vec2(view.GetNode().WorldPosition()) + GripOffset();
}

Vec2 GameHarness::GripOver(int stackId) const {
    const Card* const top = Game().GetStack(stackId)->GetTopCard();
    return top ? GripOn(*top->GetCardItem())
               : Vec2(Game().GetStackItem(stackId)->GetNode().WorldPosition()) + GripOffset();
}

void GameHarness::TapStock() {
    Tap(Game().GetStackItem(kStock)->GetNode().WorldBounds().Center());
}

void GameHarness::Play(deals::Move move) {
    if (move.TouchesStock()) {
        TapStock();
    } else {
        Drag(GripOn(*Game().GetCardItem(move.card)), GripOver(move.stack), 2 * kFrameSeconds);
    }
}

void GameHarness::PlaySolution() {
    const int level = Driver().CurrentPlayLevel().value().Id;
    for (const deals::Move move : ShippedDeals(Game().IsDraw3() ? 3 : 1).at(level).solution) {
        Play(move);
        if (!move.TouchesStock() && Game().GetCard(move.card)->StackId != move.stack) {
            throw std::runtime_error("the table refuses the move " + deals::ToString(move));
        }
        if (!WaitUntil([this] { return Game().IsAutoPlay() || Game().AreCardsAtRest(); }) || Game().IsAutoPlay())
            return;
    }
}

void GameHarness::Win() {
    // A full-screen ad holds the app still, and the table with it: close it first, as a player would.
    for (int ad = 0; ad < kMostAdsWhileSettling && IsAdUp(); ++ad) DismissAd();
    GameSaveData lastMove = Position{.columns = {"Kd"}, .foundations = "Kc Kh Ks Qd"}.ToSnapshot();
    lastMove.score = Score().Score;
    lastMove.step = Score().Step;
    lastMove.time = std::to_string(Score().Time);
    Game().ResetRecord();
    Game().Load(lastMove);
    Driver().AutoComplete();
    // One may also come while the cards fly home: a resume ad is announced a second before it shows.
    if (!WaitClosingAds([this] { return Score().IsWin; }, kLongestWinSeconds)) {
        throw std::runtime_error("the game is never won");
    }
}

void GameHarness::WaitForVideo() {
    if (!WaitUntil([] { return QK::AdSdk::Instance()->IsVideoReady(); }, kLongestWait)) {
        throw std::runtime_error("no video is ever loaded");
    }
}

void GameHarness::WatchVideo() {
    if (!WaitUntil([this] { return IsShown("RewardedVideo/Earned"); })) throw std::runtime_error("no video plays");
    DismissAd();
}

bool GameHarness::IsAdUp() {
    // A stand-in puts its full-screen ad at a root of the front layer. The waits ask every frame, and a walk through
    // the whole scene would cost more than the frame itself.
    const auto isAd = [](const Node* root) {
        return root->GetLayer() == Layer::Front && root->IsActive() && root->GetComponent<standins::HouseAd>();
    };
    return std::ranges::any_of(CurrentScene().Roots(), isAd);
}

void GameHarness::DismissAd() {
    if (!IsAdUp()) return;
    PressBack();
    Wait(kAdLeavingSeconds);
}

const std::vector<Message>& GameHarness::Listen(std::string_view name) {
    const auto inbox = inboxes_.emplace_back(std::make_shared<std::vector<Message>>());
    EventManager::AddListener(name, Driver(), [inbox](const Message& message) { inbox->push_back(message); });
    return *inbox;
}

}  // namespace test
