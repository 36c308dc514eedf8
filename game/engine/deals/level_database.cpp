/*
 * Runs SQL texts against a database file that is opened at the first query and then kept. Both
 * query methods pass through TryQuery, which turns an SqlError into an empty optional; a query
 * that finds no rows gives an empty list instead.
 */
#include "game/engine/deals/level_database.h"

#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"

namespace game {
namespace {

template <class Query>
auto TryQuery(const std::string& sql, Query query) -> std::optional<decltype(query())> {
    kLog.Debug("sql: {0}", sql);
    try {
        return query();
    } catch (const SqlError& error) {
        QKLog::Error(error.what());
        return std::nullopt;
    }
}

}  // namespace

REFLECT(LevelDatabase) {
    type.Base<Component>();
    type.Field("file", &LevelDatabase::file_);
}

std::optional<std::vector<int>> LevelDatabase::QueryInts(const std::string& sql) {
    // Connection() is called inside the lambda, so an SqlError from opening the file is caught as
    // well.
    return TryQuery(sql, [&] { return Connection().QueryInts(sql); });
}

std::optional<std::vector<Level>> LevelDatabase::QueryLevels(const std::string& sql) {
    return TryQuery(sql, [&] {
        std::vector<Level> levels;
        for (const SqlRow& row : Connection().Query(sql)) levels.push_back({row.GetInt("Id"), row.GetText("Cards")});
        return levels;
    });
}

SqlDatabase& LevelDatabase::Connection() {
    if (!connection_) connection_.emplace(Device().assetFolder / file_);
    return *connection_;
}

}  // namespace game
