#pragma once

#include <functional>
#include <optional>
#include <span>

#include "game/engine/views/card_item.h"
#include "game/screens/victory/game_victory_animation_base_win.h"

/// The way into the win animations.
namespace game::VictoryAnimatorUtils {

struct WonCards {
    PokerGroups groups;
    /// Where the table keeps its card views.
    Node* parent = nullptr;
};

/// Plays an animation of the table's cards under `parent`, and calls back once its window is gone. Without an id
/// it is the next of the first four, which take turns from a random one.
void Play(Node& parent, std::function<void()> onCompleteCallback, std::optional<int> id = std::nullopt);

GameVictoryAnimationBaseWin& LoadVictory(Node& parent, int id);
/// An invisible button over the whole screen; inactive at first.
Button& LoadTapToSkip(Node& parent);
/// `items` are the card views by card id.
WonCards GetOKQueuesSortPokerUI(std::span<const Handle<CardItem>> items);

}  // namespace game::VictoryAnimatorUtils
