#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/reflection/reflect.h"
#include "sdk/prelude.h"

/// The stored values of the SDK and the game. `Set...` shows at once and reaches the disk with the next flush;
/// `Save...` flushes too.
namespace QK::QKPrefs {

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
void SaveInt(std::string_view key, int value);

/// A flag is an integer, of which only 1 is true.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);
void SaveBool(std::string_view key, bool value);

std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetString(std::string_view key, std::string_view value);
void SaveString(std::string_view key, std::string_view value);

void Save();

/// While one lives, `Save` and the `Save...` writes hold their flush back, and its end flushes once: all that was
/// written meanwhile reaches the disk in one transaction, or none of it does. Where a count pays for, or is paid by,
/// something else that is stored, write both under one. They nest, and the outermost flushes. What flushes the store
/// directly, as a pause does, is not held: keep a scope within one step of the main thread.
class SaveTogether {
public:
    SaveTogether();
    ~SaveTogether();
    SaveTogether(const SaveTogether&) = delete;
    SaveTogether& operator=(const SaveTogether&) = delete;
};

/// Whether the key is stored, also when its value cannot be read.
bool HasKey(std::string_view name);
void DeleteKey(std::string_view name);

/// The flag of a step done once, which is stored only when the step is done: true when it holds 1, and also when
/// it is stored with a value that cannot be read, so that a damaged row never has the step done again.
bool GetOnceFlag(std::string_view key);

namespace detail {
bool ReadPart(std::string_view name, std::string_view part, const std::function<void()>& read);
void SaveRecord(std::string_view name, const Json& json);
}  // namespace detail

/// Hands `read` the stored JSON of a record. False when there is none or it is empty, and, with a warning that
/// names the record, when it is no JSON or `read` throws.
bool ReadRecord(std::string_view name, const std::function<void(const Json&)>& read);

/// Reads one part of a record that `ReadRecord` handed over, such as one of its entries, so that a damaged part costs
/// that part alone. False, with a warning that names the record and the part, when `json` does not fit `T`: then
/// `value` is left as it was, else a member that `json` lacks keeps its value.
template <class T>
bool ReadPart(std::string_view name, std::string_view part, const Json& json, T& value) {
    T read = value;
    if (!detail::ReadPart(name, part, [&] { FromJson(json, read); })) return false;
    value = std::move(read);
    return true;
}

/// A record of a described class. One that is absent, empty or damaged is none; a member that the stored text
/// lacks keeps its default.
template <class T>
std::optional<T> LoadFromJson(std::string_view name) {
    std::optional<T> record(std::in_place);
    if (!ReadRecord(name, [&](const Json& json) { FromJson(json, *record); })) record.reset();
    return record;
}

/// Stores and flushes. A null record is refused with a warning, and leaves the stored one as it is.
template <class T>
void SaveJsonData(std::string_view name, const T& data) {
    detail::SaveRecord(name, ToJson(data));
}

}  // namespace QK::QKPrefs
