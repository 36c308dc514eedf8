/*
 * Checks views from their creation out of a template to their removal. Instantiating the poster
 * fills its described handles by looking up child nodes, and the fixture's recorder shows which
 * lookups failed. The remaining tests use that same tree to check cached lookups, error reports,
 * cloning, reparenting, placement, greying and values. The node names in the JSON must match the
 * names given in the class descriptions, because these are the lookup keys.
 */
#include <gmock/gmock.h>

#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/core/view/canvas_view.h"
#include "framework/core/view/view_markers.h"
#include "framework/core/view/view_utils.h"
#include "platform/templates/template.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "tests/framework/recording_log.h"
#include "tests/support/test_runtime.h"

namespace KDX {
namespace {

using namespace ViewUtils;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct BadgeView : CanvasView {
    static void Describe(TypeBuilder<BadgeView>& type);
};

REFLECT(BadgeView) {
    type.Base<CanvasView>();
}

// Holds a handle in a base class, to show that inherited fields are filled along with the derived
// ones.
struct FramedView : CanvasView {
    static void Describe(TypeBuilder<FramedView>& type) {
        type.Base<CanvasView>();
        type.Field("Panel", &FramedView::panel);
    }
    Handle<IView> panel;
};

struct PosterView : FramedView {
    static void Describe(TypeBuilder<PosterView>& type);
    Handle<IView> title, byPath, missing, optional, disabled;
    Handle<BadgeView> badge, wrongKind;
    Handle<FramedView> self;
};

REFLECT(PosterView) {
    type.Base<FramedView>();
    type.StaticText(kTemplateNameText, "Poster.prefab");
    type.Field("Title", &PosterView::title);
    // Double underscores separate the parts of a path, so this finds Row below Panel.
    type.Field("__Panel__Row", &PosterView::byPath);
    type.Field("Missing", &PosterView::missing);
    // No such node exists; the mark keeps the miss out of the log, unlike "Missing" above.
    type.Field("Extra", &PosterView::optional).Mark<OptionalAutoInitAttribute>();
    // The node does exist, so a null handle proves that the mark switched the lookup off.
    type.Field("Row", &PosterView::disabled).Mark<DisableAutoInitAttribute>();
    type.Field("Badge", &PosterView::badge);
    // The node is there but carries an Image and no BadgeView, so the handle stays null and the
    // mismatch is logged.
    type.Field("Hidden", &PosterView::wrongKind);
    // This name stands for the view itself, not for a child.
    type.Field("_this", &PosterView::self);
}

struct Views : testing::Test {
    // The members are initialised before this body runs, so the recorder is registered in time to
    // catch what instantiating the poster logs.
    Views() {
        app.WriteAsset("Poster.json", R"({"components": {"PosterView": {}}, "children": [
            {"name": "Panel", "position": [10, 20], "children": [
                {"name": "Row", "components": {"Image": {}, "Button": {}}, "children": [
                    {"name": "Title", "components": {"Text": {}}},
                    {"name": "Hidden", "active": false, "components": {"Image": {}}}]}]},
            {"name": "Badge", "components": {"BadgeView": {}}}]})");
        poster = Instantiate("Poster").GetComponent<PosterView>();
    }

    test::TestRuntime app;
    std::shared_ptr<test::RecordingLog> log = IoC::Register<test::RecordingLog>();
    Handle<PosterView> poster;
};

TEST_F(Views, RegisterAndHaveTheirFieldsFilledFromNestedNodes) {
    EXPECT_EQ(MvcvmObjectManager::Instance().Get<PosterView>().Get(), poster.Get());
    EXPECT_EQ(poster->title->Transform().Path(), "Poster/Panel/Row/Title");
    // The parent is the nearest view above: Row for the title, then Panel for Row.
    EXPECT_EQ(poster->title->Parent(), poster->byPath.Get());
    EXPECT_EQ(poster->byPath->Parent(), poster->panel.Get());
    EXPECT_TRUE(poster->badge);
    EXPECT_EQ(poster->self.Get(), poster.Get());
    EXPECT_FALSE(poster->disabled || poster->optional || poster->wrongKind);

    EXPECT_EQ(log->Count("not found ui:Missing with FieldType [KDX.IView] on Poster"), 1);
    EXPECT_EQ(log->Count("GUI(Hidden):"), 1);
    EXPECT_EQ(log->Count(""), 2);
}

TEST_F(Views, ALookupIsCachedUntilTheChildDies) {
    poster->title->Transform().SetName("Renamed");
    // The old name still finds the renamed child, because the earlier lookup is cached. Once the
    // child is dead the entry no longer counts, and a new node of that name is found.
    EXPECT_EQ(poster->GetChild("Title"), poster->title.Get());

    poster->title->Transform().DestroyImmediately();
    EXPECT_EQ(poster->GetChild("Title"), nullptr);
    Node& replacement = Node::Create("Title", &poster->Transform());
    EXPECT_EQ(&poster->GetChild("Title")->Transform(), &replacement);
}

TEST_F(Views, MissesAreLoggedOrThrownAsAskedFor) {
    // The last argument turns logging off for this miss. A plain name that is not found is silent
    // anyway, so just the path lookup further down leaves a line.
    EXPECT_EQ(GetChild(poster, "__Panel__Nothing", false), nullptr);
    EXPECT_EQ(GetChild(poster, "Nothing"), nullptr);
    EXPECT_EQ(log->Count("Nothing"), 0);
    EXPECT_EQ(GetChild(poster, "__Panel__Nothing"), nullptr);
    EXPECT_EQ(log->Count("无法在Poster中找到Panel/Nothing,"), 1);

    EXPECT_THAT(
        [&] { SetVisble(poster, "Nothing", true); },
        ThrowsMessage<KDXEngineException>(HasSubstr("not found chidView [Nothing] in Poster (KDX.PosterView)")));
    // Title exists but has a Text and no Image, so the error is about the component, not the
    // child.
    EXPECT_THAT([&] { GetChildNotNull<Image>(poster, "Title"); },
                ThrowsMessage<KDXEngineException>(HasSubstr(" not found view [Image] on view 'Title")));
    EXPECT_THAT([&] { GetChildNotNull(poster, "Title", TypeOf<Text>()); },
                ThrowsMessage<KDXEngineException>(HasSubstr(" Title not contains Text,found is Text")));
}

TEST_F(Views, ACloneIsAViewOfItsOwn) {
    const PosterView* const copy = CloneTo(poster);
    EXPECT_EQ(copy->UIViewName(), "Poster");
    EXPECT_NE(copy->MvcvmObjectName(), poster->MvcvmObjectName());
    // The clone's handles must lead into its own tree; handles copied from the original would
    // still point at the first poster's title.
    EXPECT_TRUE(copy->title->Transform().IsAtOrBelow(copy->Transform()));
}

TEST_F(Views, AreAddedAndRemoved) {
    EXPECT_TRUE(AddAsync(poster, poster->title, 0).IsDone());
    // Index 0 puts the title ahead of Panel and Badge.
    EXPECT_EQ(poster->Transform().Child(0).Name(), "Title");

    // The title now sits directly under the poster, so removing it from Panel finds nothing and
    // returns null. Removing it from its real parent returns the view, which stays alive with the
    // last argument false.
    EXPECT_EQ(RemoveChild(poster->panel, poster->title, false), nullptr);
    EXPECT_EQ(RemoveChild(poster, poster->title, false), poster->title.Get());
    EXPECT_EQ(poster->title->Parent(), nullptr);

    Destroy(poster->panel);
    EXPECT_TRUE(AddAsync(poster->panel, poster->title).IsDone()) << "an expired parent ends the retries";
    EXPECT_EQ(poster->title->Parent(), nullptr);

    RemoveAllChild(poster);
    // Removed children leave the tree only after a step.
    app.Step();
    EXPECT_EQ(poster->Transform().ChildCount(), 0);
}

TEST_F(Views, ArePlacedWithinTheirParents) {
    SetPosition(poster->title, poster->badge, {1, 1, 0});
    // Badge is at the poster's origin, so the target is (1, 1) there. Panel is offset by (10, 20)
    // and Row by nothing, which gives 1 - 10 = -9 and 1 - 20 = -19 in the title's own parent.
    EXPECT_EQ(poster->title->Transform().LocalPosition(), Vec3(-9, -19, 0));
    SetSize(poster->title, {30, 40});
    EXPECT_EQ(GetSize(poster->title), Vec2(30, 40));
    EXPECT_THROW(SetLocalPosition(poster, Vec3(0)), KDXEngineException);
}

TEST_F(Views, GreyingOutSparesHiddenNodes) {
    const Text& title = GetChildNotNull<Text>(poster, "Title");
    // Here false means not touchable: the button is disabled and the visible graphics below get
    // the grey material, while the inactive Hidden is passed over.
    SetWidgetGrayWithTouch(poster->byPath, false);
    EXPECT_FALSE(GetComponent<Button>(poster->byPath)->IsEnabled());
    ASSERT_TRUE(title.GetMaterial());
    EXPECT_FALSE(GetChildNotNull<Image>(poster, "Hidden").GetMaterial());

    // In this function false means not grey, the opposite sense of the call above, and it takes
    // the material off again.
    SetWidgetGray(poster, "Row", false);
    EXPECT_FALSE(title.GetMaterial());
    // The title has no Button to disable, so the call is refused.
    EXPECT_THROW(SetWidgetGrayWithTouch(poster->title, false), KDXException);
}

TEST_F(Views, TheSameValueIsShownOnce) {
    Text& title = GetChildNotNull<Text>(poster, "Title");
    const Value greeting = "hello";
    // Setting an equal string again is skipped, so the text changed in between survives. A number
    // is written each time, so "5" comes back.
    for (const auto& [value, afterRepeat] : {std::pair(greeting, "changed"), std::pair(Value(5), "5")}) {
        SetValue(poster->title, value);
        title.SetText("changed");
        SetValue(poster->title, value);
        EXPECT_EQ(title.GetText(), afterRepeat);
    }
    EXPECT_THROW(SetValue(poster->title, {}), KDXException);
}

TEST(WindowNames, ComeFromTheClassOrItsName) {
    EXPECT_EQ(GetWindowResName(TypeOf<PosterView>()), "Poster.prefab");
    // Without a template name of its own, a class falls back to its short name in the "Windows"
    // folder.
    EXPECT_EQ(GetWindowResName(TypeOf<BadgeView>()), "Windows/BadgeView.prefab");
}

}  // namespace
}  // namespace KDX
