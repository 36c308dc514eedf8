/*
 * Loads a win animation's window, collects the table's finished cards and hands them over with a
 * skip button. Play ties these steps together and returns while the animation still runs. A
 * separate task watches for the window's end, however it comes, then removes the button and
 * reports back.
 */
#include "game/screens/victory/victory_animator_utils.h"

#include <algorithm>

#include "framework/core/tasks/engine_thread.h"
#include "game/engine/driver/zazevovu_manager.h"
#include "game/engine/views/share_data.h"
#include "game/screens/hub/ui_controller.h"
#include "game/screens/hud/ui_bottom.h"
#include "platform/base/random.h"
#include "platform/host/services.h"
#include "platform/templates/template.h"

namespace game::VictoryAnimatorUtils {
namespace {

constexpr int kCycledAnimations = 4;
constexpr float kScaleRate = 2.5F;

struct Cycle {
    int NextId() {
        // A start of 3 wraps to 0 and gives id 1; the next calls give 2, 3 and 4. The ids stay
        // within 1 to 4 whatever the first value was.
        startIndex = (startIndex + 1) % kCycledAnimations;
        return startIndex + 1;
    }

    int startIndex = Rng().Range(1, kCycledAnimations + 1);
};

Task<> FinishAfter(Handle<GameVictoryAnimationBaseWin> window, Handle<Button> skip, std::function<void()> callback) {
    // Waiting for the window to die covers both a skip and the time limit. The button lies outside
    // the window, so it has to be destroyed separately.
    co_await KDX::EngineThread::WaitUntil([window] { return !KDX::IsAlive(window); });
    if (skip) skip->GetNode().Destroy();
    if (callback) callback();
}

/// How far a banner below the table has pushed the toolbar up, in screen pixels.
float ToolbarLift(const Node& table) {
    const UIController* const hub = UIController::Instance();
    if (!hub || !hub->uiBottom) return 0;
    // A toolbar whose lower edge is at 120 over a table edge at 50 gives 70; one that lies lower
    // gives 0, so the caption is never pushed down.
    return std::max(0.0F, hub->uiBottom->GetNode().WorldBounds().y - table.WorldBounds().y);
}

}  // namespace

void Play(Node& parent, std::function<void()> onCompleteCallback, std::optional<int> id) {
    // An explicit id leaves the cycle where it was.
    GameVictoryAnimationBaseWin& window = LoadVictory(parent, id ? *id : PerRun<Cycle>().NextId());
    window.SetCaptionLift(ToolbarLift(parent));
    WonCards cards = GetOKQueuesSortPokerUI(ShareData::GetCardItems());
    Button& skip = LoadTapToSkip(parent);
    // The scale rate and the caption lift must be set by now, as this call enlarges the window and
    // starts the animation.
    window.SetPokerUIAsync(std::move(cards.groups), *cards.parent, skip);
    FinishAfter(&window, &skip, std::move(onCompleteCallback));
}

GameVictoryAnimationBaseWin& LoadVictory(Node& parent, int id) {
    // Id 3 loads the template VA-0003.
    Node& node = Instantiate(Format("Animation/VictoryAnimation/VA-{0:D4}", id), &parent);
    node.SetName(Format("Victory-VA-{0}", id));
    auto& window = node.RequireComponent<GameVictoryAnimationBaseWin>();
    window.SetScaleRate(kScaleRate);
    return window;
}

Button& LoadTapToSkip(Node& parent) {
    // Recorded games are watched to their end, so their button has nothing to hit.
    const Handle driver = ZazevovuManager::Instance();
    if (driver && driver->IsRecodeAutoRun) return Node::Create("TapToSkip", &parent).AddComponent<Button>();
    return Instantiate("Animation/VictoryAnimation/TapToSkip", &parent).RequireComponent<Button>();
}

WonCards GetOKQueuesSortPokerUI(std::span<const Handle<CardItem>> items) {
    using enum PokerQueueType;
    // `items` must not be empty, since the first one supplies the parent. All four groups exist
    // from the start, even if no card falls into them.
    WonCards cards{.groups = {{RozizidevOK1, {}}, {RozizidevOK2, {}}, {RozizidevOK3, {}}, {RozizidevOK4, {}}},
                   .parent = items.front()->Transform().Parent()};
    for (const Handle<CardItem>& item : items) {
        // Cards in stacks other than 7 to 10 find no group and are left out. The rest keep the
        // order of `items`, on which GetPokerWithFlayIndex relies to find the kings last.
        const auto group = cards.groups.find(PokerQueueType{item->GetStackId()});
        if (group != cards.groups.end()) group->second.emplace_back(item);
    }
    return cards;
}

}  // namespace game::VictoryAnimatorUtils
