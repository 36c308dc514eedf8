/*
 * Runs SQL on one SQLite connection and hands the results out as plain values. `Query` prepares a
 * statement, binds the parameters, steps through it and copies every row, so the rows outlive the
 * statement. Failures become `SqlError`, whose flag tells trouble with the contents from trouble
 * with access; `PreferenceStore` sets its file aside only for the first kind.
 */
#include "platform/storage/sql_database.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/base/c_resource.h"
#include "platform/base/overloaded.h"

namespace platform {
namespace {

using Statement = CResource<sqlite3_stmt, sqlite3_finalize>;

// SQLite keeps just the outcome of the latest call on a connection, so this must run before any
// other call on it. A busy database or a full disk leaves the flag false.
SqlError LastError(sqlite3* connection, std::string_view subject) {
    const int code = sqlite3_errcode(connection);
    return SqlError(fmt::format("{}: {}", subject, sqlite3_errmsg(connection)),
                    code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR);
}

int Bind(sqlite3_stmt* statement, int position, const SqlValue& value) {
    return std::visit(Overloaded{
                          [&](std::monostate) { return sqlite3_bind_null(statement, position); },
                          [&](std::int64_t integer) { return sqlite3_bind_int64(statement, position, integer); },
                          [&](double real) { return sqlite3_bind_double(statement, position, real); },
                          [&](const std::string& text) {
                              // `SQLITE_STATIC` means that SQLite does not copy the text: it must
                              // stay unchanged until the statement is done. `Query` holds to this,
                              // as its parameters outlive its statement.
                              return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC,
                                                         SQLITE_UTF8);
                          },
                      },
                      value);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        // Texts and blobs both end up here, so a blob is read as a string of its bytes, zero bytes
        // included.
        default: {
            const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
    }
}

template <class Read>
auto ReadColumns(sqlite3_stmt* statement, Read read) {
    std::vector<decltype(read(statement, 0))> items(sqlite3_column_count(statement));
    for (int column = 0; auto& item : items) item = read(statement, column++);
    return items;
}

std::string ReadColumnName(sqlite3_stmt* statement, int column) {
    return sqlite3_column_name(statement, column);
}

int ToInt(const SqlValue& value) {
    const auto* const integer = std::get_if<std::int64_t>(&value);
    // 2147483647 passes, while 2147483648 throws instead of wrapping round to a negative number.
    // Null, reals and texts throw too.
    if (!integer || !std::in_range<int>(*integer)) throw SqlError("The value is no 32-bit integer", true);
    return static_cast<int>(*integer);
}

}  // namespace

const SqlValue& SqlRow::operator[](std::string_view column) const {
    const auto found = std::ranges::find(*columns_, column);
    if (found == columns_->end()) throw SqlError(fmt::format("No such column: {}", column), true);
    // Names and values share their positions: with the columns key and value, "value" is found at
    // 1 and gives `values_[1]`. Of two columns with the same name, the first is found.
    return values_[found - columns_->begin()];
}

int SqlRow::GetInt(std::string_view column) const {
    return ToInt((*this)[column]);
}

// The reference points into the row and is valid no longer than the row is. Null and numbers
// throw; nothing is converted.
const std::string& SqlRow::GetText(std::string_view column) const {
    const auto* const text = std::get_if<std::string>(&(*this)[column]);
    if (!text) throw SqlError(fmt::format("The column {} holds no text", column), true);
    return *text;
}

SqlDatabase::SqlDatabase(const std::filesystem::path& file, Access access) : connection_(nullptr, sqlite3_close) {
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    // A failed open usually still yields a connection that has to be closed. Owned before the
    // throw, it is closed even though the constructor does not finish.
    connection_.reset(connection);
    if (result != SQLITE_OK) throw LastError(connection, file.string());
}

std::vector<SqlRow> SqlDatabase::Query(std::string_view sql, const std::vector<SqlValue>& parameters) const {
    sqlite3* const connection = connection_.get();
    sqlite3_stmt* prepared = nullptr;
    // Compiles the first statement of `sql` alone; anything after its semicolon is not run.
    sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr);
    const Statement statement(prepared);
    if (!statement) throw LastError(connection, sql);

    // SQLite counts parameters from 1. One too many fails to bind and throws, while a placeholder
    // left without a value is null.
    for (int position = 1; const SqlValue& parameter : parameters) {
        if (Bind(prepared, position++, parameter) != SQLITE_OK) throw LastError(connection, sql);
    }

    const auto columns = std::make_shared<const std::vector<std::string>>(ReadColumns(prepared, ReadColumnName));
    std::vector<SqlRow> rows;
    // Stepping is what carries a statement out, so a `DELETE` needs it too: it is done at the
    // first step and gives no rows. An error halfway throws away the rows read so far.
    for (int step = sqlite3_step(prepared); step != SQLITE_DONE; step = sqlite3_step(prepared)) {
        if (step != SQLITE_ROW) throw LastError(connection, sql);
        rows.emplace_back(columns, ReadColumns(prepared, ReadColumn));
    }
    return rows;
}

std::vector<int> SqlDatabase::QueryInts(std::string_view sql, const std::vector<SqlValue>& parameters) const {
    std::vector<int> values;
    for (const SqlRow& row : Query(sql, parameters)) values.push_back(ToInt(row[0]));
    return values;
}

void SqlDatabase::RollBack() noexcept {
    // Autocommit is off only inside a transaction. There may be none left, as when `BEGIN` itself
    // failed or SQLite has already rolled back after an error.
    if (!sqlite3_get_autocommit(connection_.get()))
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace platform
