/*
 * Covers the small bindable widgets and the debug helpers, mostly by adding one component to a
 * fresh node and calling it directly. Values go in through SetUIWithValue, where an empty value
 * stands for none and its effect differs from widget to widget. Checks on layout, drawing and
 * settings step the app first, because those results follow with a frame.
 */
#include <gmock/gmock.h>

#include "framework/data/audio/graphic_touch_event_audio_ctrl.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/root/test_ui.h"
#include "framework/widgets/bindable/input_field.h"
#include "framework/widgets/bindable/no_selected_button.h"
#include "framework/widgets/bindable/parent_size_ctrl.h"
#include "framework/widgets/bindable/s_image.h"
#include "framework/widgets/bindable/skew_image.h"
#include "framework/widgets/bindable/slider.h"
#include "framework/widgets/bindable/toggle.h"
#include "framework/widgets/debug/mvcvm_object_debug_info.h"
#include "platform/resources/files.h"
#include "platform/ui/stage.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

using test::BundledApp;

// Creates a new node for each call, so two widgets in a test never share one. The reference is
// valid as long as that node lives.
template <class Widget>
Widget& Add() {
    return Node::Create("Widget").AddComponent<Widget>();
}

// Checks that the value survives the round trip as text, then returns the text left after an empty
// value. A slider given 0.5 still says "0.5", while an input field given 5 ends up blank.
template <class Widget>
std::string AfterValueThenNone(const Value& value) {
    auto& widget = Add<Widget>();
    widget.SetUIWithValue(value);
    EXPECT_EQ(widget.GetValue().ToString(), value.ToString());
    widget.SetUIWithValue({});
    return widget.GetValue().ToString();
}

TEST(BindableWidgets, NoneClearsATextAndLeavesTheOthers) {
    BundledApp app;
    EXPECT_EQ(AfterValueThenNone<UI::InputField>(5), "");
    EXPECT_EQ(AfterValueThenNone<UI::Slider>(0.5F), "0.5");
    EXPECT_EQ(AfterValueThenNone<UI::Toggle>(true), "True");
}

TEST(BindableWidgets, AToggleExpiresWhenItIsToldOfItsEnd) {
    BundledApp app;
    const Handle toggle = &Add<UI::Toggle>();
    // Called directly, with no destruction of the node under way; the handle must still be empty
    // one frame later.
    toggle->BeforeDestroy();
    app.Step();
    EXPECT_FALSE(toggle);
}

TEST(SImage, LoadsEachNewPathOnce) {
    // Read before the app starts, since the bytes become two of its assets. Both pictures are
    // identical, so the sprites are told apart by name.
    const std::string png = *ReadFile(test::AssetFolder() / "Textrues/KDX-Widget-Alpha.png");
    BundledApp app({{"Art/a.png", png}, {"Art/b.png", png}});
    auto& image = Add<SImage>();
    // The missing path is given twice but logged once, so a failed path is remembered too. The
    // failure leaves the sprite "a" in place.
    for (const char* path : {"Art/a.png", "Art/none.png", "Art/none.png"}) image.SetUIWithValue(path);
    EXPECT_EQ(app.Logged("load sprite fail:"), 1);
    EXPECT_EQ(image.GetSprite()->name, "a");
    auto& unbound = Add<SImage>();
    unbound.SetSprite(image.GetSprite());
    // This image never had a path, so an empty value does not touch the sprite set by hand. The
    // first image did have one and loses its sprite below.
    unbound.SetUIWithValue({});
    EXPECT_EQ(unbound.GetSprite(), image.GetSprite());

    // The path names a.png, but the sprite that results is the one named in the second argument.
    image.SetMultipleSprite("Art/a.png", "b");
    EXPECT_EQ(image.GetSprite()->name, "b");
    image.SetUIWithValue({});
    EXPECT_EQ(image.GetSprite(), nullptr);
}

TEST(SkewImage, AnOffsetMovesItsCornerInTheNextPicture) {
    BundledApp app;
    auto& image = Add<SkewImage>();
    image.GetNode().SetSizeDelta({100, 50});
    app.Step();
    // Draws the stage into a list of its own and takes the first item, so the image must be the
    // first thing drawn.
    const auto drawnCorners = [] {
        DrawList list;
        CurrentStage().Draw(list);
        return list.Items().front().quad.corners;
    };
    const Corners before = drawnCorners();
    image.SetOffsetLeftTop({5, 0, 0});
    // Set through reflection, as data would set it, and it must mark the image as changed just
    // like the setter above.
    image.GetType().FindMember("OffsetRightButtom")->Set(image, Vec3(0, -5, 0));
    app.Step();  // The harness fails a frame that would look different without a mark.
    const Corners after = drawnCorners();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1] + Vec2(5, 0));
    EXPECT_EQ(after[3], before[3] + Vec2(0, -5));
    // Index 7 gives the offset of corner 3, so indices wrap round after the four corners: 7 - 4 =
    // 3.
    EXPECT_EQ(image.GetOffsetVector(7), Vec3(0, -5, 0));
}

TEST(NoSelectedButton, ItsLookItsReactionAndItsSoundAreSetApart) {
    BundledApp app;
    auto& button = Add<NoSelectedButton>();
    const auto& sound = button.GetNode().AddComponent<GraphicTouchEventAudioCtrl>();
    // In order: the look, whether it reacts, whether the sound component is on.
    const auto state = [&] { return std::tuple(button.ShownState(), button.IsInteractable(), sound.IsEnabled()); };

    // The second argument keeps the button reacting while it looks disabled, and the sound is on
    // in that state. A pointer entering must not change the look.
    button.SetEnable(false, true);
    button.OnPointerEnter({});
    EXPECT_EQ(state(), std::tuple(ControlState::Disabled, true, true));
    button.SetEnable(true);
    EXPECT_EQ(state(), std::tuple(ControlState::Normal, true, false));
}

TEST(ParentSizeCtrl, AHiddenNodeSizesItsParentOnlyWhenForced) {
    BundledApp app;
    Node& parent = Node::Create("Parent");
    auto& control = Node::Create("Child", &parent).AddComponent<ParentSizeCtrl>();
    control.PaddingLeftRight = 20;
    app.Step();
    control.GetNode().SetActive(false);
    // The child is resized while hidden, so the parent keeps the size from before: 100 + 20 wide
    // and 100 high. Once forced it becomes 10 + 20 by 10, the padding being added once to the
    // width.
    control.GetNode().SetSize({10, 10});
    app.Step();
    EXPECT_EQ(parent.Size(), Vec2(120, 100));
    control.ForceCtrlOnNotActive = true;
    app.Step();
    EXPECT_EQ(parent.Size(), Vec2(30, 10));
}

TEST(Diagnostics, TheTestPanelAndTheLeakReportFollowTheSettings) {
    BundledApp app;
    const Node& panel = Add<TestUI>().GetNode();
    // With the settings untouched the report must stay silent and the panel hidden.
    MvcvmObjectDebugInfo::ReportAsync();
    app.Step();
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(app.Logged("记录时对象数量"), 0);

    AppSetting::Default().EnableTestUI = true;
    AppSetting::Default().IsDebugPlayer = true;
    // The panel exists before the recording starts, so the SImage added next is the one object
    // counted. It is never destroyed, which makes it the leak.
    MvcvmObjectDebugInfo::Start_Record();
    const std::string leak = Add<SImage>().MvcvmObjectName();
    MvcvmObjectDebugInfo::ReportAsync();
    app.Step();
    EXPECT_TRUE(panel.IsActive());
    EXPECT_TRUE(app.HasLogged("open win No Win memory leaks:1 ========== \r\n " + leak + "\n\r"));
}

}  // namespace
}  // namespace KDX
