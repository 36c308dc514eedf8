#pragma once

#include "game/prelude.h"
#include "game/services/player/statistics_data.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// The eight figures of one draw mode, or of all games.
class UIStatisticsItem : public Component {
public:
    static void Describe(TypeBuilder<UIStatisticsItem>& type);

    void Set(const SuitStatistics& figures);

private:
    Handle<Text> gamePlayText_;
    Handle<Text> gameWonText_;
    Handle<Text> winningStreakText_;
    Handle<Text> winText_;
    Handle<Text> bestMoveText_;
    Handle<Text> bestTimeText_;
    Handle<Text> bestScoreText_;
    Handle<Text> totalScoreText_;
};

}  // namespace game
