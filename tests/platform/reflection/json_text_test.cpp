#include "platform/reflection/json_text.h"

#include <gmock/gmock.h>

#include "platform/reflection/reflect.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Deep enough that walking it on the stack, as writing it out does, overflows the stack.
constexpr int kOverflowingDepth = 300'000;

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
    return RepairUtf8(text) == text;
}

struct Record {
    static void Describe(TypeBuilder<Record>& type);
    std::vector<int> cards;
};

REFLECT(Record) {
    type.Field("cards", &Record::cards);
}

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
    };
    for (const auto& [name, text, message] : kCases) {
        SCOPED_TRACE(name);
        try {
            ParseJson(text);
            ADD_FAILURE() << "read";
        } catch (const JsonError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
            EXPECT_LT(std::string_view(error.what()).size(), 200U);
        }
    }
    EXPECT_EQ(ParseJson(Nested("[", "]", 32, "7")).dump(), Nested("[", "]", 32, "7"));
    EXPECT_EQ(ParseJson("[[1]]", 1, DeeperLevels::AreLeftOut), Json::parse("[[]]"));
    EXPECT_EQ(ParseJson(R"({"a":1,"b":{"c":[2]},"d":"e"})", 1, DeeperLevels::AreLeftOut),
              Json::parse(R"({"a":1,"b":{},"d":"e"})"));
    EXPECT_EQ(ParseJson(Nested("[", "]", kOverflowingDepth), 4, DeeperLevels::AreLeftOut), Json::parse("[[[[[]]]]]"));
}

TEST(JsonText, AValueIsDescribedByItsKindAndAShortStartWhateverItsShape) {
    // The parser and the destructor do not recurse, so only what walks the value afterwards could overflow.
    const Json deepArray = Json::parse(Nested("[", "]", kOverflowingDepth));
    const Json deepObject = Json::parse(Nested(R"({"key":)", "}", kOverflowingDepth, "[]"));
    const std::string umlauts = Nested("ü", "", 100);
    // Held by reference: even copying a deep value walks it on the stack.
    const struct {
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
    const std::size_t kExpected[] = {0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10, 10};
    for (std::size_t bytes = 0; bytes < std::size(kExpected); ++bytes) {
        EXPECT_EQ(Utf8Prefix(text, bytes).size(), kExpected[bytes]) << bytes;
    }
}

}  // namespace
}  // namespace platform
