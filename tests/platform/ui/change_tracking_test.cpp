#include <functional>
#include <stdexcept>

#include "platform/host/frame.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/linear_layout.h"
#include "tests/platform/ui/ui_fixture.h"

namespace test {
namespace {

using namespace platform;
using ChangeTracking = UiTest;

/// A graphic that draws from a field which nothing marks: what the check is there to catch.
struct Unmarked : Graphic {
    static void Describe(TypeBuilder<Unmarked>& type);
    void BuildQuads(std::vector<Quad>& quads, const Rect& rect) override {
        quads.push_back({.corners = CornersOf({rect.x, rect.y, width, rect.height})});
    }
    float width = 10;
};

REFLECT(Unmarked) {
    type.Base<Graphic>();
}

/// Counts its turns in the layout.
struct CountsLayouts : UiComponent {
    static void Describe(TypeBuilder<CountsLayouts>& type);
    LayoutRole GetLayoutRole() const override { return LayoutRole::ArrangesChildren; }
    void ApplyLayout(Axis axis) override { count += axis == Axis::Horizontal ? 1 : 0; }
    int count = 0;
};

REFLECT(CountsLayouts) {
    type.Base<UiComponent>();
}

/// Sets what it draws with from its place on the screen, as a framed picture sets its material.
struct SetsFromTheWalk : UiComponent {
    static void Describe(TypeBuilder<SetsFromTheWalk>& type);
    void Modify(UiState& state) override {
        if (state.pass == UiPass::Draw) AssignAndMark(seen, state.ToScreen(CornersOf(state.rect)));
    }
    Corners seen{};
};

REFLECT(SetsFromTheWalk) {
    type.Base<UiComponent>();
}

TEST_F(ChangeTracking, ASetterMarksOnlyAValueThatItChanges) {
    Node& root = Show(R"({"name": "Picture", "components": {"Image": {}, "CanvasGroup": {}}},
                         {"name": "Label", "components": {"Text": {"text": "Hi"}, "VerticalLayout": {}}})");
    auto& image = Find("Picture").RequireComponent<Image>();
    auto& group = Find("Picture").RequireComponent<CanvasGroup>();
    auto& text = Find("Label").RequireComponent<Text>();
    auto& layout = Find("Label").RequireComponent<VerticalLayout>();
    Node& node = Find("Picture");

    const std::vector<std::pair<std::string, std::function<void()>>> setters = {
        {"position", [&] { node.SetAnchoredPosition({12, 34}); }},
        {"size", [&] { node.SetSizeDelta({56, 78}); }},
        {"anchors", [&] { node.SetAnchors({0, 0}, {1, 0.5F}); }},
        {"pivot", [&] { node.SetPivot({0, 1}); }},
        {"rotation", [&] { node.SetLocalEulerAngles({0, 0, 30}); }},
        {"scale", [&] { node.SetLocalScale(Vec3(2)); }},
        {"world position", [&] { node.SetWorldPosition({100, 200, 0}); }},
        {"active", [&] { node.SetActive(false); }},
        {"sibling order", [&] { node.SetAsLastSibling(); }},
        {"colour", [&] { image.SetColor(kBlack); }},
        {"fill", [&] { image.SetFillAmount(0.5F); }},
        {"raycast flag", [&] { image.SetRaycastTarget(false); }},
        {"group alpha", [&] { group.SetAlpha(0.5F); }},
        {"enabled", [&] { group.SetEnabled(false); }},
        {"text", [&] { text.SetText("Hello"); }},
        {"font size", [&] { text.SetFontSize(40); }},
        {"spacing", [&] { layout.SetSpacing(8); }},
        {"reflected field", [&] { image.GetType().FindMember("color")->Set(image, Color(kWhite)); }},
    };
    ChangeWatch watch;
    for (const auto& [name, set] : setters) {
        watch.TakeChange();
        set();
        EXPECT_TRUE(watch.TakeChange()) << name << " changed nothing";
        if (name == "reflected field") continue;  // A field has no setter to compare its value.
        set();
        EXPECT_FALSE(watch.TakeChange()) << name << " marked the value that it held";
    }
    EXPECT_EQ(&root, &Find("Root"));
}

TEST_F(ChangeTracking, AFrameWithoutAChangeIsNotLaidOut) {
    Show(R"({"name": "Row", "components": {"CountsLayouts": {}}})");
    auto& counter = Find("Row").RequireComponent<CountsLayouts>();
    const auto frame = [&] {
        AdvanceFrame(GetRuntime(), kFrameSeconds);
        return std::exchange(counter.count, 0);
    };
    frame();
    EXPECT_EQ(frame(), 0);
    Find("Row").SetSizeDelta({10, 10});
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(frame(), 0);
}

TEST_F(ChangeTracking, WhatTheDrawingWalkSetsMarksNothing) {
    Show(R"({"name": "Framed", "size": 40, "components": {"SetsFromTheWalk": {}, "Image": {}}})");
    ChangeWatch watch;
    watch.TakeChange();
    Find("Framed").SetAnchoredPosition({50, 60});
    Step();
    EXPECT_TRUE(watch.TakeChange());
    EXPECT_EQ(Find("Framed").RequireComponent<SetsFromTheWalk>().seen[0], Vec2(270 + 30, 480 + 40));
    Step(2);
    EXPECT_FALSE(watch.TakeChange()) << "the frames after a move are not drawn again";
}

TEST_F(ChangeTracking, TheCheckNamesWhatChangedWithoutAMark) {
    Show(R"({"name": "Sneaky", "components": {"Unmarked": {}}})");
    Step();
    Find("Sneaky").RequireComponent<Unmarked>().width = 20;
    EXPECT_THAT([&] { Step(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("drawn by Root/Sneaky")));
    Find("Sneaky").SetSizeDelta({30, 30});
    EXPECT_NO_THROW(Step(2));
}

}  // namespace
}  // namespace test
