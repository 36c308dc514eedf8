#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/sql_database.h"

namespace platform {

/// Integers, floats and texts by key. Changes show at once, but reach the disk only with `Flush`; the destructor
/// does not flush. Safe to use from any thread.
class PreferenceStore {
public:
    /// A damaged file, one that is no database or that the database cannot read, is renamed to "<file>.damaged-<n>"
    /// and the store starts empty. A row that it did not write and cannot read, whose key is no text or whose value is
    /// null, is logged and passed over, and stays in the file untouched; the other rows are kept. Its key, the text
    /// of a blob's bytes or of a number's digits, is still stored, with a value that reads as the fallback, until the
    /// store writes or deletes it: a null key is none. Throws when the file can be neither read nor created.
    explicit PreferenceStore(std::filesystem::path file);

    /// A value of another type reads as the fallback, and so does an integer beyond 32 bits; the first time for each
    /// key, it is logged.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    /// Whether the key is stored, readable or not.
    bool HasKey(std::string_view key) const;
    std::vector<std::string> Keys() const;
    /// Deletes the key with every row that names it, its own and those that could not be read.
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes all changes or none. A failure is reported on the console, and the next flush tries again.
    bool Flush();

private:
    void Load();
    void SetFileAside() const;
    void WriteChanges();
    void Set(std::string_view key, SqlValue value);

    /// The value when it is a `T` that `fits`; otherwise none, and a value of another `kind` is reported once.
    template <class T, class Fits>
    std::optional<T> Find(std::string_view key, std::string_view kind, Fits fits) const;

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::optional<SqlDatabase> database_;
    std::map<std::string, SqlValue, std::less<>> values_;
    std::set<std::string> changedKeys_;
    /// The names of the rows read whose key is a blob or a number, which a deletion of that name deletes too.
    std::set<std::string, std::less<>> foreignKeys_;
    /// The keys whose value was found of another kind, once it has been logged.
    mutable std::set<std::string, std::less<>> reportedKeys_;
};

}  // namespace platform
