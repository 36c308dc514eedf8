/*
 * Reads three catalogues from text assets and keeps the player's choice from each in step with
 * `SettingManager`. `Init` loads the rows once and copies the chosen ids; lookups then search the
 * rows by id. The setters accept only an id that has a row, so before `Init`, while the catalogues
 * are empty, they change no choice. Ownership is not checked in them: that is kept in the
 * `UserTheme` of `PlayerManager`, which this code consults for new marks and for themes still to
 * be won.
 */
#include "game/services/themes/theme_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/services/player/player_manager.h"
#include "game/services/settings/setting_manager.h"
#include "platform/resources/resources.h"
#include "platform/text/strings.h"
#include "sdk/base/qk_log.h"

namespace game {
namespace {

/// One for each of the three atlases, and the second again with plain courts.
constexpr int kCardfrontStyleCount = 4;

// The order of the cells in a catalogue line. `kColumnCount` comes last so that it equals the
// number of cells needed, 5.
enum Column { kId, kSort, kRes, kIsLock, kStar, kColumnCount };

ThemeManager::Catalogue LoadCatalogue(std::string_view path) {
    // Carriage returns are removed first, or files with Windows line ends would leave one in the
    // last cell of each line. A text that cannot be loaded counts as empty and gives an empty
    // catalogue.
    const std::vector<std::string> lines = Split(Replace(Assets().LoadText(path).value_or(""), "\r", ""), '\n');

    ThemeManager::Catalogue rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = Split(lines[line], ',');
        // Also drops the blank piece after a final line break. Cells beyond the fifth are ignored,
        // and a comma inside a cell would shift those after it, as there is no quoting.
        if (cells.size() < kColumnCount) continue;
        // A cell that is not a number reads as 0, which for `kIsLock` means `Free`.
        const auto number = [&](Column column) { return ParseInt(cells[column]).value_or(0); };
        rows.push_back({.id = cells[kId],
                        .res = cells[kRes],
                        .sort = number(kSort),
                        .isLock = static_cast<ThemeData::Unlock>(number(kIsLock)),
                        .star = number(kStar)});
    }
    QKLog::Debug(fmt::format("list : {}", rows.size()));
    // Stable, so rows with equal `sort` keep their order in the file: sort values 2, 1, 1 give the
    // second line, the third, then the first.
    std::ranges::stable_sort(rows, {}, &ThemeData::sort);
    return rows;
}

// The pointer leads into the catalogue itself, so it holds only while that vector is unchanged.
// `Init` fills each catalogue once, which keeps pointers taken afterwards valid. With duplicate
// ids the first in display order is found.
const ThemeData* FindRow(const ThemeManager::Catalogue& rows, std::string_view id) {
    const auto row = std::ranges::find(rows, id, &ThemeData::id);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

REFLECT(ThemeManager) {
    type.Name("Pento.ThemeManager");
    type.Base<Component>();
}

void ThemeManager::Init() {
    // Sets the flag and tests its old value in one step. A second load would replace the vectors
    // and leave earlier row pointers dangling.
    if (std::exchange(init_, true)) return;

    themes_ = LoadCatalogue("Text/theme");
    cardbacks_ = LoadCatalogue("Text/cardback");
    cardfronts_ = LoadCatalogue("Text/cardfront");

    const SettingManager& settings = *SettingManager::Instance();
    theme_ = settings.Theme();
    cardback_ = settings.Cardback();
    cardfront_ = settings.Cardfront();
}

const std::string& ThemeManager::GetTheme() {
    // Empty means that `Init` has not copied the choice yet, so it is fetched on first use.
    if (theme_.empty()) theme_ = SettingManager::Instance()->Theme();
    return theme_;
}

const std::string& ThemeManager::GetCardback() {
    if (cardback_.empty()) cardback_ = SettingManager::Instance()->Cardback();
    return cardback_;
}

const std::string& ThemeManager::GetCardfront() {
    if (cardfront_.empty()) cardfront_ = SettingManager::Instance()->Cardfront();
    return cardfront_;
}

void ThemeManager::SetTheme(const std::string& id) {
    if (id == theme_) return;

    PlayerManager& player = *PlayerManager::Instance();
    // Comes before the catalogue check, so an id without a row loses its new mark too. The
    // player's data is saved only if there was a mark to remove.
    if (player.GetUserTheme().RemoveNewTheme(id)) player.SaveUserTheme();
    if (!GetThemeData(id)) return;
    theme_ = id;
    SettingManager::Instance()->SetTheme(id);
}

void ThemeManager::SetCardback(const std::string& id) {
    if (id == cardback_ || !GetCardbackData(id)) return;
    cardback_ = id;
    SettingManager::Instance()->SetCardback(id);
}

void ThemeManager::SetCardfront(const std::string& id) {
    if (id == cardfront_ || !GetCardfrontData(id)) return;
    cardfront_ = id;
    SettingManager::Instance()->SetCardfront(id);
}

const ThemeData* ThemeManager::GetThemeData() {
    if (const ThemeData* const chosen = GetThemeData(GetTheme())) return chosen;
    return themes_.empty() ? nullptr : &themes_.front();
}

const ThemeData* ThemeManager::GetThemeData(std::string_view id) const {
    return FindRow(themes_, id);
}

const ThemeData* ThemeManager::GetCardbackData(std::string_view id) const {
    return FindRow(cardbacks_, id);
}

const ThemeData* ThemeManager::GetCardfrontData(std::string_view id) const {
    return FindRow(cardfronts_, id);
}

std::optional<std::string> ThemeManager::GetCardbackImage(std::string_view id) const {
    const ThemeData* const row = GetCardbackData(id);
    return row ? std::optional(row->res) : std::nullopt;
}

int ThemeManager::GetSettingCardfrontStyle() {
    // The card face's id doubles as the style number: "3" gives 3, while "5" or a text that is no
    // number gives 1.
    const int style = ParseInt(GetCardfront()).value_or(1);
    return style >= 1 && style <= kCardfrontStyleCount ? style : 1;
}

// Keeps the catalogue's display order, so `GetNextDealUnlockThemeId` offers the unowned theme with
// the lowest `sort`.
std::vector<std::string> ThemeManager::GetDealUnlockThemeIds() const {
    const UserTheme& owned = PlayerManager::Instance()->GetUserTheme();
    std::vector<std::string> ids;
    for (const ThemeData& row : themes_) {
        if (row.isLock == ThemeData::Unlock::GameWin && !owned.ContainTheme(row.id)) ids.push_back(row.id);
    }
    return ids;
}

std::optional<std::string> ThemeManager::GetNextDealUnlockThemeId() const {
    const std::vector<std::string> ids = GetDealUnlockThemeIds();
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

}  // namespace game
