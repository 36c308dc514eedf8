#include "platform/storage/preference_store.h"

#include <utility>

#include <fmt/format.h>

#include "platform/base/console.h"
#include "platform/base/json.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

/// A file with many unreadable rows must not flood the log.
constexpr int kReportedRows = 5;
/// Enough of a key to recognise it by.
constexpr std::size_t kShownKeyBytes = 60;

constexpr auto kAnyValue = [](const auto&) { return true; };

/// A key for a message or the log: quoted and escaped, so that no key can break the log's lines, and cut short.
std::string QuotedKey(std::string_view key) {
    const std::string_view shown = Utf8Prefix(key, kShownKeyBytes);
    return Json(shown).dump(-1, ' ', false, Json::error_handler_t::replace) + (shown.size() < key.size() ? "…" : "");
}

/// A row that the store did not write and cannot read: its key is no text, or its value is null. It is passed over,
/// and left in the file as it is. A key of a blob is never read as the text of its bytes, for a blob and a text are
/// different keys to the file: that row would compete with the row that the store writes for the text, and could
/// bring back an old value after the new one was saved.
std::string DescribeUnreadableRow(const SqlRow& row, std::string_view keyType, std::string_view valueType) {
    if (keyType != "text") {
        return fmt::format("A row of the preferences whose key is {} ({} value) was passed over", keyType, valueType);
    }
    return fmt::format("The preference {} holds null and was passed over", QuotedKey(row.GetText("name")));
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.has_parent_path()) create_directories(file_.parent_path());
    try {
        Load();
    } catch (const SqlError& error) {
        if (!error.IsAboutContents()) throw;
        console::Warning(fmt::format("The preferences are damaged and have been set aside ({})", error.what()));
        database_.reset();
        SetFileAside();
        Load();
    }
}

void PreferenceStore::Load() {
    database_.emplace(file_, SqlDatabase::Access::ReadWrite);
    if (database_->Query("PRAGMA quick_check(1)").at(0).GetText("quick_check") != "ok") {
        throw SqlError("the integrity check failed", true);
    }
    // With a write-ahead log a commit need not wait for the disk: a power cut may lose it, but tears nothing.
    database_->Query("PRAGMA journal_mode = WAL");
    database_->Query("PRAGMA synchronous = NORMAL");
    database_->Query("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");

    values_.clear();
    foreignKeys_.clear();
    int unreadable = 0;
    // The name of a key that is no text is the text of its bytes or digits; a null key has none.
    for (const SqlRow& row : database_->Query("SELECT typeof(key) AS keyType, typeof(value) AS valueType, CAST(key AS "
                                              "TEXT) AS name, value FROM prefs")) {
        const std::string& keyType = row.GetText("keyType");
        const std::string& valueType = row.GetText("valueType");
        if (keyType == "text" && valueType != "null") {
            values_[row.GetText("name")] = row["value"];
            continue;
        }
        // The key stays stored, with nothing to read: a step done once, whose flag this row was, is not done again.
        if (keyType != "null") values_.try_emplace(row.GetText("name"));
        if (keyType != "null" && keyType != "text") foreignKeys_.insert(row.GetText("name"));
        if (++unreadable <= kReportedRows) console::Warning(DescribeUnreadableRow(row, keyType, valueType));
    }
    if (unreadable > kReportedRows) {
        console::Warning(
            fmt::format("{} more unreadable rows of the preferences were passed over", unreadable - kReportedRows));
    }
}

void PreferenceStore::SetFileAside() const {
    const auto numbered = [this](int number) { return fmt::format("{}.damaged-{}", file_.string(), number); };
    int number = 1;
    while (std::filesystem::exists(numbered(number))) ++number;

    std::filesystem::rename(file_, numbered(number));
    for (const char* const companion : {"-wal", "-shm"}) {
        std::error_code absent;
        std::filesystem::rename(file_.string() + companion, numbered(number) + companion, absent);
    }
}

template <class T, class Fits>
std::optional<T> PreferenceStore::Find(std::string_view key, std::string_view kind, Fits fits) const {
    std::unique_lock lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    if (const T* const value = std::get_if<T>(&found->second); value && fits(*value)) return *value;
    // A null was reported when the file was read.
    const bool isReported =
        std::holds_alternative<std::monostate>(found->second) || !reportedKeys_.emplace(found->first).second;
    lock.unlock();  // The console's sink is foreign code.
    if (!isReported)
        console::Warning(fmt::format("The preference {} holds no {} and reads as the default", QuotedKey(key), kind));
    return std::nullopt;
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto fits = [](std::int64_t value) { return std::in_range<int>(value); };
    return static_cast<int>(Find<std::int64_t>(key, "32-bit integer", fits).value_or(fallback));
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return static_cast<float>(Find<double>(key, "real number", kAnyValue).value_or(fallback));
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return Find<std::string>(key, "text", kAnyValue).value_or(std::string(fallback));
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::Set(std::string_view key, SqlValue value) {
    const std::lock_guard lock(mutex_);
    SqlValue& stored = values_[std::string(key)];
    if (stored == value) return;
    stored = std::move(value);
    changedKeys_.emplace(key);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    const std::lock_guard lock(mutex_);
    return values_.contains(key);
}

std::vector<std::string> PreferenceStore::Keys() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const std::lock_guard lock(mutex_);
    if (values_.erase(std::string(key)) > 0) changedKeys_.emplace(key);
}

void PreferenceStore::DeleteAll() {
    const std::lock_guard lock(mutex_);
    for (const auto& [key, value] : values_) changedKeys_.insert(key);
    values_.clear();
}

bool PreferenceStore::Flush() {
    std::unique_lock lock(mutex_);
    if (changedKeys_.empty()) return true;
    try {
        WriteChanges();
        changedKeys_.clear();
        return true;
    } catch (const SqlError& error) {
        database_->RollBack();
        lock.unlock();  // The console's sink is foreign code.
        console::Error(fmt::format("The preferences could not be saved ({})", error.what()));
        return false;
    }
}

void PreferenceStore::WriteChanges() {
    database_->Query("BEGIN IMMEDIATE");
    for (const std::string& key : changedKeys_) {
        if (const auto found = values_.find(key); found != values_.end()) {
            database_->Query("REPLACE INTO prefs(key, value) VALUES(?, ?)", {key, found->second});
        } else {
            database_->Query("DELETE FROM prefs WHERE key = ?", {key});
            // With the rows that name it without being its own, which would bring it back at the next start. Only
            // where there are such rows: that search cannot use the key's index.
            if (foreignKeys_.contains(key)) {
                database_->Query("DELETE FROM prefs WHERE typeof(key) != 'text' AND CAST(key AS TEXT) = ?", {key});
            }
        }
    }
    database_->Query("COMMIT");
}

}  // namespace platform
