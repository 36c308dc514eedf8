/*
 * Loads one prefab whose nodes match the reflected members of a data class and the handler methods
 * of a view, then checks both directions of the binding. Values flow from the data to the nodes on
 * a repaint, while widget and data events flow to the view's methods, which note what they hear in
 * a shared list. Names decide what is tied to what, and marks on the members change or silence
 * that. Much of the outcome is read from the log, where the exact number of lines matters.
 */
#include <gmock/gmock.h>

#include "framework/data/settings/app_setting.h"
#include "framework/views/view.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

using test::BundledApp;
using testing::ElementsAre;

struct MixerData : ViewDataBase {
    static void Describe(TypeBuilder<MixerData>& type) {
        type.Base<ViewDataBase>();
        type.Field("Icon", &MixerData::icon);
        // No node has this name, and this is the one member whose miss is logged. Hidden isn't
        // bound at all, and Maybe may go without a node in silence.
        type.Field("Nowhere", &MixerData::score);
        type.Field("Hidden", &MixerData::score).Mark<DontAutoBindToUIAttribute>();
        type.Field("Maybe", &MixerData::score).Mark<OptionalBindToUIAttribute>();
        // One member can feed several nodes. The double underscores separate the steps of a path,
        // so the second mark reaches Echo below Panel.
        type.Field("Points", &MixerData::score)
            .Mark<AutoBindToUIAttribute>("Score")
            .Mark<AutoBindToUIAttribute>("__Panel__Echo");
        // Throws on each read, to show that the other members still reach their nodes and that the
        // old text "stale" is cleared.
        type.Property("Broken", [](const MixerData&) -> int { throw std::runtime_error("no luck"); });
        type.Property("Volume", [](const MixerData& data) { return data.volume; });
        type.Property("Mute", [](const MixerData&) { return false; });
        // Shares the Score node with Points but has no value; the node is still expected to show
        // 7. Its second target, Gone, doesn't exist, and the two false flags go with a miss that
        // isn't logged.
        type.Property("Nothing", [](const MixerData&) { return std::optional<std::string>(); })
            .Mark<AutoBindToUIAttribute>("Score")
            .Mark<AutoBindToUIAttribute>("Gone", false, false);
        type.Event("Sold", &MixerData::sold);
        // Has no matching handler in the view, which gives a single log line and leaves Sold
        // working.
        type.Event("Unheard", &MixerData::sold);
    }

    std::optional<std::string> icon;
    int score = 7;
    float volume = 0.25F;
    Event<int> sold;
};

// Supplies handlers that the derived view partly replaces. Play is replaced, Stop is replaced by a
// disabled method, and Help is inherited.
struct MixerBase : View<MixerData> {
    static void Describe(TypeBuilder<MixerBase>& type) {
        type.Base<View<MixerData>>();
        type.Method("Play_ClickHandler", &MixerBase::BaseClick).Private();
        type.Method("Stop_ClickHandler", &MixerBase::BaseClick).Private();
        type.Method("Help_ClickHandler", &MixerBase::BaseClick).Private();
    }

    void BaseClick() { heard.emplace_back("base"); }
    // Hands over what was heard and empties the list, so each check sees only what came after the
    // last one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

struct MixerView : MixerBase {
    static void Describe(TypeBuilder<MixerView>& type);

    void Click() { heard.emplace_back("derived"); }
    void Hear(const Value& value) { heard.push_back(value.ToString()); }
    void OnPain(MixerData& data) override {
        ++paints;
        // The base call does the actual binding; without it the paints would be counted but the
        // nodes never filled.
        MixerBase::OnPain(data);
    }

    int paints = 0;
};

REFLECT(MixerView) {
    type.Base<MixerBase>();
    type.StaticText(kTemplateNameText, "Mixer.prefab");
    type.Method("Play_ClickHandler", &MixerView::Click);
    // Disabling the derived method doesn't bring the base one back: a tap on Stop is heard by
    // neither.
    type.Method("Stop_ClickHandler", &MixerView::Click).Mark<DisableUIEventAttribute>();
    // Lost and Spare both lack a node. Only Lost is logged, since Spare is marked as optional.
    type.Method("Lost_ClickHandler", &MixerView::Click);
    type.Method("Spare_ClickHandler", &MixerView::Click).Mark<OptionUIEventAttribute>();
    // With no node name in front, the handler is meant for the view's own node, which has no
    // button, so it is logged as such.
    type.Method("OnClickHandler", &MixerView::Click);
    type.Method("Volume_SliderValueChangedHandler", &MixerView::Hear);
    type.Method("Mute_ToggleValueChangedHandler", &MixerView::Hear);
    type.Method("Name_InputFieldTextChangedHandler", &MixerView::Hear);
    // The part before the underscore names an event of the data here, not a node.
    type.Method("Sold_Handler", &MixerView::Hear);
}

class BoundView : public testing::Test {
protected:
    // Runs after the members are initialized, so the view already exists and these frames complete
    // its wiring and first paint.
    BoundView() { app.Step(4); }

    // Must stay ahead of the view, whose initializer uses the app to find Root. The tappable nodes
    // lie apart so that a tap on one can't land on another.
    BundledApp app{{{"UIViews/Mixer.prefab", R"({"components": {"MixerView": {}}, "children": [
        {"name": "Play", "position": [-150, 0], "components": {"HitArea": {}}},
        {"name": "Stop", "position": [0, 0], "components": {"HitArea": {}}},
        {"name": "Help", "position": [150, 0], "components": {"HitArea": {}}},
        {"name": "Volume", "position": [0, 150], "components": {"Image": {}, "Slider": {}}},
        {"name": "Mute", "position": [0, -150], "components": {"Image": {}, "Toggle": {}}},
        {"name": "Name", "position": [0, 300], "components": {"InputField": {"text": "Ann"}}},
        {"name": "Icon", "position": [0, -300], "components": {"Image": {}}},
        {"name": "Score", "components": {"Text": {}}},
        {"name": "Broken", "components": {"KDX.UI.Text": {"text": "stale"}}},
        {"name": "Panel", "children": [{"name": "Echo", "components": {"KDX.UI.Text": {}}}]}]})"}}};
    Handle<MixerView> view = [this] {
        const auto loaded = ViewUtils::LoadView<MixerView>();
        loaded->Transform().SetParent(&app.Find("Root"));
        return loaded;
    }();
};

TEST_F(BoundView, NamedMethodsHearTheirWidgets) {
    EXPECT_THAT(view->Take(), ElementsAre("0.25", "False", "Ann")) << "the present state, while being wired";

    for (const char* button : {"Play", "Stop", "Help"}) app.Tap(button);
    // Three taps give two entries: Play reaches the derived method, Stop nothing, Help the base
    // method.
    EXPECT_THAT(view->Take(), ElementsAre("derived", "base"));

    app.Get<Slider>("Volume").SetValue(0.5F);
    app.Tap("Mute");
    app.Get<InputField>("Name").SetText("Bo");
    view->ViewData()->sold.Raise(3);
    EXPECT_THAT(view->Take(), ElementsAre("0.5", "True", "Bo", "3"));

    EXPECT_EQ(app.Logged("在 Mixer 中未找到 Lost ，绑定事件名: KDX.MixerView.Lost_ClickHandler"), 1);
    EXPECT_EQ(app.Logged("Spare"), 0);
    EXPECT_EQ(app.Logged("Mixer not contains component or disable:Button."), 1);
    EXPECT_EQ(app.Logged("无数据处理事件:"), 1);
}

TEST_F(BoundView, MembersReachTheirNodesPastThoseThatFail) {
    EXPECT_EQ(app.Get<Text>("Score").GetText(), "7");
    EXPECT_EQ(app.Get<Text>("Echo").GetText(), "7");
    EXPECT_EQ(app.Get<Text>("Broken").GetText(), "");
    EXPECT_EQ(app.Get<Slider>("Volume").Value(), 0.25F);
    EXPECT_EQ(app.Logged("value is null:Icon"), 1);
    EXPECT_EQ(app.Logged("PropertyInfo:Broken.GetValue error"), 1);
    // The shorter text counts misses of all members together, so this also proves that Hidden,
    // Maybe and Gone stayed silent.
    EXPECT_EQ(app.Logged("中找到UI节点"), 1);
    EXPECT_EQ(app.Logged("中找到UI节点 [Nowhere]"), 1);

    view->ViewData()->icon = "Art/none.png";
    view->SetUIDirt();
    app.Step();
    EXPECT_EQ(app.Logged("load sprite fail:"), 1) << "the slider's and the toggle's images are left alone";
    EXPECT_EQ(app.Logged("load sprite fail:Art/none.png => ViewName: Icon"), 1);
}

TEST_F(BoundView, ADebugPlayerIsWarnedOfPropertiesWithoutValue) {
    // Set only after the first paint, so the counts below come from the one repaint that follows.
    AppSetting::Default().IsDebugPlayer = true;
    view->SetUIDirt();
    app.Step();
    EXPECT_EQ(app.Logged("get property val is null,property name:Nothing"), 1) << "only where a node shows it";
    EXPECT_EQ(app.Logged("get property val is null,property name:Broken"), 1) << "by its own name, found or not";
    EXPECT_EQ(app.Logged("中找到UI节点 [Gone]"), 0);
}

TEST_F(BoundView, ThreeChangesGiveOneRepaint) {
    const auto data = view->ViewData();
    // Giving the view the data it already has must not cause a repaint: the count stays at the
    // first paint.
    view->SetData(data);
    app.Step();
    EXPECT_EQ(view->paints, 1);

    for (int i = 0; i < 3; ++i) {
        ++data->score;
        data->SetDirt();
    }
    // All three changes come before the next frame, so one paint shows the final score, 7 + 3 =
    // 10.
    app.Step(3);
    EXPECT_EQ(view->paints, 2);
    EXPECT_EQ(app.Get<Text>("Score").GetText(), "10");
}

TEST_F(BoundView, DataIsUnboundAndExpiredWhenItIsReplacedOrItsViewGoes) {
    const auto first = view->ViewData();
    const auto second = Make<MixerData>();
    view->SetData(second);
    // Wiring the new data reports the widgets' state again; those entries have to go before the
    // events are raised.
    view->Take();
    first->sold.Raise(1);
    second->sold.Raise(2);
    EXPECT_THAT(view->Take(), ElementsAre("2"));
    EXPECT_TRUE(first->Expired());

    // Fetched while the view is alive, because its state is checked after the view is gone.
    const auto logic = view->ViewLogic();
    view->SetData(nullptr);
    // With no data set the wait stays open, and destroying the view has to end it, or the waiting
    // code would hang.
    const Task<> wait = view->WaitViewDataReady();
    app.Step(2);
    EXPECT_FALSE(wait.IsDone());
    view->Transform().Destroy();
    app.Step(2);
    EXPECT_TRUE(wait.IsDone());
    EXPECT_TRUE(logic->IsDestroyed && logic->Expired());
    EXPECT_FALSE(second->sold.HasListeners());
}

TEST_F(BoundView, LoadingNamesTheNodeAndReportsAMiss) {
    const std::string root = AppSetting::UIViewsViewsRoot();
    EXPECT_EQ(ViewUtils::GetViewFullPath<MixerView>(), root + "Mixer.prefab");
    // A path that already begins with the root is used as it is and doesn't get the root a second
    // time.
    EXPECT_EQ(ViewUtils::GetViewFullPath<MixerView>(root + "A.prefab"), root + "A.prefab");
    EXPECT_THAT([] { ViewUtils::LoadView<MixerView>("A.prefab"); },
                testing::ThrowsMessage<KDXEngineException>("load view fail:" + root + "A.prefab => MixerView"));

    // The typed overload logs a missing prefab and ends normally, while the untyped one below
    // throws for the same path.
    app.Await(ViewUtils::AddAsync<MixerView>(view, "A.prefab"));
    EXPECT_EQ(app.Logged("load view to 'KDX.MixerView' error:A.prefab"), 1);
    EXPECT_THROW(app.Await(ViewUtils::AddAsync(view, "A.prefab")), KDXEngineException);
    EXPECT_EQ(app.Await(ViewUtils::AddAsync(view, "Mixer.prefab"))->Parent(), view);
}

}  // namespace
}  // namespace KDX
