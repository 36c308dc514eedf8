/*
 * Taps radio buttons and tabs and checks which indexes reach a listening view. Build puts one
 * widget under a Chooser canvas and steps until its events are wired, after which the Chooser
 * gathers each reported index in heard. Both tests end by comparing that list, so a missing,
 * doubled or misplaced report shows up.
 */
#include <gmock/gmock.h>

#include "framework/views/binding/event_wiring.h"
#include "framework/views/view_ui_ready.h"
#include "framework/widgets/selection/list_item.h"
#include "framework/widgets/selection/radio_group.h"
#include "framework/widgets/selection/tab_controller.h"
#include "platform/templates/template.h"
#include "tests/support/harness.h"

namespace KDX {
namespace {

using testing::ElementsAre;

struct Chooser : CanvasView {
    static void Describe(TypeBuilder<Chooser>& type);
    // Wiring is asynchronous, so reports arrive some frames after the start. Build steps three
    // frames for this reason.
    void OnStart() override { ViewUtils::RegisterUIEventsAsync(this); }
    void HearRadio(int index) { heard.push_back(index); }
    void HearTab(const TabData& tab) { heard.push_back(tab.Index); }
    std::vector<int> heard;
};

REFLECT(Chooser) {
    type.Base<CanvasView>();
    // The part before the underscore is the name of the widget's node in the test's JSON, so the
    // two have to change together.
    type.Method("Radios_RadioSelectedChangedHandler", &Chooser::HearRadio);
    type.Method("Tabs_TabSelectChangedEventHandler", &Chooser::HearTab);
}

// A page that counts as ready when the test says so.
struct SlowPage : CanvasView, IViewUIReady {
    bool Ready() const override { return ready; }
    bool ready = false;
};

// Marks its node as a template, which takes the node out of the radio group's count.
struct ItemTemplate : Component, IListItem {
    ItemTemplate() { IsTemplate = true; }
};

Chooser& Build(test::Harness& app, const std::string& child) {
    app.WriteAsset("Chooser.json", R"({"components": {"Canvas": {}, "Chooser": {}}, "children": [)" + child + "]}");
    auto& chooser = Instantiate("Chooser").RequireComponent<Chooser>();
    app.Step(3);
    return chooser;
}

TEST(RadioGroup, KeepsOneRadioOnAndReportsEachChangeOnce) {
    test::Harness app;
    Chooser& chooser = Build(app, R"({"name": "Radios", "components": {"RadioGroup": {}, "VerticalLayout": {}},
        "children": [{"name": "R{i}", "repeat": 4, "components": {"HitArea": {}, "Radio": {"OnGroup": "Dot"}},
                      "children": [{"name": "Dot"}]}]})");
    auto& group = app.Get<RadioGroup>("Radios");
    // Forgets what was reported while the tree was starting.
    chooser.heard.clear();

    app.Tap("R2");
    // A second tap on the chosen radio is not reported again.
    app.Tap("R2");
    EXPECT_TRUE(app.IsShown("R2/Dot") && !app.IsShown("R0/Dot"));

    // With R0 a template, R1 to R3 become 0 to 2. The 9 therefore ends at 2, which is R3, and the
    // empty value leaves that as it is.
    app.Find("R0").AddComponent<ItemTemplate>();
    group.SetUIWithValue(9);
    group.SetUIWithValue({});
    EXPECT_EQ(group.Seleceted, 2);
    app.Step(3);
    EXPECT_TRUE(app.IsShown("R3/Dot") && !app.IsShown("R2/Dot"));

    Node::Create("Late", &group.Transform()).AddComponent<Radio>();
    // The late radio takes index 3. In 2, 2, 3 the first 2 is R2 before the renumbering and the
    // second is R3 after it.
    group.Seleceted = 3;
    app.Step();
    EXPECT_FALSE(app.IsShown("R3/Dot"));
    EXPECT_THAT(chooser.heard, ElementsAre(2, 2, 3));
}

TEST(TabController, ReportsATabOnceItsPageIsReadyUnlessItWasLeft) {
    test::Harness app;
    Chooser& chooser = Build(app, R"({"name": "Tabs", "components": {"ToggleGroup": {}, "VerticalLayout": {},
        "TabController": {"mDefaultSelected": 7, "TabData": [{"toggle": "T0", "tabPannel": "Page0"},
            {"toggle": "T1", "tabPannel": "Page1"}, {"toggle": "T2", "tabPannel": "Page2"}]}},
        "children": [{"name": "T{i}", "repeat": 3, "children": [{"name": "Mark"}],
                      "components": {"HitArea": {}, "TabToggle": {"group": "..", "graphic": "Mark"}}},
                     {"name": "Page{i}", "repeat": 3}]})");
    auto& tabs = app.Get<TabController>("Tabs");
    auto& slow = tabs.Transform().Find("Page1")->AddComponent<SlowPage>();
    // The default of 7 lies beyond three tabs and ends at the last one.
    EXPECT_TRUE(app.IsShown("Page2") && app.IsShown("T2/Mark") && !app.IsShown("Page0") && !app.IsShown("T0/Mark"));

    app.Tap("T1");
    EXPECT_TRUE(app.IsShown("Page1") && !app.IsShown("Page2"));
    // Page 1 shows at once but is left before it is ready, so its later readiness reports nothing.
    app.Tap("T0");
    slow.ready = true;
    app.Step(2);
    EXPECT_EQ(tabs.SelectedIndex(), 0);

    slow.ready = false;
    app.Tap("T1");
    EXPECT_THAT(chooser.heard, ElementsAre(2, 0));
    // While page 1 is still waiting, this call does not replace it. Its report follows once it is
    // ready, and the negative index leaves tab 0 as the last one reported.
    tabs.SetSelectedIndex(0);
    EXPECT_TRUE(app.IsShown("Page1") && !app.IsShown("Page0"));
    slow.ready = true;
    app.Step();
    tabs.SetSelectedIndex(-1);
    EXPECT_THAT(chooser.heard, ElementsAre(2, 0, 1, 0));
}

}  // namespace
}  // namespace KDX
