/*
 * Checks that JSON is read up to a depth limit, that its errors and descriptions stay short, and
 * that no depth of nesting overflows the stack. ParseJson is held against fixed cases and against
 * the library's own parser on random texts, where the values must match as text and the errors
 * word for word. Values too deep for ParseJson are made with Json::parse and then given to
 * DescribeJson and FromJson, which must cope with them too.
 */
#include "platform/reflection/json_text.h"

#include <variant>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/base/random.h"
#include "platform/reflection/reflect.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Deep enough that walking it on the stack, as writing it out does, overflows the stack.
constexpr int kOverflowingDepth = 300'000;

// Repeats `open`, then puts `inside`, then repeats `close`. An empty `close` gives a text that is
// never closed, or simply a repeated piece.
std::string Nested(std::string_view open, std::string_view close, int depth, std::string_view inside = "") {
    std::string text;
    text.reserve((open.size() + close.size()) * depth + inside.size());
    for (int level = 0; level < depth; ++level) text += open;
    text += inside;
    for (int level = 0; level < depth; ++level) text += close;
    return text;
}

/// Whether the text is whole UTF-8, with no sequence cut.
bool IsWholeUtf8(std::string_view text) {
    // Repairing leaves a text unchanged only if there was nothing to mend.
    return RepairUtf8(text) == text;
}

// A record with one list of whole numbers, which the deep values below are read into to make them
// fail.
struct Record {
    static void Describe(TypeBuilder<Record>& type);
    std::vector<int> cards;
};

REFLECT(Record) {
    type.Field("cards", &Record::cards);
}

// The outermost value is at level 0, so 32 arrays around a 7 put the 7 at level 32, which is still
// read, and 33 arrays are one too many. An object's members lie one level below it, so an object
// inside 32 arrays fails by its member. Where a text is both too deep and unclosed, the depth is
// reported, as it is met first.
TEST(JsonText, ADeepOrMalformedTextIsAnErrorWithAShortMessage) {
    const struct {
        std::string name;
        std::string text;
        std::string message;
    } kCases[] = {
        {"deep arrays", Nested("[", "]", kOverflowingDepth), "deeper than 32 levels"},
        {"deep objects", Nested(R"({"a":)", "}", kOverflowingDepth, "1"), "deeper than 32 levels"},
        {"deep and unclosed", Nested("[{\"x\":", "", kOverflowingDepth), "deeper than 32 levels"},
        {"one level too deep", Nested("[", "]", 33, "7"), "deeper than 32 levels"},
        {"a long text never closed", "\"" + std::string(400'000, 'x'), "parse error"},
        {"no JSON", "[{7", "parse error"},
        {"a number too large for a double", R"({"score": 1e400})", "number overflow"},
        {"a key one level too deep", Nested("[", "]", 32, R"({"a":1})"), "deeper than 32 levels"},
        {"more after the value", "[1] [2]", "parse error"},
        {"nothing", "", "parse error"},
    };
    for (const auto& [name, text, message] : kCases) {
        SCOPED_TRACE(name);
        try {
            // Only a JsonError is caught, so an exception of another type would fail the test too.
            ParseJson(text);
            ADD_FAILURE() << "read";
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
            // The message must not grow with the input, which here reaches 400,000 characters and
            // more.
            EXPECT_LT(std::string_view(error.what()).size(), 200U);
        }
    }
    EXPECT_EQ(ParseJson(Nested("[", "]", 32, "7")).dump(), Nested("[", "]", 32, "7"));
    // With the limit at 1 the inner array, at level 1, stays, but its 1 at level 2 is dropped. In
    // the same way a limit of 4 leaves five arrays, levels 0 to 4, of the 300,000 below.
    EXPECT_EQ(ParseJson("[[1]]", 1, DeeperLevels::AreLeftOut), Json::parse("[[]]"));
    EXPECT_EQ(ParseJson(R"({"a":1,"b":{"c":[2]},"d":"e"})", 1, DeeperLevels::AreLeftOut),
              Json::parse(R"({"a":1,"b":{},"d":"e"})"));
    EXPECT_EQ(ParseJson(Nested("[", "]", kOverflowingDepth), 4, DeeperLevels::AreLeftOut), Json::parse("[[[[[]]]]]"));
}

/// Random JSON texts of every kind of value, with objects both narrow and wide, whose keys come from a few so that
/// they repeat; some are cut short or have a stray character.
class TextMaker {
public:
    explicit TextMaker(std::uint32_t seed) : random_(seed) {}

    std::string Make() {
        std::string text = Value(0);
        // The cut may fall anywhere, from leaving nothing to leaving the whole text. A stray
        // character may still be put in afterwards, so one text can have both flaws.
        if (random_.Next(6) == 0) text.resize(random_.Next(static_cast<int>(text.size()) + 1));
        if (random_.Next(10) == 0) {
            text.insert(random_.Next(static_cast<int>(text.size()) + 1), 1, "]}:,x\""[random_.Next(6)]);
        }
        return text;
    }

private:
    static constexpr int kDeepest = 6;
    static constexpr int kKeys = 24;

    std::string Value(int level) {
        // At the deepest level only the six plain kinds are drawn, which ends the recursion. Above
        // it, objects are twice as likely as arrays, as two of the nine numbers lead to them.
        switch (level < kDeepest ? random_.Next(9) : random_.Next(6)) {
            case 0: return "null";
            case 1: return random_.Next(2) == 0 ? "true" : "false";
            case 2: return std::to_string(random_.Range(-1000, 1000));
            // The largest unsigned number of 64 bits, which does not fit a signed one, or a
            // fraction with an exponent.
            case 3: return random_.Next(2) == 0 ? "18446744073709551615" : "-2.5e-3";
            case 4: return R"("caf\u00e9\n")";
            case 5: return fmt::format("\"{}\"", random_.Next(100));
            case 6: return Items(level, "[", "]", "");
            default: return Items(level, "{", "}", "key");
        }
    }

    /// An object's keys are `prefix` and a number.
    std::string Items(int level, std::string_view open, std::string_view close, std::string_view prefix) {
        // Only the two outermost levels can be wide, or the texts would grow out of hand. An
        // object of more than 24 members is bound to repeat a key, as there are only 24 to draw
        // from.
        const int count = level < 2 && random_.Next(4) == 0 ? random_.Range(10, 40) : random_.Next(4);
        std::string text(open);
        for (int item = 0; item < count; ++item) {
            if (item > 0) text += ", ";
            if (!prefix.empty()) text += fmt::format("\"{}{}\": ", prefix, random_.Next(kKeys));
            text += Value(level + 1);
        }
        return text += close;
    }

    Random random_;
};

/// What the library's own reader makes of the text when it is told the depth of each value, or the message of its
/// failure, as the reading is to report it.
std::variant<Json, std::string> AsTheLibraryReads(const std::string& text, int deepestLevel, DeeperLevels deeper) {
    // The library calls this with the depth of what it has just read. Returning false drops the
    // value, while throwing ends the parse.
    const auto isShallow = [=](int depth, Json::parse_event_t, const Json&) {
        if (depth <= deepestLevel) return true;
        if (deeper == DeeperLevels::AreLeftOut) return false;
        throw JsonError(fmt::format("the JSON nests deeper than {} levels", deepestLevel));
    };
    try {
        return Json::parse(text, isShallow);
    } catch (const Json::exception& error) {
        // The library's message can quote the text at length, so it is cut here to match the short
        // one that ParseJson gives.
        return Utf8ShortStart(error.what(), 160);
    } catch (const JsonError& error) {
        return std::string(error.what());
    }
}

TEST(JsonText, ATextIsReadAsTheLibraryReadsItAtEveryDepthLimit) {
    // The seed is fixed, so that a failing text can be met again on the next run.
    TextMaker maker(35);
    for (int round = 0; round < 1'000; ++round) {
        const std::string text = maker.Make();
        for (const DeeperLevels deeper : {DeeperLevels::AreAnError, DeeperLevels::AreLeftOut}) {
            // 0 lets in nothing but the outermost value, and the last is the limit that records
            // are read with.
            for (const int deepestLevel : {0, 1, 2, 4, kDeepestRecordLevel}) {
                SCOPED_TRACE(fmt::format("{} with levels below {} {}", text, deepestLevel,
                                         deeper == DeeperLevels::AreLeftOut ? "left out" : "an error"));
                const auto expected = AsTheLibraryReads(text, deepestLevel, deeper);
                try {
                    const Json read = ParseJson(text, deepestLevel, deeper);
                    // The message is only built when the check fails, and then `expected` does
                    // hold a string, so std::get cannot throw.
                    ASSERT_TRUE(std::holds_alternative<Json>(expected)) << std::get<std::string>(expected);
                    // The text of the value, as the members' order counts.
                    ASSERT_EQ(read.dump(), std::get<Json>(expected).dump());
                } catch (const JsonError& error) {
                    ASSERT_TRUE(std::holds_alternative<std::string>(expected)) << error.what();
                    ASSERT_EQ(error.what(), std::get<std::string>(expected));
                }
            }
        }
    }
}

TEST(JsonText, MembersKeepTheirOrderAndARepeatedKeyTakesTheLaterValueInItsFirstPlace) {
    std::string wide = "{";
    // Writes k39 to k0 with the values 0 to 39, so k1 has 38. The three keys repeated after that
    // change values but not places: k39 stays first, k0 stays last, and there are still 40
    // members.
    for (int key = 0; key < 40; ++key) wide += fmt::format(R"("k{}":{},)", 39 - key, key);
    wide += R"("k39":"again","k0":{"inner":[1]},"k20":null})";
    const Json read = ParseJson(wide);
    ASSERT_EQ(read.size(), 40U);
    EXPECT_EQ(read.begin().key(), "k39");
    EXPECT_EQ(read.front(), "again");
    EXPECT_EQ(read.back(), Json::parse(R"({"inner":[1]})"));
    EXPECT_TRUE(read.at("k20").is_null());
    EXPECT_EQ(read.at("k1"), 38);

    EXPECT_EQ(ParseJson(R"({"b":1,"a":{"x":2},"b":[3],"a":4})").dump(), R"({"b":[3],"a":4})");
    // A member below the deepest level goes with its key.
    EXPECT_EQ(ParseJson(R"([{"a":[1],"b":2,"c":{"d":3}}])", 1, DeeperLevels::AreLeftOut).dump(), "[{}]");
    // Here the members themselves are at level 1 and stay; only what is inside them, at level 2,
    // goes.
    EXPECT_EQ(ParseJson(R"({"a":[1],"b":2,"c":{"d":3}})", 1, DeeperLevels::AreLeftOut).dump(),
              R"({"a":[],"b":2,"c":{}})");
}

TEST(JsonText, AValueIsDescribedByItsKindAndAShortStartWhateverItsShape) {
    // The parser and the destructor do not recurse, so only what walks the value afterwards could overflow.
    const Json deepArray = Json::parse(Nested("[", "]", kOverflowingDepth));
    const Json deepObject = Json::parse(Nested(R"({"key":)", "}", kOverflowingDepth, "[]"));
    // 100 letters of two bytes each. The description keeps up to 40 bytes of the JSON: the opening
    // quote and 19 letters make 39, and a 20th would need 41, so it stops there and no letter is
    // cut in half.
    const std::string umlauts = Nested("ü", "", 100);
    // Held by reference: even copying a deep value walks it on the stack.
    const struct {
        // Some cases bind this to a temporary; as the array is initialised with braces, such a
        // temporary lives as long as the array.
        const Json& value;
        std::string described;
    } kCases[] = {
        {deepArray, "array [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[…"},
        {deepObject, R"(object {"key":{"key":{"key":{"key":{"key":{"key…)"},
        {Json(umlauts), "text \"" + Nested("ü", "", 19) + "…"},
        {Json(std::string(1'000'000, 'x')), "text \"" + std::string(39, 'x') + "…"},
        {Json::array({1, 2.5, true, nullptr}), "array [1,2.5,true,null]"},
        {Json::parse(R"({"a":"b"})"), R"(object {"a":"b"})"},
        {Json(-7), "whole number -7"},
        {Json(0.5), "number 0.5"},
        {Json(false), "boolean false"},
        {Json(), "null"},
        {Json("a\nb"), R"(text "a\nb")"},
    };
    for (const auto& [value, described] : kCases) {
        const std::string found = DescribeJson(value);
        EXPECT_EQ(found, described);
        EXPECT_TRUE(IsWholeUtf8(found)) << found;
    }
}

TEST(JsonText, ARecordOfTheWrongShapeFailsWithAShortMessageHoweverDeep) {
    // In the first text the list is an array, but its item is another array and not a number; in
    // the second the field is an object and no list at all. Both must be reported under the
    // field's name.
    for (const std::string& cards : {Nested("[", "]", kOverflowingDepth), Nested(R"({"a":)", "}", 100'000, "1")}) {
        Record record;
        try {
            // A stored record read before the depth was limited, or a value built in memory.
            FromJson(Json::parse(R"({"cards":)" + cards + "}"), record);
            ADD_FAILURE() << "read";
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), StartsWith("cards: expected"));
            EXPECT_THAT(error.what(), EndsWith("…"));
            EXPECT_LT(std::string_view(error.what()).size(), 120U);
        }
    }
}

TEST(JsonText, AStartOfUtf8EndsOnACodePoint) {
    const std::string text = "aü€😀";  // 1, 2, 3 and 4 bytes
    // The letters end at bytes 1, 3, 6 and 10. A limit of 5 falls inside the third and goes back
    // to 3, and the last limit, 11, is more than the text has and gives all 10.
    const std::size_t kExpected[] = {0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10, 10};
    for (std::size_t bytes = 0; bytes < std::size(kExpected); ++bytes) {
        EXPECT_EQ(Utf8Prefix(text, bytes).size(), kExpected[bytes]) << bytes;
    }
}

}  // namespace
}  // namespace platform
