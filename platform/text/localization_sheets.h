#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Resources;

/// Texts by key and language, from CSV sheets. The first row of a sheet names the languages after the key column;
/// each further row gives a key and its texts. Texts are in logical order: shaping is the text renderer's job.
class LocalizationSheets {
public:
    static constexpr std::string_view kDefaultLanguage = "English";

    /// Adds every sheet below a resource folder.
    void Read(const Resources& resources, std::string_view folder);

    /// A text replaces an earlier one of its key and language. An empty cell is no text.
    void AddSheet(std::string_view csv);

    /// Any name is accepted, also one that no sheet has.
    void SetLanguage(std::string language) { language_ = std::move(language); }
    const std::string& Language() const { return language_; }

    /// The text in the current language. Failing that, a warning goes to the console and the text comes in the
    /// default language, or else is the key itself.
    std::string Localize(std::string_view key) const;

    std::optional<std::string> Find(std::string_view key, std::string_view language) const;

    /// Both sorted.
    std::vector<std::string> Languages() const;
    std::vector<std::string> Keys(std::string_view language = kDefaultLanguage) const;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    std::map<std::string, Texts, std::less<>> textsByLanguage_;
    std::string language_{kDefaultLanguage};
};

}  // namespace platform
