/*
 * Pins down the text helpers with inputs and exact outputs: formatting, locale numbers, strict
 * parsing, splitting, UTF-8, CSV and localization sheets. Where cases run in a loop, the input is
 * printed with a mismatch, so a failure names its row. The sheets are the part that keeps state,
 * namely the rows added and the language chosen.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/text/csv.h"
#include "platform/text/format.h"
#include "platform/text/locale_numbers.h"
#include "platform/text/localization_sheets.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Format, WritesEachSpecifier) {
    // Rounding follows the decimal digits and takes halves up: 1.005 gives 1.01 although its
    // double lies just below. A result of zero drops its minus, D2 does not count the sign, and
    // padding counts characters, so the two-byte é gets two spaces.
    const std::vector<std::tuple<const char*, FormatArg, const char*>> cases = {
        {"{0}", true, "True"},
        {"{0}", 0.1F, "0.1"},
        {"{0}", 3.0, "3"},
        {"{0:D2}:{0:d3}", 7, "07:007"},
        {"{0:D2}", -7, "-07"},
        {"{0:X2} {0:x}", 171, "AB ab"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:F1}", 0.25F, "0.3"},
        {"{0:F2}", 1.005, "1.01"},
        {"{0:F1}", -0.01, "0.0"},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:P1}", 0.9876F, "98.8%"},
        {"{0:0.0}|{0:0.}|{0:#.00}|{0:0.0##}", 0.5, "0.5|1|.50|0.5"},
        {"{0:00}s", 5.4F, "05s"},
        {"{0:yyyy MM-dd}", DateTime(2026, 1, 5), "2026 01-05"},
        {"{{{0,3}|{0,-3}}}", "é", "{  é|é  }"},
    };
    for (const auto& [pattern, argument, expected] : cases) EXPECT_EQ(Format(pattern, argument), expected) << pattern;
    for (const char* bad : {"{", "}", "{}", "{1}", "{-1}", "{0,x}", "{0:D2}", "{0,999999999}"}) {
        EXPECT_THROW(Format(bad, 1.5), FormatError) << bad;
    }
}

TEST(LocaleNumbers, FollowTheLocaleAndRoundHalvesUp) {
    // Named because these characters look like a plain space, or like nothing, inside an expected
    // string.
    constexpr const char* kNoBreak = "\u00A0";
    constexpr const char* kNarrowNoBreak = "\u202F";
    constexpr const char* kLeftToRight = "\u200E";
    const std::vector<std::tuple<const char*, std::string, std::string>> cases = {
        {"en", "1,459,320", "90.8%"},
        {"de", "1.459.320", std::string("90,8") + kNoBreak + "%"},
        {"fr", fmt::format("1{0}459{0}320", kNarrowNoBreak), std::string("90,8") + kNoBreak + "%"},
        {"tr", "1.459.320", "%90,8"},
        {"ar-u-nu-latn", "1,459,320", fmt::format("90.8{0}%{0}", kLeftToRight)},
        {"ja", "1,459,320", "90.8%"},
        {"not a tag", "1,459,320", "90.8%"},
    };
    for (const auto& [locale, total, share] : cases) {
        EXPECT_EQ(LocaleInteger(1'459'320, locale), total) << locale;
        EXPECT_EQ(LocalePercent(0.908, 1, locale), share) << locale;
    }
    EXPECT_EQ(LocalePercent(2.0 / 3, 1, "en"), "66.7%");
    // 90.85 is a half at one decimal; rounding to even would give 90.8.
    EXPECT_EQ(LocalePercent(0.9085, 1, "en"), "90.9%");
    EXPECT_EQ(LocalePercent(0, 0, "tr"), "%0");
    EXPECT_EQ(LocalePercent(1, 1, "en"), "100.0%");
    EXPECT_EQ(LocaleInteger(-4520, "de"), "-4.520");
}

TEST(Strings, ParsingIsStrict) {
    EXPECT_EQ(ParseInt(" +42\r"), 42);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15);
    EXPECT_EQ(ParseBool("TRUE"), true);
    // 2147483648 is one past the largest 32-bit int.
    for (const char* bad : {"", "4x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Strings, SplitReplaceAndUnicode) {
    EXPECT_THAT(Split(",a,", ','), ElementsAre("", "a", ""));
    EXPECT_THAT(Split("a::::b", "::", EmptyPieces::Drop), ElementsAre("a", "b"));
    // Inserted text is not searched again, or the doubled a would match for ever.
    EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(ToUpper("čeština"), "ČEŠTINA");
    EXPECT_EQ(DecodeUtf8("a中\xFF"), U"a中\uFFFD");
    EXPECT_EQ(RepairUtf8("😀\xC3"), "😀\uFFFD");
}

TEST(Csv, ReadsQuotedCellsAndSkipsEmptyLines) {
    // The byte order mark goes, CRLF inside quotes becomes LF, a trailing comma adds an empty
    // cell, a quote within an unquoted cell is kept, and an unclosed cell runs to the end.
    EXPECT_THAT(ParseCsv("\uFEFFa,\"b,\r\n\"\"c\"\"\",\r\n\r\n\"\",5\" disc\n\"open"),
                ElementsAre(CsvRow{"a", "b,\n\"c\"", ""}, CsvRow{"", "5\" disc"}, CsvRow{"open"}));
}

TEST(LocalizationSheets, FallBackToEnglishAndThenToTheKey) {
    LocalizationSheets sheets;
    // The hint row stops before its German cell, which makes Localize fall back to English.
    sheets.AddSheet("Key,English,German\nundo,Undo,Zurück\nhint,Hint\n");
    sheets.AddSheet("Key,German\nplay,Spielen\n");
    sheets.SetLanguage("German");
    EXPECT_EQ(sheets.Localize("undo"), "Zurück");
    EXPECT_EQ(sheets.Localize("play"), "Spielen");
    EXPECT_EQ(sheets.Localize("hint"), "Hint");
    EXPECT_EQ(sheets.Localize("absent"), "absent");
    sheets.SetLanguage("Unknown");
    EXPECT_EQ(sheets.Localize("undo"), "Undo");
}

}  // namespace
}  // namespace platform
