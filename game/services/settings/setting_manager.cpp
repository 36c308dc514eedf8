/*
 * Keeps the player's options in memory and mirrors each change to `QKPrefs`. `Init` fills the
 * members from the store, and the getters then answer from memory alone. A setter updates the
 * member first, then the store, and posts its message last, if it has one, so a listener that
 * calls the getter already sees the new value. Nothing is compared with the old value, so a caller
 * that wants to avoid repeated messages has to check before it calls.
 */
#include "game/services/settings/setting_manager.h"

#include "game/services/analytics/rozizidev_analytics.h"
#include "game/services/messages/event_manager.h"
#include "game/services/settings/gm_setting.h"
#include "game/services/settings/prefs_key.h"
#include "sdk/base/qk_prefs.h"

namespace game {

// The registered name is a text of its own, so renaming the class or its namespace in C++ does not
// change it.
REFLECT(SettingManager) {
    type.Name("Pento.SettingManager");
    type.Base<Component>();
}

void SettingManager::Init() {
    GMSetting::Instance()->Init();

    // Each read passes the member's present value as the fallback, so an option that was never
    // stored keeps its initial value: without a stored `Setting_Draw3`, `draw3_` stays false. A
    // new option needs a line here as well as a write in its setter, or the choice is gone at the
    // next start.
    hint_ = QKPrefs::GetBool(PrefsKey::Setting_Hint, hint_);
    sound_ = QKPrefs::GetBool(PrefsKey::Setting_Sound, sound_);
    draw3_ = QKPrefs::GetBool(PrefsKey::Setting_Draw3, draw3_);
    leftHand_ = QKPrefs::GetBool(PrefsKey::Setting_LeftHand, leftHand_);
    language_ = QKPrefs::GetString(PrefsKey::Setting_Language, language_);
    theme_ = QKPrefs::GetString(PrefsKey::Setting_Theme, theme_);
    cardback_ = QKPrefs::GetString(PrefsKey::Setting_Cardback, cardback_);
    cardfront_ = QKPrefs::GetString(PrefsKey::Setting_Cardfront, cardfront_);
    notification_ = QKPrefs::GetBool(PrefsKey::Setting_Ntf, notification_);
    magicWand_ = QKPrefs::GetBool(PrefsKey::Setting_MagicWand, magicWand_);
    showCardCounts_ = QKPrefs::GetBool(PrefsKey::Setting_ShowCardCounts, showCardCounts_);
    toggleToolbar_ = QKPrefs::GetBool(PrefsKey::Setting_ToggleToolbar, toggleToolbar_);
    autoComplete_ = QKPrefs::GetBool(PrefsKey::Setting_AutoComplete, autoComplete_);
}

void SettingManager::SetHint(bool on) {
    hint_ = on;
    QKPrefs::SetBool(PrefsKey::Setting_Hint, on);
    EventManager::PostMessage(MsgType::UI_SettingHint);
}

// Needs no message for the effects: `SoundManager::PlaySound` asks `Sound()` at each request, so
// the change counts from the next one.
void SettingManager::SetSound(bool on) {
    sound_ = on;
    QKPrefs::SetBool(PrefsKey::Setting_Sound, on);
}

void SettingManager::SetDraw3(bool on) {
    draw3_ = on;
    QKPrefs::SetBool(PrefsKey::Setting_Draw3, on);
}

void SettingManager::SetLeftHand(bool on) {
    leftHand_ = on;
    QKPrefs::SetBool(PrefsKey::Setting_LeftHand, on);
    EventManager::PostMessage(MsgType::Game_LeftHandLayout);
}

// The name is not checked against any list of languages.
void SettingManager::SetLanguage(const std::string& name) {
    language_ = name;
    QKPrefs::SetString(PrefsKey::Setting_Language, name);
    EventManager::PostMessage(MsgType::UI_SettingLanguage);
}

// The use is reported at each call, even for the theme already set. `ThemeManager::SetTheme` drops
// the id in force and ids outside its catalogue before it gets here, so calls that go through it
// keep both out of the statistics and the store. The same holds for the card back and card face.
void SettingManager::SetTheme(const std::string& id) {
    theme_ = id;
    RozizidevAnalytics::Instance()->ThemeUse(id);
    QKPrefs::SetString(PrefsKey::Setting_Theme, id);
    EventManager::PostMessage(MsgType::UI_SettingTheme);
}

void SettingManager::SetCardback(const std::string& id) {
    cardback_ = id;
    RozizidevAnalytics::Instance()->CardbackUse(id);
    QKPrefs::SetString(PrefsKey::Setting_Cardback, id);
    EventManager::PostMessage(MsgType::UI_SettingCardback);
}

void SettingManager::SetCardfront(const std::string& id) {
    cardfront_ = id;
    RozizidevAnalytics::Instance()->CardfrontUse(id);
    QKPrefs::SetString(PrefsKey::Setting_Cardfront, id);
    EventManager::PostMessage(MsgType::UI_SettingCardfront);
}

void SettingManager::SetNotification(bool on) {
    notification_ = on;
    QKPrefs::SetBool(PrefsKey::Setting_Ntf, on);
}

void SettingManager::SetMagicWand(bool on) {
    magicWand_ = on;
    QKPrefs::SetBool(PrefsKey::Setting_MagicWand, on);
    EventManager::PostMessage(MsgType::UI_MagicSettingChanged);
}

void SettingManager::SetShowCardCounts(bool on) {
    showCardCounts_ = on;
    QKPrefs::SetBool(PrefsKey::Setting_ShowCardCounts, on);
    EventManager::PostMessage(MsgType::UI_ShowCardCounts);
}

void SettingManager::SetToggleToolbar(bool on) {
    toggleToolbar_ = on;
    QKPrefs::SetBool(PrefsKey::Setting_ToggleToolbar, on);
    // The one message here that carries the new value with it; for the others a listener has to
    // ask the getter.
    EventManager::PostMessageData(MsgType::UI_ToggleToolbar, on);
}

void SettingManager::SetAutoComplete(bool on) {
    autoComplete_ = on;
    QKPrefs::SetBool(PrefsKey::Setting_AutoComplete, on);
}

}  // namespace game
