/*
 * Writes JSON templates as assets, builds nodes from them and checks the outcome. One test merges
 * two files and raises events on the result, the other feeds in broken entries and reads the error
 * messages. Probe supplies the fields, the event and the journal that shows which node was
 * reached.
 */
#include "platform/templates/template.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/platform/scene/probe.h"
#include "tests/support/test_runtime.h"

namespace platform {
namespace {

using testing::ElementsAre;

class TemplateTest : public testing::Test, public test::TestRuntime {};

TEST_F(TemplateTest, IncludesOverridesRepeatsAndBindsToTheNearestNamesake) {
    WriteAsset("Row.json", R"({"anchor": "stretch-top", "size": [0, 40], "margins": [10, 0, 30, 0],
        "components": {"Probe": {"peers": ["Dot"], "onPing": {"target": "Dot", "method": "Note"}}},
        "children": [{"name": "Dot", "components": {"Probe": {"amount": 1}}}]})");
    WriteAsset("List.json", R"({"size": [200, 300],
        "children": [{"name": "Row{i}", "repeat": 2, "include": "Row", "components": {"Probe": {"amount": "{i}"}}}],
        "overrides": {"Row1/Dot": {"components": {"Probe": {"amount": 7}}}}})");

    Node& list = Instantiate("List");

    Probe& row = list.Find("Row1")->RequireComponent<Probe>();
    EXPECT_EQ(row.amount, 1);
    // Both rows hold a Dot and only the one in Row1 is overridden to 7, so 7 shows that the peer
    // is the Dot below this row.
    EXPECT_EQ(row.peers.at(0)->amount, 7);
    // The 200 wide list spans -100 to 100, so margins of 10 and 30 leave 160 from -90. The top is
    // at 150, and a height of 40 puts the lower edge at 110.
    EXPECT_EQ(row.GetNode().WorldBounds(), (Rect{-90, 110, 160, 40}));

    Node& clone = row.GetNode().Clone(&list);
    clone.Child(0).SetName("ClonedDot");
    // Drops earlier notes, so that the match below sees just the two raises.
    Probe::TakeJournal();
    row.onPing.Raise("a");
    clone.RequireComponent<Probe>().onPing.Raise("b");
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Dot a", "ClonedDot b"));
}

TEST_F(TemplateTest, MistakesNameTheFileAndThePlaceAndLeaveNothingBehind) {
    WriteAsset("Loop.json", R"({"include": "Loop"})");
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"Nope": {}})", "Bad: Bad/Kid: \"Nope\""},
        {R"("components": {"Probe": {"amout": 1}})", "Bad/Kid: Probe: no field or event \"amout\""},
        {R"("components": {"Probe": {"amount": "x"}})", "Probe: amount: expected a number"},
        {R"("components": {"Probe": {"peers": ["Gone"]}})", "no node \"Gone\""},
        {R"("components": {"Probe": {"onPing": "Gone"}})", "method \"Gone\""},
        {R"("components": {"ClipPlayer": {"clips": ["Gone"]}})", "no Clip \"Gone\""},
        {R"("postion": [1, 2])", "no \"postion\""},
        {R"("include": "Loop")", "circle"},
    };
    for (const auto& [entry, message] : cases) {
        const Json json = Json::parse(fmt::format(R"({{"children": [{{"name": "Kid", {}}}]}})", entry));
        EXPECT_THAT([&] { Template(Assets(), "Bad", json).Instantiate(); },
                    testing::ThrowsMessage<TemplateError>(testing::HasSubstr(message)));
    }
    // Checked after all eight failures: a template that fails midway must also take down the nodes
    // it had built.
    EXPECT_THAT(CurrentScene().Roots(), testing::IsEmpty());
    EXPECT_THAT(Probe::TakeJournal(), testing::IsEmpty());
}

}  // namespace
}  // namespace platform
