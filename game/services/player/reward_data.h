/*
 * Pairs a kind of reward with its amount, for `UI_ReceiveReward`.
 */
#pragma once

namespace game {

enum class RewardType { Gift = 0, MagicWand = 1 };

struct RewardData {
    RewardType type = RewardType::Gift;
    int count = 0;
};

}  // namespace game
