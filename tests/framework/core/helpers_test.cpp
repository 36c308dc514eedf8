/*
 * Pins down the edge cases of the core helpers: collections, map comparison, argument checks, time
 * formatting, files, JSON and the list-based serialization wrapper. Tests that need randomness, a
 * clock or a data folder create a runtime first, and the clock moves only when a test advances it.
 * Shape and Circle are a small described hierarchy for the JSON tests, where the names given in
 * Describe become the JSON keys.
 */
#include <gmock/gmock.h>

#include "framework/core/helpers/check.h"
#include "framework/core/helpers/collection_utils.h"
#include "framework/core/helpers/dictionary_comparer.h"
#include "framework/core/helpers/json_utils.h"
#include "framework/core/helpers/qk_serialization.h"
#include "framework/core/helpers/timer_utils.h"
#include "framework/core/io/directory.h"
#include "framework/core/io/file.h"
#include "platform/text/format.h"
#include "tests/support/test_runtime.h"

namespace KDX {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(CollectionUtils, CopesWithMissingEmptyAndChangingLists) {
    std::vector<int> list;
    const std::vector<int>* const none = nullptr;
    EXPECT_TRUE(CollectionUtils::IsEmpty(&list));
    // A null list does not count as empty, so a caller that may hold null has to ask IsNull as
    // well.
    EXPECT_FALSE(CollectionUtils::IsEmpty(none));
    EXPECT_TRUE(CollectionUtils::IsNull(none));
    EXPECT_EQ(CollectionUtils::Last(list), 0);

    list = {1, 2};
    // The callback grows the list while it is being walked. Just the two items present at the
    // start are visited, giving 10 and 20; visiting the new ones too would never end. The walk
    // also must not rely on iterators, which push_back can invalidate.
    CollectionUtils::ForEach(list, [&](int item) { list.push_back(item * 10); });
    EXPECT_THAT(list, ElementsAre(1, 2, 10, 20));
    EXPECT_EQ(CollectionUtils::Last(list), 20);
}

TEST(CollectionUtils, ShufflesEvenly) {
    test::TestRuntime app;
    std::map<std::string, int> counts;
    for (int round = 0; round < 1200; ++round) {
        std::string order = "abc";
        CollectionUtils::RandomSort(order);
        ++counts[order];
    }
    // Three letters have six orders, so 1200 rounds should give about 200 of each. The standard
    // deviation is about 13, which makes the tolerance of 50 wide enough for an even shuffle and
    // still too narrow for a clearly biased one.
    ASSERT_EQ(counts.size(), 6U);
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 200, 50) << order;
}

TEST(DictionaryComparer, ComparesPairs) {
    using Map = std::unordered_map<int, int>;
    const Map map{{1, 1}, {2, 4}};
    EXPECT_TRUE((DictionaryComparer<int, int>().Equals(map, Map{{2, 4}, {1, 1}})));
    EXPECT_FALSE((DictionaryComparer<int, int>().Equals(map, Map{{1, 1}, {3, 4}})));
    EXPECT_FALSE((DictionaryComparer<int, int>().Equals(map, Map{{1, 1}, {2, 6}})));
    // A custom predicate replaces equality for the values: 4 and 6 differ but are both even, so
    // the maps that were unequal above now match.
    const DictionaryComparer<int, int> byParity([](int a, int b) { return a % 2 == b % 2; });
    EXPECT_TRUE(byParity.Equals(map, Map{{1, 1}, {2, 6}}));
}

TEST(Check, RefusesOrFillsWhatIsMissing) {
    std::optional<int> value;
    EXPECT_THROW(Check::Argument::NotNull(value, "missing"), std::invalid_argument);
    // The first filler sets 1; the second finds a value and leaves it alone, so the result is not
    // 2.
    Check::Argument::NotNull(value, [] { return 1; });
    Check::Argument::IfNotSetDefault(value, [] { return 2; });
    EXPECT_EQ(value, 1);
}

TEST(TimerUtils, FormatsThrottlesAndKnowsThePeriod) {
    using namespace Core::TimerUtils;
    // Hours appear only when they are not zero, and whole days are dropped: 86400 is exactly one
    // day and shows "00:00", while 90061 is a day plus 1:01:01.
    for (const auto& [seconds, text] :
         std::map<int, std::string>{{59, "00:59"}, {3600, "01:00:00"}, {86400, "00:00"}, {90061, "01:01:01"}}) {
        EXPECT_EQ(FormatTime(seconds), text);
    }

    test::TestRuntime app;
    DateTime mark = Clock().Now();
    // Copied now because RefTimer moves the mark when it fires, which is why the third call below
    // is false again without the clock advancing.
    const std::int64_t start = mark.Ticks();
    EXPECT_FALSE(RefTimer(1000, mark));
    app.GetClock().Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(RefTimer(1000, mark));
    EXPECT_FALSE(RefTimer(1000, mark));

    EXPECT_TRUE(IsThisHour(start));
    app.GetClock().Advance(TimeSpan::FromDays(1));
    // A day later the hour of the day is the same, so the check has to compare the date as well.
    EXPECT_FALSE(IsThisHour(start));
    EXPECT_FALSE(IsToday(start));
}

TEST(Files, NeedTheirFolderWhichCheckPathMakes) {
    test::TestRuntime app;
    const auto file = Device().dataFolder / "a/b/note.txt";
    EXPECT_EQ(IO::File::ReadAllString(file), std::nullopt);
    EXPECT_THROW(IO::File::Write(file, "x"), std::filesystem::filesystem_error);

    // Backslashes work as separators here. The folders a and b are made, but not the last part,
    // which stays free for the file.
    IO::Directory::CheckPath(Device().dataFolder / "a\\b\\note.txt", false);
    IO::File::Write(file, "\xEF\xBB\xBFhello");
    EXPECT_EQ(IO::File::ReadAllString(file), "hello");
    // The byte order mark is kept in the bytes, 3 + 5 = 8, whereas reading as a string strips it.
    EXPECT_EQ(IO::File::ReadAllBytesWithUtf8(file)->size(), 8U);
    // Explicit lengths keep the embedded zero bytes. The UTF-32 little-endian mark begins with the
    // UTF-16 one, so a reader must test for the longer mark first.
    for (const std::string_view wide : {std::string_view("\xFF\xFE\xE9\0", 4), std::string_view("\xFE\xFF\0\xE9", 4),
                                        std::string_view("\xFF\xFE\0\0\xE9\0\0\0", 8)}) {
        IO::File::Write(file, wide);
        EXPECT_EQ(IO::File::ReadAllString(file), "é");
    }

    IO::Directory::DeleteDir(Device().dataFolder / "a");
    EXPECT_FALSE(std::filesystem::exists(Device().dataFolder / "a"));
}

struct Shape : Object {
    static void Describe(TypeBuilder<Shape>& type) { type.Field("name", &Shape::name); }
    std::string name = "shape";
};

struct Circle : Shape {
    static void Describe(TypeBuilder<Circle>& type) {
        type.Base<Shape>();
        type.Field("radius", &Circle::radius);
    }
    int radius = 2;
};

TEST(JsonUtils, WritesTheRunTimeClassAndReadsStrictly) {
    TypeOf<Circle>();
    const std::shared_ptr<Shape> shape = std::make_shared<Circle>();
    // The pointer's static type is Shape, yet radius is written too, after the field of the base.
    EXPECT_EQ(JsonUtils::Serialize(shape), R"({"name":"shape","radius":2})");
    EXPECT_EQ(JsonUtils::DeserializeFromBase64<Circle>(JsonUtils::SerializeToBase64(shape)).radius, 2);
    EXPECT_EQ(JsonUtils::Deserialize<std::shared_ptr<Shape>>(""), nullptr);

    // In turn: truncated text, a value of the wrong type and a field that Shape does not have.
    for (const char* bad : {"{", R"({"name":1})", R"({"corners":4})"}) {
        EXPECT_ANY_THROW(JsonUtils::Deserialize<Shape>(bad)) << bad;
    }
    EXPECT_THROW(JsonUtils::DeserializeFromBase64<Shape>("*"), FormatError);
}

TEST(QKSerialization, CarriesCollectionsAsPlainLists) {
    EXPECT_EQ(JsonUtils::Serialize(QKSerialization<int>(std::make_shared<std::vector<int>>(2, 7))),
              R"({"target":[7,7]})");

    using Scores = QKSerialization<std::string, int>;
    // The key "c" has no value and is dropped, so writing the object again gives two keys.
    // Repeated keys are refused instead of one overwriting the other.
    const auto scores = JsonUtils::Deserialize<Scores>(R"({"keys":["a","b","c"],"values":[1,2]})");
    EXPECT_THAT(*scores.ToDictionary(), ElementsAre(Pair("a", 1), Pair("b", 2)));
    EXPECT_EQ(JsonUtils::Serialize(scores), R"({"keys":["a","b"],"values":[1,2]})");
    EXPECT_THROW(JsonUtils::Deserialize<Scores>(R"({"keys":["a","a"],"values":[1,2]})"), std::invalid_argument);
}

}  // namespace
}  // namespace KDX
