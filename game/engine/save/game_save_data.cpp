/*
 * Checks a snapshot of the game and carries it to and from the preferences, one key for each
 * field. `Save` and `Load` both rely on `IsValid`: one asks before the first write, the other
 * after the last read. Lists travel as JSON text and the date in a fixed pattern. A field that is
 * missing gets a default, while damaged text in a list or the date makes the whole load fail.
 */
#include "game/engine/save/game_save_data.h"

#include <algorithm>

#include "game/engine/deals/game_mode_name.h"
#include "game/engine/model/stack.h"
#include "game/services/settings/prefs_key.h"
#include "game/services/tools/held_counts.h"
#include "platform/reflection/reflect.h"
#include "platform/text/strings.h"

namespace game {
namespace {

// Used for writing and for reading. With another pattern, dates already stored may no longer
// parse, and `Load` then gives up the whole game.
constexpr std::string_view kDatePattern = "MM/dd/yyyy";

template <class T>
std::string JsonText(const T& value) {
    return ToJson(value).dump();
}

/// A list that is not stored is empty. False for a damaged one.
template <class List>
bool ReadList(std::string_view key, List& list) {
    list.clear();
    // A missing list has to count as read, because a game without any moves has no records.
    // Missing stacks or cards are caught later by `IsValid`, through their sizes.
    if (QKPrefs::GetString(key).empty()) return true;

    std::optional<List> stored = QKPrefs::LoadFromJson<List>(key);
    if (stored) list = std::move(*stored);
    return stored.has_value();
}

/// The zero date when none is stored; none for a damaged one.
std::optional<DateTime> ReadDate() {
    const std::string text = QKPrefs::GetString(PrefsKey::GameSave_Date);
    return text.empty() ? DateTime() : DateTime::ParseExact(text, kDatePattern);
}

// Joins all stacks into one list, so a card that is missing, or that lies in two stacks, shows up
// in a single check of the deck.
bool HoldsEachCardOnce(const std::vector<std::vector<int>>& stacks) {
    std::vector<int> ids;
    for (const std::vector<int>& stack : stacks) ids.insert(ids.end(), stack.begin(), stack.end());
    return IsWholeDeck(ids);
}

}  // namespace

// `Load` casts whatever number is stored to `GameMode`, so the range is checked here. Empty stacks
// still need their entry in `stacks`, since its size must be `kStackCount`. An empty `records`
// passes.
bool GameSaveData::IsValid() const {
    return !isWin && (difficult == 1 || difficult == 3) && gameMode >= GameMode::Random &&
           gameMode <= GameMode::Daily && stacks.size() == kStackCount && HoldsEachCardOnce(stacks) &&
           cardState.size() == kCardCount && IsWholeDeck(randomCards) &&
           std::ranges::all_of(records, &RecordSaveData::IsSound);
}

bool GameSaveData::Save() const {
    // Has to come before the first write, or a bad snapshot would overwrite part of the good one
    // already stored.
    if (!IsValid()) return false;

    QKPrefs::SetString(PrefsKey::GameSave_Stacks, JsonText(stacks));
    QKPrefs::SetString(PrefsKey::GameSave_CardState, JsonText(cardState));
    QKPrefs::SetString(PrefsKey::GameSave_RandomCards, JsonText(randomCards));
    // Always false at this point, as `IsValid` refuses a game that is won.
    QKPrefs::SetBool(PrefsKey::GameSave_Win, isWin);
    QKPrefs::SetInt(PrefsKey::GameSave_Score, score);
    QKPrefs::SetInt(PrefsKey::GameSave_Step, step);
    QKPrefs::SetString(PrefsKey::GameSave_Time, time);
    QKPrefs::SetString(PrefsKey::GameSave_Date, date.ToString(kDatePattern));
    QKPrefs::SetInt(PrefsKey::GameSave_Mode, static_cast<int>(gameMode));
    QKPrefs::SetInt(PrefsKey::GameSave_LevelCode, levelCode);
    QKPrefs::SetInt(PrefsKey::GameSave_Difficult, difficult);
    QKPrefs::SetString(PrefsKey::GameSave_Records, JsonText(records));
    QKPrefs::Save();

    kLog.Debug(
        " Save \r\n saveStacks = {0}\r\n saveCardState = {1}\r\n saveRandomCards = {2}\r\n isWin = {3}\r\n score = {4}"
        "\r\n step = {5}\r\n time = {6}\r\n level = {7}\r\n difficult = {8}\r\n date = {9}\r\n gameMode = {10}",
        JsonText(stacks), JsonText(cardState), JsonText(randomCards), isWin, score, step, time, levelCode, difficult,
        date, NameOf(gameMode));
    return true;
}

bool GameSaveData::Load() {
    // The date is read into a local and assigned only after the lists have been read. The lists
    // are filled directly, so after a failure the object may hold a mixture and should not be
    // used.
    const std::optional<DateTime> storedDate = ReadDate();
    if (!storedDate || !ReadList(PrefsKey::GameSave_Stacks, stacks) ||
        !ReadList(PrefsKey::GameSave_CardState, cardState) || !ReadList(PrefsKey::GameSave_RandomCards, randomCards) ||
        !ReadList(PrefsKey::GameSave_Records, records)) {
        return false;
    }
    isWin = QKPrefs::GetBool(PrefsKey::GameSave_Win);
    score = QKPrefs::GetInt(PrefsKey::GameSave_Score);
    step = HeldCount(QKPrefs::GetInt(PrefsKey::GameSave_Step));
    time = QKPrefs::GetString(PrefsKey::GameSave_Time, "0");
    levelCode = QKPrefs::GetInt(PrefsKey::GameSave_LevelCode);
    difficult = QKPrefs::GetInt(PrefsKey::GameSave_Difficult, 1);
    date = *storedDate;
    gameMode = static_cast<GameMode>(QKPrefs::GetInt(PrefsKey::GameSave_Mode));

    kLog.Debug(
        " Load \r\nsaveStacks = {0}\r\n saveCardState = {1}\r\n saveRandomCards = {2}\r\n isWin = {3}\r\n score = {4}"
        "\r\n step = {5}\r\n time = {6}\r\n date = {7}\r\n level = {8}\r\n difficult = {9}\r\n gameMode = {10}",
        JsonText(stacks), JsonText(cardState), JsonText(randomCards), isWin, score, step, time, date, levelCode,
        difficult, NameOf(gameMode));
    // Text that parses can still describe an impossible game, such as one with a card twice, so
    // the outcome rests on this check and not on the reading alone.
    return IsValid();
}

// Text that is no number counts as 0 before it goes through `HeldCount`.
int GameSaveData::TimeIntValue() const {
    return HeldCount(ParseInt(time).value_or(0));
}

}  // namespace game
