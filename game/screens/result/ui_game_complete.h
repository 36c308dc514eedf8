/*
 * Holds the score of a won game and declares the steps that display it. The owner calls Set, and
 * the show and close hooks, the button handlers and the animation timeline then work from that one
 * copy. The progress bar is set at once by SetProgressBar and moved later by DoProgressBarAnim,
 * both using ProgressBarSize.
 */
#pragma once

#include <vector>

#include "game/engine/driver/control.h"
#include "game/engine/driver/ud_game_score.h"
#include "game/screens/daily/ud_daily.h"
#include "game/screens/hub/ui_my_dialog.h"
#include "game/services/sound/sound_manager.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// The result of a won game, and the way on to the next. Showing it is what records a daily game as solved.
class UIGameComplete : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIGameComplete>& type);

    /// Before it is shown.
    void Set(UDGameScore score) { udGameScore_ = std::move(score); }

protected:
    void OnStart() override;
    void BeforeShow() override;
    void AfterShow() override;
    void AfterClose() override;

private:
    void SetFigures() const;
    void SetProgressBar(int value) const;
    Vec2 ProgressBarSize(int value) const;
    void UpdateDaily();
    void SetReward() const;
    void SetBestPlayerText() const;
    void SetStarUseDescActive(bool active) const;
    Routine DoCompleteAnim();
    Routine DoProgressBarAnim(int value);

    void OnNewGameClick();
    void OnStarRewardVideoClick();
    void DoubleTheStars();
    void OnClickStarUseDescBtn();
    void OnClickStarUseDescCancelBtn();

    // For the window's timeline.
    void AdvanceProgressBar() { StartRoutine(DoProgressBarAnim(udGameScore_.WinProgress)); }
    // The timeline reaches these methods through the names registered in the reflection table, so
    // renaming one means changing its entry there and its use in the timeline.
    void play_sound_star_fly() { PlaySound(SoundRes::star_fly); }
    void play_sound_star_collect() { PlaySound(SoundRes::star_collect); }
    void play_sound_collect_coin() { PlaySound(SoundRes::collect_coin); }
    void play_sound_collect_coins() { PlaySound(SoundRes::collect_coins); }
    // The method name ends in a t that the sound's name lacks; the registered name has it too.
    void play_sound_Coins_Showt() { PlaySound(SoundRes::Coins_Show); }

    Handle<Text> scoreText_;
    Handle<Text> stepText_;
    Handle<Text> timeText_;
    Handle<Text> recordText_;
    Handle<Text> todayBestText_;
    Handle<Button> newGameBtn_;
    Handle<Text> newGameText_;
    Handle<Text> progressText_;
    Handle<Text> bestPlayerText_;
    Handle<Control> control_;
    Handle<Animator> gameCompleteAnimator_;
    // Its width is the length of a full progress bar.
    Handle<Node> progressBg_;
    Handle<Node> progressBar_;
    Handle<Node> rewardTheme_;
    Handle<Image> rewardThemeImage_;
    Handle<Node> rewardStar_;
    Handle<Text> rewardStarText_;
    Handle<Text> starText_;
    Handle<Button> starRewardVideoBtn_;
    Handle<Text> accountStarText_;
    // In the order of IsNewBest, since the tags are matched to the flags by index.
    std::vector<Handle<Node>> newBestTags_;
    Handle<Button> starUseDescBtn_;
    Handle<Button> starUseDescCancelBtn_;
    Handle<Node> starDescTrans_;

    // Read well after the window has opened, by the timeline and the buttons, so it must stay
    // unchanged until the window closes.
    UDGameScore udGameScore_;
    // Refreshed for daily games alone; after another mode it may hold an older day, which is not
    // read then.
    UDDaily currentUDDaily_;
};

}  // namespace game
