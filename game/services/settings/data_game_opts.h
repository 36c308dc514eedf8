#pragma once

#include "framework/core/scene_singleton.h"
#include "game/prelude.h"
#include "platform/base/random.h"

namespace game {

/// The game options that the remote configuration can change. The defaults hold until it has been read.
class DataGameOpts : public Singleton<DataGameOpts> {
public:
    static void Describe(TypeBuilder<DataGameOpts>& type);

    /// Takes effect once, the first time that the remote options are ready.
    void InitGame();

    /// Rolls whether a random game gets a deal that is known to be winnable.
    bool IsWinningDeal();

    /// The highest roll, of 0 to 99, that gives a winnable deal.
    int winningDealRate = 80;
    /// Every deal is winnable until this many games have been started.
    int randomAfterPlay = 5;
    int randomDealMax = 3;
    int rewardVideoMaxDay = 99;
    int giftMaxReceiveDay = 3;
    int giftMagicWandCount = 1;
    bool ready = false;

private:
    Random random_{Rng().NextSeed()};
};

}  // namespace game
