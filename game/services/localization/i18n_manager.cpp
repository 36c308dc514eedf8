/*
 * Chooses the start language, loads the sheets and spreads each language change to the text
 * renderer, the sheets, the subscribers and one callback. Init has to come first, as it reads the
 * sheets that SetLanguage then switches. The current language is kept in the sheets by name, and
 * the language table turns that name into a tag, a direction or a display name.
 */
#include "game/services/localization/i18n_manager.h"

#include "game/services/localization/languages.h"
#include "platform/host/device.h"
#include "platform/ui/graphics/text.h"

namespace game {
namespace {

constexpr std::string_view kSheetFolder = "Localization";

}  // namespace

REFLECT(I18NManager) {
    type.Name("Pento.I18NManager");
    type.Base<Component>();
}

void I18NManager::Init(const std::string& settingLanguage, I18NSetLanguageCallback callback) {
    // Stored before a language is set, so the callback also runs for the language chosen here.
    setLanguageCallback_ = std::move(callback);
    sheets_.Read(Assets(), kSheetFolder);

    if (!settingLanguage.empty()) {
        SetLanguage(settingLanguage);
        return;
    }
    // A device locale such as "pt-BR" selects Portuguese; one whose language is not in the table
    // selects the sheets' default.
    const Language* const system = FindLanguageOfLocale(Device().locale);
    SetLanguage(std::string(system ? system->name : LocalizationSheets::kDefaultLanguage));
}

void I18NManager::SetLanguage(std::string language) {
    // The same character has another shape in Chinese, Japanese and Korean.
    if (const Language* const known = FindLanguage(language)) SetTextLanguage(std::string(known->tag));

    // The sheets switch before the event is raised, because listeners fetch their texts again from
    // inside it.
    sheets_.SetLanguage(language);
    languageChanged_.Raise();
    if (setLanguageCallback_) setLanguageCallback_(language);
}

bool I18NManager::IsRightToLeft() const {
    const Language* const language = FindLanguage(GetLanguage());
    // A name that is not in the table counts as left to right.
    return language && game::IsRightToLeft(*language);
}

std::vector<std::string> I18NManager::GetSuportLanguages() const {
    std::vector<std::string> names;
    for (const Language& language : Languages()) names.emplace_back(language.name);
    return names;
}

std::optional<std::string> I18NManager::GetSuportLanguageDesc(std::string_view name) const {
    const Language* const language = FindLanguage(name);
    return language ? std::optional(std::string(language->displayName)) : std::nullopt;
}

}  // namespace game
