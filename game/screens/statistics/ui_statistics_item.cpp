/*
 * Writes one set of figures into eight text fields and keeps no copy of them. Seven pass through
 * NumberText, while the win rate comes ready as text from the figures themselves.
 */
#include "game/screens/statistics/ui_statistics_item.h"

#include "game/services/localization/local_numbers.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(UIStatisticsItem) {
    type.Name("Pento.UIStatisticsItem");
    type.Base<Component>();
    type.Field("gamePlayText", &UIStatisticsItem::gamePlayText_);
    type.Field("gameWonText", &UIStatisticsItem::gameWonText_);
    type.Field("winningStreakText", &UIStatisticsItem::winningStreakText_);
    type.Field("winText", &UIStatisticsItem::winText_);
    type.Field("bestMoveText", &UIStatisticsItem::bestMoveText_);
    type.Field("bestTimeText", &UIStatisticsItem::bestTimeText_);
    type.Field("bestScoreText", &UIStatisticsItem::bestScoreText_);
    type.Field("totalScoreText", &UIStatisticsItem::totalScoreText_);
}

// Overwrites all eight texts on each call, so a panel can be filled again without clearing it
// first. The best values get no special case: a 0, which stands for none yet, goes to NumberText
// like any other number.
void UIStatisticsItem::Set(const SuitStatistics& figures) {
    gamePlayText_->SetText(NumberText(figures.gamePlayed));
    gameWonText_->SetText(NumberText(figures.gameWin));
    winningStreakText_->SetText(NumberText(figures.winningStreak));
    winText_->SetText(figures.WinRateText());
    bestMoveText_->SetText(NumberText(figures.bestSteps));
    bestTimeText_->SetText(NumberText(figures.bestTime));
    bestScoreText_->SetText(NumberText(figures.bestScore));
    totalScoreText_->SetText(NumberText(figures.totalScore));
}

}  // namespace game
