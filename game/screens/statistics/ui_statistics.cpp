/*
 * Fills three panels with the player's figures: the totals over all modes, and those kept under
 * the keys 1 and 3. Showing the page and confirming a reset both start UpdateShow, which runs
 * SetAll beside itself and spreads the work over several frames. The statistics are fetched anew
 * at each step through PlayerManager, so no figures are stored in the page.
 */
#include "game/screens/statistics/ui_statistics.h"

#include <algorithm>

#include "game/screens/hub/ui_controller.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/tools/held_counts.h"
#include "platform/tasks/waits.h"

namespace game {
namespace {

constexpr double kFillPauseSeconds = 0.1;

StatisticsData& Statistics() {
    return PlayerManager::Instance()->GetStatisticsData();
}

/// The lower of two bests, of which 0 means none yet.
int Lowest(int a, int b) {
    // With one best missing, max picks the other: 0 and 95 give 95, while 80 and 95 give 80. Two
    // zeros stay 0.
    return a == 0 || b == 0 ? std::max(a, b) : std::min(a, b);
}

/// Streaks do not add up, so that of the sum stays 0.
void AddTo(SuitStatistics& sum, const SuitStatistics& mode) {
    // Added in 64 bits, so that two counts near the 32-bit limit do not overflow before HeldCount
    // gets the sum.
    sum.gamePlayed = HeldCount(std::int64_t{sum.gamePlayed} + mode.gamePlayed);
    sum.gameWin = HeldCount(std::int64_t{sum.gameWin} + mode.gameWin);
    sum.totalScore = HeldSum(std::int64_t{sum.totalScore} + mode.totalScore);
    sum.bestScore = std::max(sum.bestScore, mode.bestScore);
    sum.bestTime = Lowest(sum.bestTime, mode.bestTime);
    sum.bestSteps = Lowest(sum.bestSteps, mode.bestSteps);
}

}  // namespace

REFLECT(UIStatistics) {
    type.Name("Pento.UIStatistics");
    type.Base<UIMyDialog>();
    type.Field("allItem", &UIStatistics::allItem_);
    type.Field("draw1Item", &UIStatistics::draw1Item_);
    type.Field("draw3Item", &UIStatistics::draw3Item_);
    type.Field("closeBtn", &UIStatistics::closeBtn_);
    type.Field("okBtn", &UIStatistics::okBtn_);
    type.Field("resetBtn", &UIStatistics::resetBtn_);
}

void UIStatistics::OnStart() {
    okBtn_->onClick.Add(*this, &UIStatistics::OnCloseClick);
    closeBtn_->onClick.Add(*this, &UIStatistics::OnCloseClick);
    resetBtn_->onClick.Add(*this, &UIStatistics::OnResetClick);
    SetSafeContentLayout();
}

Routine UIStatistics::UpdateShow() {
    // Not awaited, so the pauses below do not wait for the totals to be finished.
    StartRoutine(SetAll());
    co_await WaitSeconds(kFillPauseSeconds);
    draw1Item_->Set(Statistics().Get(1));
    co_await WaitSeconds(kFillPauseSeconds);
    draw3Item_->Set(Statistics().Get(3));
}

Routine UIStatistics::SetAll() {
    // A copy, since a reset may come between two frames.
    const std::map<int, SuitStatistics> modes = Statistics().GetSuitStatistics();
    SuitStatistics all;
    for (const auto& [difficulty, mode] : modes) {
        AddTo(all, mode);
        // One mode is added per frame; the panel is set only after the last, so it shows no
        // partial total.
        co_await WaitNextFrame();
    }
    allItem_->Set(all);
}

void UIStatistics::OnResetClick() {
    UIController::Instance()->ShowMessageYNDialog("", Localize("statistice.resetConfirm"), {},
                                                  WhileAlive(*this, [this] { Reset(); }));
}

void UIStatistics::Reset() {
    Statistics().Reset();
    // The panels still hold the old figures here, so they are filled again in the same way as on
    // showing.
    StartRoutine(UpdateShow());
}

}  // namespace game
