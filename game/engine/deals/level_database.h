#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/engine/deals/level.h"
#include "platform/scene/component.h"
#include "platform/storage/sql_database.h"

namespace game {

/// The shipped database of winnable deals. A query that fails is logged and gives none.
class LevelDatabase : public Component {
public:
    static void Describe(TypeBuilder<LevelDatabase>& type);

    std::optional<std::vector<int>> QueryInts(const std::string& sql);
    /// The query selects the columns Id and Cards.
    std::optional<std::vector<Level>> QueryLevels(const std::string& sql);

private:
    SqlDatabase& Connection();

    /// Below the asset folder.
    std::string file_;
    std::optional<SqlDatabase> connection_;
};

}  // namespace game
