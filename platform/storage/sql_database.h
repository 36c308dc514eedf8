#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform {

/// Null, integer, real or text.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

class SqlError : public std::runtime_error {
public:
    explicit SqlError(const std::string& message, bool badContents = false)
        : std::runtime_error(message), badContents_(badContents) {}

    /// The file is damaged or lacks what the statement names, as opposed to being out of reach.
    bool IsAboutContents() const { return badContents_; }

private:
    bool badContents_;
};

/// One row of a result. An unknown column, or a value of another type, throws `SqlError`.
class SqlRow {
public:
    SqlRow(std::shared_ptr<const std::vector<std::string>> columns, std::vector<SqlValue> values)
        : columns_(std::move(columns)), values_(std::move(values)) {}

    const SqlValue& operator[](std::size_t column) const { return values_.at(column); }
    const SqlValue& operator[](std::string_view column) const;

    int GetInt(std::string_view column) const;
    const std::string& GetText(std::string_view column) const;

private:
    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<SqlValue> values_;
};

/// An SQLite file. Every failure throws `SqlError`. For one thread at a time.
class SqlDatabase {
public:
    enum class Access { ReadOnly, ReadWrite };

    /// `ReadWrite` creates a missing file.
    explicit SqlDatabase(const std::filesystem::path& file, Access access = Access::ReadOnly);

    /// Runs one statement, with a parameter for each "?". Outside input belongs in the parameters.
    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& parameters = {}) const;

    /// The first column of every row.
    std::vector<int> QueryInts(std::string_view sql, const std::vector<SqlValue>& parameters = {}) const;

    /// Undoes the open transaction, if a failure has not done so already.
    void RollBack() noexcept;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace platform
