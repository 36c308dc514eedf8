/*
 * Checks the bookkeeping that lets an unchanged scene go without a new layout and drawing.
 * Changing a value through a setter marks a change, ChangeWatch tells whether one was marked since
 * it was last asked, and Step throws std::logic_error when a drawing differs without a mark or
 * makes a mark itself. The small components defined first obey or break these rules on purpose,
 * and are reflected so that the JSON given to Show can name them. A typical test shows a scene,
 * changes something and then looks at the watch, the layout count, the draw list or the exception.
 */
#include <functional>
#include <stdexcept>

#include "platform/host/device.h"
#include "platform/host/frame.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/layout_element.h"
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
    // A plain write changes the drawn quad but goes through no setter, so no mark follows.
    float width = 10;
};

REFLECT(Unmarked) {
    type.Base<Graphic>();
}

/// Counts its turns in the layout.
struct CountsLayouts : UiComponent {
    static void Describe(TypeBuilder<CountsLayouts>& type);
    LayoutRole GetLayoutRole() const override { return LayoutRole::ArrangesChildren; }
    // Layout comes once for each axis; counting only the horizontal turn makes a whole pass count
    // 1.
    void ApplyLayout(Axis axis) override { count += axis == Axis::Horizontal ? 1 : 0; }
    int count = 0;
};

REFLECT(CountsLayouts) {
    type.Base<UiComponent>();
}

/// Gives its node's material the place where the walk finds it, as a framed picture does.
struct GivesItsPlace : UiComponent, DrawInputs {
    static void Describe(TypeBuilder<GivesItsPlace>& type);
    // Leaves only a pointer to this component in the state. The place itself is worked out in For,
    // from the state passed there, so it follows the node when that moves.
    void Modify(UiState& state) const override { state.drawInputs = this; }
    Material::Parameters For(const Material& /*material*/, const UiState& state) const override {
        return {{"u_place", Vec4(state.ToScreen(state.rect.Min()), 0, 0)}};
    }
};

REFLECT(GivesItsPlace) {
    type.Base<UiComponent>();
}

/// Gives its node's material a place, and counts how often the walk asks it for that.
struct CountsAsks : UiComponent, DrawInputs {
    static void Describe(TypeBuilder<CountsAsks>& type);
    void Modify(UiState& state) const override { state.drawInputs = this; }
    Material::Parameters For(const Material& /*material*/, const UiState& /*state*/) const override {
        ++asks;
        return {{"u_place", Vec4(1, 2, 0, 0)}};
    }
    // Mutable because For is const; the test also resets it through a const reference.
    mutable int asks = 0;
};

REFLECT(CountsAsks) {
    type.Base<UiComponent>();
}

/// A text with a picture among its letters, as a text with emoji has.
struct PicturedText : Text {
    static void Describe(TypeBuilder<PicturedText>& type);
    // Adds the picture's quad alone. The letters do not come from here, which is why a two-letter
    // text is expected to give at least three items.
    void BuildQuads(std::vector<Quad>& quads, const Rect& rect) override {
        quads.push_back({.corners = CornersOf({rect.x, rect.y, 10, 10})});
    }
};

REFLECT(PicturedText) {
    type.Base<Text>();
}

/// A graphic that marks a change while it is drawn: the mistake that would keep the window drawing for ever.
struct MarksWhenDrawn : Graphic {
    static void Describe(TypeBuilder<MarksWhenDrawn>& type);
    void BuildQuads(std::vector<Quad>& quads, const Rect& rect) override {
        quads.push_back({.corners = CornersOf(rect)});
        if (marks) SceneChanges::Mark();
    }
    // Starts false so that the scene can be shown and stepped once before the mistake begins.
    bool marks = false;
};

REFLECT(MarksWhenDrawn) {
    type.Base<Graphic>();
}

TEST_F(ChangeTracking, ASetterMarksOnlyAValueThatItChanges) {
    Node& root = Show(R"({"name": "Picture", "components": {"Image": {}, "CanvasGroup": {}, "LayoutElement": {}}},
                         {"name": "Label", "components": {"Text": {"text": "Hi"}, "VerticalLayout": {}}})");
    auto& image = Find("Picture").RequireComponent<Image>();
    auto& group = Find("Picture").RequireComponent<CanvasGroup>();
    auto& text = Find("Label").RequireComponent<Text>();
    auto& layout = Find("Label").RequireComponent<VerticalLayout>();
    auto& element = Find("Picture").RequireComponent<LayoutElement>();
    Node& node = Find("Picture");
    const auto reflected = [](Object& object, const std::string& name, const Value& value) {
        // Name and value are captured by copy, since the caller's temporaries are gone when the
        // setter runs. The object is captured by reference and must outlive it.
        return [&object, name, value] { object.GetType().FindMember(name)->Set(object, value); };
    };

    // The order matters, because the entries act on one shared scene and each must really change
    // something. The picture starts as the first sibling, so it can become the last; it is black
    // by the time the reflected field makes it white; and the safe area, which ends at 30 + 840 =
    // 870, fits the screen height of 900 set just before.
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
        {"layout element", [&] { element.SetPreferred(Axis::Vertical, 30); }},
        {"layout element's flag", [&] { element.SetIgnoreLayout(true); }},
        {"screen size", [&] { Device().screen.SetSize({600, 900}); }},
        {"safe area", [&] { Device().screen.SetSafeArea({0, 30, 600, 840}); }},
        {"dpi", [&] { Device().screen.SetDpi(300); }},
        {"reflected field", reflected(image, "color", Color(kWhite))},
        {"reflected property of a part", reflected(text, "outlineWidth", 2.0F)},
    };
    ChangeWatch watch;
    for (const auto& [name, set] : setters) {
        // Empties the watch, so that the answer after set belongs to that setter alone. The second
        // call passes the same value and must leave no mark.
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
        // Returns the turns of this frame and zeroes the count for the next.
        return std::exchange(counter.count, 0);
    };
    // Uses up the layout that showing the scene may still call for.
    frame();
    EXPECT_EQ(frame(), 0);
    Find("Row").SetSizeDelta({10, 10});
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(frame(), 0);
}

TEST_F(ChangeTracking, WhatTheWalkFindsGoesWithTheDrawnItemsAndMarksNothing) {
    Show(
        R"({"name": "Placed", "size": 40, "components": {"GivesItsPlace": {}, "Image": {"material": "KDXUI/WidgetGray"}},
             "children": [{"name": "Inner", "components": {"Image": {"material": "KDXUI/WidgetGray"}}}]})");
    const Material& own = *Find("Placed").RequireComponent<Image>().GetMaterial();
    // Gives one entry for each drawn item, empty where its material has no u_place, so that a
    // missing place differs from one at zero.
    const auto drawnPlaces = [] {
        DrawList list;
        CurrentStage().Draw(list);
        std::vector<std::optional<Vec4>> places;
        for (const auto& item : list.Items()) {
            const Vec4* const place = list.Materials()[*item.material].Get<Vec4>("u_place");
            places.push_back(place ? std::optional(*place) : std::nullopt);
        }
        return places;
    };
    ChangeWatch watch;
    watch.TakeChange();
    Find("Placed").SetAnchoredPosition({50, 60});
    Step();
    EXPECT_TRUE(watch.TakeChange());
    const std::vector<std::optional<Vec4>> places = drawnPlaces();
    ASSERT_EQ(places.size(), 2U);
    ASSERT_TRUE(places[0]);
    // The node is 40 wide and sits (50, 60) from the centre of the 540 by 960 screen, which is
    // (270, 480). Its minimum corner is 20 less on both axes, so (30, 40) is added.
    EXPECT_EQ(*places[0], Vec4(270 + 30, 480 + 40, 0, 0));
    EXPECT_FALSE(places[1]) << "a child draws with its own material as it is";
    EXPECT_FALSE(own.Get<Vec4>("u_place")) << "the scene's material is left as it was";
    // The watch was last emptied before drawnPlaces ran, so the check below covers that draw as
    // well as both steps.
    Step(2);
    EXPECT_FALSE(watch.TakeChange()) << "the frames after a move are not drawn again";
}

TEST_F(ChangeTracking, ATextAndThePicturesAmongItsLettersDrawWithTheInputsFoundOnce) {
    Show(R"({"name": "Label", "size": [200, 40],
             "components": {"CountsAsks": {}, "PicturedText": {"text": "Hi", "material": "KDXUI/WidgetGray"}}})");
    const auto& counter = Find("Label").RequireComponent<CountsAsks>();
    counter.asks = 0;
    DrawList list;
    CurrentStage().Draw(list);
    // Three or more items share one answer: For is asked once for the whole text, not once for
    // each item.
    EXPECT_EQ(counter.asks, 1);
    ASSERT_GE(list.Items().size(), 3U) << "two letters and the picture";
    for (const auto& item : list.Items()) {
        ASSERT_TRUE(item.material);
        const Vec4* const place = list.Materials()[*item.material].Get<Vec4>("u_place");
        ASSERT_TRUE(place);
        EXPECT_EQ(*place, Vec4(1, 2, 0, 0));
    }
}

TEST_F(ChangeTracking, TheCheckCatchesADrawingThatMarks) {
    Show(R"({"name": "Noisy", "components": {"MarksWhenDrawn": {}}})");
    Step();
    // Writing this field marks nothing, so the mark that the check finds comes from BuildQuads.
    Find("Noisy").RequireComponent<MarksWhenDrawn>().marks = true;
    EXPECT_THAT([&] { Step(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Drawing the scene")));
    Find("Noisy").RequireComponent<MarksWhenDrawn>().marks = false;
    EXPECT_NO_THROW(Step(2));
}

TEST_F(ChangeTracking, ANewScreenIsLaidOutWithoutBeingLookedFor) {
    Show(R"({"name": "Safe", "components": {"SafeArea": {}}})");
    Device().screen.SetSafeArea({0, 40, 540, 880});
    Step();
    EXPECT_THAT(BoundsOf("Safe"), IsRect(0, 40, 540, 880));
    Device().screen.SetSize({480, 960});
    // An empty safe area stands for the whole screen, as the bounds below show.
    Device().screen.SetSafeArea({});
    Step();
    EXPECT_THAT(BoundsOf("Safe"), IsRect(0, 0, 480, 960));
}

TEST_F(ChangeTracking, TheCheckNamesWhatChangedWithoutAMark) {
    Show(R"({"name": "Sneaky", "components": {"Unmarked": {}}})");
    // Gives the check a drawing of width 10 to compare the next one with.
    Step();
    Find("Sneaky").RequireComponent<Unmarked>().width = 20;
    EXPECT_THAT([&] { Step(); }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("drawn by Root/Sneaky")));
    // SetSizeDelta marks a change, so the new drawing, width 20 included, is accepted and the next
    // step has nothing to object to.
    Find("Sneaky").SetSizeDelta({30, 30});
    EXPECT_NO_THROW(Step(2));
}

}  // namespace
}  // namespace test
