/*
 * Holds the fixed table of offered languages and finds entries by name or by device locale. A
 * locale is first reduced to a tag in the table's spelling, then both lookups share one linear
 * search, which gives null when nothing matches. The table is static, so the pointers and the span
 * handed out stay valid for the whole run.
 */
#include "game/services/localization/languages.h"

#include <algorithm>
#include <string>

#include "platform/text/strings.h"

namespace game {
namespace {

// The tags must be spelled exactly as TagOfLocale returns them, or a device locale will not find
// its entry.
constexpr Language kLanguages[] = {
    {"English", "English", "en"},
    {"ChineseSimplified", "简体中文", "zh-Hans"},
    {"ChineseTraditional", "繁體中文", "zh-Hant"},
    {"French", "Français", "fr"},
    {"German", "Deutsch", "de"},
    {"Korean", "한국어", "ko"},
    {"Portuguese", "Português", "pt"},
    {"Russian", "Русский", "ru"},
    {"Spanish", "Español", "es"},
    {"Japanese", "日本語", "ja"},
    {"Indonesian", "Bahasa Indonesia", "id"},
    {"Filipino", "Filipino", "fil"},
    {"Malay", "Bahasa Melayu", "ms"},
    {"Arabic", "العربية", "ar"},
    {"Bulgarian", "Български", "bg"},
    {"Croatian", "Hrvatski", "hr"},
    {"Czech", "Čeština", "cs"},
    {"Danish", "Dansk", "da"},
    {"Dutch", "Nederlands", "nl"},
    {"Estonian", "Eesti", "et"},
    {"Finnish", "Suomi", "fi"},
    {"Greek", "Ελληνικά", "el"},
    {"Hebrew", "עברית", "he"},
    {"Hungarian", "Magyar", "hu"},
    {"Icelandic", "Íslenska", "is"},
    {"Irish", "Gaeilge", "ga"},
    {"Italian", "Italiano", "it"},
    {"Latvian", "Latviešu", "lv"},
    {"Lithuanian", "Lietuvių", "lt"},
    {"Norwegian", "Norsk", "no"},
    {"Polish", "Polski", "pl"},
    {"Romanian", "Română", "ro"},
    {"Serbian", "Српски", "sr"},
    {"Slovak", "Slovenčina", "sk"},
    {"Slovenian", "Slovenščina", "sl"},
    {"Swedish", "Svenska", "sv"},
    {"Thai", "ไทย", "th"},
    {"Turkish", "Türkçe", "tr"},
    {"Ukrainian", "Українська", "uk"},
    {"Vietnamese", "Tiếng Việt", "vi"},
};

/// The tag under which the table lists a locale's language.
std::string TagOfLocale(std::string_view locale) {
    // Lower case lets the comparisons below ignore case: "zh-Hant-TW" becomes "zh", "hant" and
    // "tw".
    const std::vector<std::string> parts = Split(ToLower(locale), '-');
    const auto has = [&](std::string_view part) { return std::ranges::count(parts, part) > 0; };
    const std::string language = parts.empty() ? "" : parts.front();

    if (language == "zh") {
        // A script outranks a region: "zh-TW" is Traditional through its region, but "zh-Hans-HK"
        // stays Simplified. Plain "zh" is Simplified too.
        const bool traditional = has("hant") || (!has("hans") && (has("tw") || has("hk") || has("mo")));
        return traditional ? "zh-Hant" : "zh-Hans";
    }
    // Bokmål and Nynorsk share the one Norwegian entry.
    if (language == "nb" || language == "nn") return "no";
    // Tagalog is listed as Filipino. Other codes pass without their region, so "pt-BR" gives "pt",
    // and an unlisted one fails in the search later.
    return language == "tl" ? "fil" : language;
}

const Language* FindBy(std::string_view Language::* field, std::string_view value) {
    // The member pointer is the projection, so the same search compares names or tags. The match
    // is exact, including case.
    const auto* const found = std::ranges::find(kLanguages, value, field);
    return found == std::end(kLanguages) ? nullptr : found;
}

}  // namespace

std::span<const Language> Languages() {
    return kLanguages;
}

const Language* FindLanguage(std::string_view name) {
    return FindBy(&Language::name, name);
}

bool IsRightToLeft(const Language& language) {
    // Arabic and Hebrew are the table's only right-to-left entries; another one added there must
    // be named here too.
    return language.tag == "ar" || language.tag == "he";
}

const Language* FindLanguageOfLocale(std::string_view locale) {
    return FindBy(&Language::tag, TagOfLocale(locale));
}

}  // namespace game
