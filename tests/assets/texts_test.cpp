/*
 * Checks the localization sheets in the asset folder for gaps, duplicates and slips of
 * translation. One test parses the raw CSV files, since repeated keys and rows of the wrong length
 * have to be seen row by row; the others ask the sheets that the fixture has read. Most of those
 * go through ForEachTranslation, which hands a check the text in each language together with the
 * English one.
 */
#include <algorithm>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/rendering/text_engine.h"
#include "platform/resources/resources.h"
#include "platform/text/csv.h"
#include "platform/text/localization_sheets.h"
#include "tests/support/folders.h"

namespace platform {
namespace {

constexpr std::string_view kHeader =
    "Key,English,ChineseSimplified,ChineseTraditional,French,German,Korean,Portuguese,Russian,Spanish,Japanese,"
    "Indonesian,Filipino,Malay,Arabic,Bulgarian,Croatian,Czech,Danish,Dutch,Estonian,Finnish,Greek,Hebrew,Hungarian,"
    "Icelandic,Irish,Italian,Latvian,Lithuanian,Norwegian,Polish,Romanian,Serbian,Slovak,Slovenian,Swedish,Thai,"
    "Turkish,Ukrainian,Vietnamese";

/// The placeholders in any order, and every brace that belongs to none.
std::multiset<std::string> Placeholders(const std::string& text) {
    // The whole placeholder is tried before the single brace. "{0} of {1}" gives "{0}" and "{1}",
    // while "{x}" gives "{" and "}", so a damaged placeholder still shows up as a difference.
    static const std::regex pattern(R"(\{\d[^{}]*\}|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

class Texts : public testing::Test {
protected:
    Texts() { sheets.Read(resources, "Localization"); }

    void ForEachTranslation(auto check) const {
        // Without keys the loops would check nothing and the test would pass.
        ASSERT_FALSE(sheets.Keys().empty());
        for (const std::string& language : sheets.Languages()) {
            for (const std::string& key : sheets.Keys()) {
                SCOPED_TRACE(fmt::format("{} in {}", key, language));
                // A missing translation arrives as an empty text, so it fails the placeholder
                // check only where the English has placeholders or braces.
                check(language, sheets.Find(key, language).value_or(""), sheets.Localize(key));
            }
        }
    }

    const Resources resources{test::AssetFolder()};
    LocalizationSheets sheets;
};

TEST_F(Texts, HaveOneFullRowForEachKey) {
    const CsvRow header = ParseCsv(kHeader).front();
    // The set outlives the loop over the files, so a key that stands in two different files is
    // caught as well.
    std::set<std::string> keys;
    for (const auto& [path, text] : resources.LoadAllTexts("Localization")) {
        const std::vector<CsvRow> rows = ParseCsv(text);
        ASSERT_EQ(rows.at(0), header) << path;
        // The first row is the header, which has just been compared.
        for (auto row = std::next(rows.begin()); row != rows.end(); ++row) {
            SCOPED_TRACE(fmt::format("{} in {}", row->front(), path));
            EXPECT_TRUE(keys.insert(row->front()).second) << "the key is there twice";
            EXPECT_EQ(row->size(), header.size());
            EXPECT_EQ(std::ranges::count(*row, ""), 0) << "empty cells";
        }
    }
    EXPECT_FALSE(keys.empty());
}

TEST_F(Texts, HaveEveryKeyThatIsMadeFromANumber) {
    const std::vector<std::string> keys = sheets.Keys();
    for (int month = 1; month <= 12; ++month)
        EXPECT_THAT(keys, testing::Contains(fmt::format("daily.month_{}", month)));
    // Months count from 1 but reminders from 0, so the last keys needed are daily.month_12,
    // noti.title20 and noti.desc20.
    for (int reminder = 0; reminder < 21; ++reminder) {
        EXPECT_THAT(keys, testing::Contains(fmt::format("noti.title{}", reminder)));
        EXPECT_THAT(keys, testing::Contains(fmt::format("noti.desc{}", reminder)));
    }
}

TEST_F(Texts, KeepTheirPlaceholders) {
    ForEachTranslation([](const std::string&, const std::string& text, const std::string& english) {
        // Translations may reorder the placeholders, but each must occur as often as in English.
        EXPECT_EQ(Placeholders(text), Placeholders(english));
    });
}

TEST_F(Texts, AreNotLeftInEnglish) {
    ForEachTranslation([](const std::string& language, const std::string& text, const std::string& english) {
        // Languages borrow words and pairs of words, but not sentences.
        const bool sentence = std::ranges::count(english, ' ') >= 2;
        // Two spaces mean at least three words: "New Game" may stay as it is, "Start a new game"
        // may not.
        if (sentence && language != LocalizationSheets::kDefaultLanguage) EXPECT_NE(text, english);
    });
}

TEST_F(Texts, WriteTheCurlyApostrophe) {
    ForEachTranslation([](const std::string&, const std::string& text, const std::string&) {
        EXPECT_THAT(text, testing::Not(testing::HasSubstr("'"))) << "write \u2019";
    });
}

TEST_F(Texts, UseOnlyCharactersThatTheFontsHave) {
    TextEngine engine;
    // A private-use character that no font here should have. If it counted as covered, the check
    // below would prove nothing.
    ASSERT_FALSE(engine.Covers("\U0010FFFD"));
    ForEachTranslation([&engine](const std::string&, const std::string& text, const std::string&) {
        EXPECT_TRUE(engine.Covers(text)) << text;
    });
}

}  // namespace
}  // namespace platform
