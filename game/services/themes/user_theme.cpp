/*
 * Keeps the ids of the art the player owns, with a second list for themes not yet chosen and the
 * time of the last theme given for a win. Changes stay in memory, so the caller has to save
 * through `PlayerManager`. For a win the caller asks `CanGetTheme` first and calls
 * `UpdateGetThemeDate` after giving the theme; without that second call the daily limit would not
 * take hold.
 */
#include "game/services/themes/user_theme.h"

#include <algorithm>

#include "game/services/messages/event_manager.h"
#include "game/services/tools/pn_tools.h"
#include "platform/reflection/reflect.h"
#include "sdk/base/qk_log.h"

namespace game {
namespace {

bool Has(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

REFLECT(UserTheme) {
    type.Field("themeIds", &UserTheme::themeIds_);
    type.Field("newThemeIds", &UserTheme::newThemeIds_);
    type.Field("cardfrontIds", &UserTheme::cardfrontIds_);
    type.Field("cardbackIds", &UserTheme::cardbackIds_);
    type.Field("lastWinGetDate", &UserTheme::lastWinGetDate_);
}

void UserTheme::AddTheme(const std::string& id, bool isNew) {
    // A theme already owned is left alone, so adding it again cannot bring back its new mark.
    if (ContainTheme(id)) return;

    themeIds_.push_back(id);
    if (isNew) {
        newThemeIds_.push_back(id);
        EventManager::PostMessage(MsgType::UI_NewThemeChanged);
    }
    QKLog::Debug("AddTheme:" + id);
}

void UserTheme::AddCardback(const std::string& id) {
    if (!ContainCardback(id)) cardbackIds_.push_back(id);
}

void UserTheme::AddCardfront(const std::string& id) {
    if (!ContainCardfront(id)) cardfrontIds_.push_back(id);
}

bool UserTheme::ContainTheme(std::string_view id) const {
    return Has(themeIds_, id);
}

bool UserTheme::ContainCardback(std::string_view id) const {
    return Has(cardbackIds_, id);
}

bool UserTheme::ContainCardfront(std::string_view id) const {
    return Has(cardfrontIds_, id);
}

bool UserTheme::IsNewTheme(std::string_view id) const {
    return Has(newThemeIds_, id);
}

bool UserTheme::RemoveNewTheme(std::string_view id) {
    const bool wasNew = std::erase(newThemeIds_, id) > 0;
    // Posted even if no mark was removed; the result tells the caller whether there is anything to
    // save.
    EventManager::PostMessage(MsgType::UI_NewThemeChanged);
    return wasNew;
}

bool UserTheme::CanGetTheme() const {
    // Counts calendar days, not spans of 24 hours: a theme given at 23:50 allows another at 00:10.
    // The initial 0 lies in 1970, so a new player qualifies at once.
    return PNTools::DaysSince(lastWinGetDate_) > 0;
}

void UserTheme::UpdateGetThemeDate() {
    lastWinGetDate_ = PNTools::UnixTimestamp();
}

}  // namespace game
