#pragma once

#include "game/prelude.h"
#include "platform/reflection/type.h"

namespace game {

/// The retention record: what the player has done since the start of the last day that was reported.
struct PlayRound {
    static void Describe(TypeBuilder<PlayRound>& type);

    /// Begins a new day now.
    void SetNewLogin();

    int gameStart = 0;
    int gameComplete = 0;
    int loginTime = 0;       ///< Unix seconds.
    int firstloginTime = 0;  ///< Unix seconds.
    bool isNewPlayer = false;
};

}  // namespace game
