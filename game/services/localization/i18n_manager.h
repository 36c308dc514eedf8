#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "game/prelude.h"
#include "platform/base/event.h"
#include "platform/text/format.h"
#include "platform/text/localization_sheets.h"

namespace game {

using I18NSetLanguageCallback = std::function<void(const std::string& language)>;

/// Every visible text, by key, in the current language.
class I18NManager : public Singleton<I18NManager> {
public:
    static void Describe(TypeBuilder<I18NManager>& type);

    /// Reads the sheets and sets the saved language; without one, the device's, or else English.
    void Init(const std::string& settingLanguage, I18NSetLanguageCallback callback);

    void SetLanguage(std::string language);
    const std::string& GetLanguage() const { return sheets_.Language(); }
    /// The current language is written from right to left.
    bool IsRightToLeft() const;

    /// A missing text comes in English, or else is the key.
    std::string Localize(std::string_view key) const { return sheets_.Localize(key); }
    /// The text is a composite format for the arguments.
    template <class... Args>
    std::string Localize(std::string_view key, const Args&... arguments) const {
        return Format(Localize(key), arguments...);
    }

    std::vector<std::string> GetSuportLanguages() const;
    /// The language's own name for itself; none for one that the game does not offer.
    std::optional<std::string> GetSuportLanguageDesc(std::string_view name) const;
    std::optional<std::string> GetSuportLanguageDesc() const { return GetSuportLanguageDesc(GetLanguage()); }

    Subscription HandleLocalizationChanged(std::function<void()> action) {
        return languageChanged_.Subscribe(std::move(action));
    }

private:
    LocalizationSheets sheets_;
    Event<> languageChanged_;
    I18NSetLanguageCallback setLanguageCallback_;
};

/// Short for `I18NManager::Instance()->Localize(...)`.
template <class... Args>
std::string Localize(std::string_view key, const Args&... arguments) {
    return I18NManager::Instance()->Localize(key, arguments...);
}

}  // namespace game
