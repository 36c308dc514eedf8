/*
 * Formats numbers for the current language, looked up anew on each call, so a language change
 * needs no notice here.
 */
#include "game/services/localization/local_numbers.h"

#include "game/services/localization/i18n_manager.h"
#include "game/services/localization/languages.h"
#include "platform/text/locale_numbers.h"

namespace game {
namespace {

/// The current language's tag, with Latin digits asked for.
std::string NumberLocale() {
    const Language* const language = FindLanguage(I18NManager::Instance()->GetLanguage());
    // Arabic gives "ar-u-nu-latn", where "nu" picks the numbering system; a name outside the table
    // falls back to English.
    return std::string(language ? language->tag : "en") + "-u-nu-latn";
}

}  // namespace

std::string NumberText(std::int64_t number) {
    return LocaleInteger(number, NumberLocale());
}

std::string PercentText(double fraction, int decimals) {
    return LocalePercent(fraction, decimals, NumberLocale());
}

}  // namespace game
