#pragma once

#include <optional>

#include "game/screens/hub/ui_my_dialog.h"
#include "game/services/game_start.h"
#include "platform/tasks/routine.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// Lets stars that the player already owns fly into a counter. Its clip drives it, and is its only way out.
class UIStarGet : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIStarGet>& type);

    /// The count to begin at, and the game to start afterwards.
    void SetData(int oldCoin, std::optional<GameStart> gameStart);

    // Called by the clip.
    void OnPlayStarCollectSound();
    void OnPlayCoinCollectAnim() { StartRoutine(DoPlayCoinCollectAnim()); }
    void OnStarAnimComplete();

protected:
    void OnStart() override { SetSafeContentLayout(); }
    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;

private:
    Routine DoPlayCoinCollectAnim();

    Handle<Animator> starAnim_;
    std::optional<GameStart> gameStart_;
    int oldCoin_ = 0;  // The count shown.
    Handle<Text> coinText_;
    Handle<Text> gainText_;
};

}  // namespace game
