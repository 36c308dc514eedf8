/*
 * Keeps texts in nested maps, language first and key second, and looks them up with a fallback.
 * Each sheet is merged into what is already there, so the order of loading decides which text
 * wins. Loading adds a language for each column it meets, while a lookup adds nothing.
 */
#include "platform/text/localization_sheets.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/console.h"
#include "platform/resources/resources.h"
#include "platform/text/csv.h"
#include "platform/text/strings.h"

namespace platform {
namespace {

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

}  // namespace

void LocalizationSheets::Read(const Resources& resources, std::string_view folder) {
    for (const TextAsset& sheet : resources.LoadAllTexts(folder)) AddSheet(sheet.text);
}

void LocalizationSheets::AddSheet(std::string_view csv) {
    std::vector<CsvRow> rows = ParseCsv(csv);
    if (rows.empty()) return;

    // This reference stays good through the loop: texts are moved only out of the rows after the
    // header.
    const CsvRow& header = rows.front();
    for (std::size_t column = 1; column < header.size(); ++column) {
        // Creates the language even if its column turns out to hold no text, so `Languages` still
        // lists it.
        Texts& texts = textsByLanguage_[std::string(Trim(header[column]))];
        for (CsvRow& row : std::span(rows).subspan(1)) {
            // A row may be shorter than the header. The key is copied because the row's later
            // columns need it too; the text can be moved because each cell is read once.
            if (column < row.size() && !row[column].empty()) texts[row[0]] = std::move(row[column]);
        }
    }
}

std::string LocalizationSheets::Localize(std::string_view key) const {
    if (std::optional<std::string> text = Find(key, language_)) return std::move(*text);

    console::Warning(textsByLanguage_.contains(language_) ? fmt::format("Translation not found: {}", key)
                                                          : fmt::format("Language not found: {}", language_));
    // If the current language is the default one, this search fails as the first did, and the key
    // comes back.
    return Find(key, kDefaultLanguage).value_or(std::string(key));
}

std::optional<std::string> LocalizationSheets::Find(std::string_view key, std::string_view language) const {
    const auto texts = textsByLanguage_.find(language);
    if (texts == textsByLanguage_.end()) return std::nullopt;
    const auto text = texts->second.find(key);
    if (text == texts->second.end()) return std::nullopt;
    return text->second;
}

std::vector<std::string> LocalizationSheets::Languages() const {
    return KeysOf(textsByLanguage_);
}

std::vector<std::string> LocalizationSheets::Keys(std::string_view language) const {
    const auto texts = textsByLanguage_.find(language);
    return texts == textsByLanguage_.end() ? std::vector<std::string>() : KeysOf(texts->second);
}

}  // namespace platform
