/*
 * Puts the list widgets through their paces in a bundled app. The fixture writes the shared Item
 * and Area assets, and each test builds its node tree from JSON that includes them. Records then
 * go in through SetUIWithValue or SetViewData, frames are stepped, and the results are read back
 * from nodes, counters and the log. Painting and layout happen on later frames, so a check made
 * without stepping first may see the former state.
 */
#include <gmock/gmock.h>

#include "framework/core/view/canvas_view.h"
#include "framework/data/preload/loading_win_data.h"
#include "framework/widgets/lists/kv_item_view.h"
#include "framework/widgets/lists/loop_scroll_view.h"
#include "framework/widgets/lists/no_loop_scroll_view.h"
#include "framework/widgets/lists/no_loop_scroll_view_horizontally_ctrl.h"
#include "framework/widgets/lists/scroll_view_item_of.h"
#include "framework/widgets/selection/radio_group.h"
#include "platform/templates/template.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/text.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

using testing::ElementsAre;

// The item's OnPain override paints nothing, so the text on screen depends on this field being
// registered as "Label", the name of the text node in the Item asset.
struct Fruit : ViewListItemDataBase {
    static void Describe(TypeBuilder<Fruit>& type) {
        type.Base<ViewListItemDataBase>();
        type.Field("Label", &Fruit::label);
    }
    explicit Fruit(std::string text) : label(std::move(text)) {}
    std::string label;
};

// A record that is not a Fruit, for handing an item data of the wrong type.
struct Stone : ViewListItemDataBase {};

// Counts paints and clicks instead of drawing. The using-declaration keeps the base's other OnPain
// overloads visible, which the override would otherwise hide.
struct FruitItem : ScrollViewItemOf<Fruit, EmtpyLogic<Fruit>> {
    static void Describe(TypeBuilder<FruitItem>& type);
    using ScrollViewItemOf::OnPain;
    void OnPain(Fruit* /*record*/) override { ++paints; }
    void HearClick() { ++handled; }
    int paints = 0;
    int handled = 0;
};

REFLECT(FruitItem) {
    type.Base<ScrollViewItem>();
    // HearClick is reached through this registered name. No test calls it directly, so renaming
    // the string would leave handled at 0.
    type.Method("OnClickHandler", &FruitItem::HearClick);
}

// Labels are the prefix followed by the index: three with "a" give a0, a1 and a2.
std::shared_ptr<ViewDataList<Fruit>> Fruits(int count, const std::string& prefix = "") {
    const auto list = Make<ViewDataList<Fruit>>();
    for (int i = 0; i < count; ++i) list->Add(Make<Fruit>(prefix + std::to_string(i)));
    return list;
}

class Lists : public testing::Test {
protected:
    // The sizes matter to later checks. Items are 200 wide, so three side by side make a content
    // of 600, and the area's height of 300 has room for three items of 100.
    Lists() {
        app.WriteAsset("Item.json",
                       R"({"size": [200, 100], "components": {"HitArea": {}, "Button": {}, "FruitItem": {}},
            "children": [{"name": "Label", "components": {"KDX.UI.Text": {}}}]})");
        app.WriteAsset("Area.json", R"({"size": [200, 300], "components": {"HitArea": {}, "RectMask": {}},
            "children": [{"name": "Content", "anchor": "top-left"}]})");
    }

    template <class T>
    T& Build(const std::string& json) {
        // The counter starts at 0 for each test, so the first thing built is named Built0. An
        // expected log text relies on that name.
        const std::string name = Format("Built{0}", built_++);
        app.WriteAsset(name + ".json", json);
        return Instantiate(name, &app.Find("Root")).RequireComponent<T>();
    }

    // The text in more lands inside the "components" object right after the list's own entry, so
    // it has to begin with a comma. The template is the Item child of Content, and the four Radio
    // nodes serve as page dots when a RadioGroup is added.
    NoLoopScrollView& BuildList(const std::string& more = "") {
        return Build<NoLoopScrollView>(R"({"include": "Area", "components": {
            "NoLoopScrollView": {"content": "Content", "horizontal": true, "vertical": false})" +
                                       more + R"(},
            "children": [{"name": "Content", "children": [{"name": "Item", "include": "Item"}],
                          "components": {"HorizontalLayout": {}, "ContentSizeFitter": {"horizontal": true}}},
                         {"name": "Dot{i}", "repeat": 4, "components": {"Radio": {}}}]})");
    }

    /// The labels of the items that show, in the order of their nodes.
    static std::vector<std::string> Shown(const ScrollView& list) {
        std::vector<std::string> labels;
        for (const FruitItem* item : list.Content()->GetComponentsInChildren<FruitItem>()) {
            // Hidden items can stay among the content's descendants, so they are left out by their
            // visibility and not by their presence.
            if (item->Visible()) labels.push_back(item->GetNode().GetComponentInChildren<Text>()->GetText());
        }
        return labels;
    }

    test::BundledApp app;

private:
    int built_ = 0;
};

TEST_F(Lists, AnItemRepaintsOnceForItsChangesAndReportsItsClicks) {
    auto& item = Build<FruitItem>(R"({"include": "Item"})");
    int clicks = 0;
    item.ClickEvent.Add(item, [&](ScrollViewItem&) { ++clicks; });
    const auto fruit = Make<Fruit>("fig");
    item.SetUIWithValue(fruit);
    // Setting the value binds the record at once, as the next check shows, but the paint waits for
    // a later frame.
    EXPECT_EQ(item.paints, 0);
    EXPECT_EQ(item.ViewLogic()->ViewData(), fruit);
    app.Step(5);
    // Drops the paints of the first binding, so the count below covers just the changes that
    // follow.
    item.paints = 0;

    // Binding the same record again and marking it dirty twice, all before the next frame, still
    // adds up to one paint.
    item.SetViewData(fruit);
    fruit->label = "plum";
    fruit->RunOnDataDirt();
    fruit->RunOnDataDirt();
    app.Step(3);
    EXPECT_EQ(item.paints, 1);

    app.Tap(item.GetNode());
    // A hidden item takes no click, so two taps leave the count at 1.
    item.SetVisible(false);
    app.Tap(item.GetNode());
    EXPECT_EQ(clicks, 1);

    // A value that is not a record is logged once under the node's name, and the label keeps its
    // last text.
    item.SetUIWithValue("no record");
    app.Step(2);
    EXPECT_EQ(app.Logged("设置的目标ViewData为null::Built0"), 1);
    EXPECT_EQ(app.Get<Text>("Label").GetText(), "plum");
    // Binding accepts the foreign record. It is the typed ViewData() that throws, when the Stone
    // is asked for as a Fruit.
    item.SetViewData(Make<Stone>());
    EXPECT_THROW(item.ViewData(), KDXEngineException);

    // The fruit has to be bound again, because destroying the item expires the record it holds at
    // that moment. The logic is fetched beforehand, since the item cannot be asked once it is
    // gone.
    item.SetViewData(fruit);
    const auto logic = item.ViewLogic();
    item.GetNode().DestroyImmediately();
    EXPECT_TRUE(fruit->Expired() && logic->Expired());
}

TEST_F(Lists, AToggleItemReportsChangesUnlessItsHandlerIsOff) {
    auto& item = Build<FruitItem>(R"({"include": "Item", "components": {"FruitItem": {"ToggleGroup": true}}})");
    std::vector<bool> heard;
    item.ScrollViewItemToggleValueChangedEvent.Add(item, [&](ScrollViewItem&, bool on) { heard.push_back(on); });
    app.Step(2);

    item.GetToggleCom()->SetIsOn(true);
    // With the handler off, the toggle's change to false is neither reported nor copied to the
    // item, so IsOn keeps the true it last heard. The item never received a record, hence no logic
    // and not alive.
    item.EnableToggleChangedHandler(false);
    item.GetToggleCom()->SetIsOn(false);
    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_TRUE(item.IsOn && !item.Alive() && !item.ViewLogic());
}

TEST_F(Lists, APairViewShowsEachNewPair) {
    auto& view = Build<KVItemView>(R"({"components": {"KVItemView": {}}, "children": [
        {"name": "Key", "components": {"Text": {}}}, {"name": "Value", "components": {"Text": {}}}]})");
    view.SetUIWithValue(Make<UIViewKVData>("a", 1));
    app.Step();
    // This pair is checked without another step, so a view that has started must show it
    // immediately. The 3 is not a pair and leaves "b2" in place.
    view.SetUIWithValue(Make<UIViewKVData>("b", 2));
    view.SetUIWithValue(3);
    EXPECT_EQ(app.Get<Text>("Key").GetText() + app.Get<Text>("Value").GetText(), "b2");
}

TEST_F(Lists, APlainListReusesItsItemsInTheOrderOfTheEntries) {
    NoLoopScrollView& list = BuildList();
    // Both lists arrive while the node is inactive, and the later one, with four entries, is what
    // shows after activation.
    list.GetNode().SetActive(false);
    list.SetUIWithValue(Fruits(1));
    list.SetUIWithValue(Fruits(4));
    app.Step(5);
    list.GetNode().SetActive(true);
    app.Step(3);
    EXPECT_THAT(Shown(list), ElementsAre("0", "1", "2", "3"));

    list.SetUIWithValue(Fruits(3, "a"));
    app.Step(2);
    EXPECT_EQ(list.Content()->Size().x, 600);
    ScrollViewItem& removed = list.Item(1);
    // Removing the same item again, or the pool's template, changes nothing: three entries less
    // one leave two.
    list.Remove(&removed);
    list.Remove(&removed);
    list.Remove(list.ObjectPool()->Template());
    EXPECT_EQ(list.Count(), 2);

    list.SetUIWithValue(Fruits(5, "b"));
    app.Step(2);
    EXPECT_THAT(Shown(list), ElementsAre("b0", "b1", "b2", "b3", "b4"));
    // Five children for five entries means that the template and surplus items are not left under
    // the content.
    EXPECT_EQ(list.Content()->ChildCount(), 5);
    EXPECT_EQ(list.Item(4).UIViewName(), "item_4");
    EXPECT_EQ(list.Item(4).Parent(), &list);

    // A value that is not a list empties the list and is logged.
    list.SetUIWithValue(7);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(app.Logged("value is not IViewDataList"), 1);

    // This item comes straight from the pool and not through the list. The content is then 200
    // wide, so the items given back before take up no room in the layout.
    list.ObjectPool()->Get(Make<Fruit>("extra"), list.Content());
    app.Step(2);
    EXPECT_EQ(list.Content()->Size().x, 200);

    // The pool here is the list's own, so its template goes when the list does. The handle turns
    // false once its object is destroyed.
    const Handle original = list.ObjectPool()->Template();
    list.GetNode().Destroy();
    app.Step(2);
    EXPECT_FALSE(original);
}

TEST_F(Lists, AGivenPoolFillsInSlicesAndKeepsItsTemplate) {
    const auto pool = std::make_shared<NoLoopScrollViewPool>(&Build<FruitItem>(R"({"include": "Item"})"));
    const Node& holder = app.Find("NoLoopScrollViewPool");
    EXPECT_TRUE(pool->GetInitLoaders(10, 0).empty());
    std::vector<int> made;
    // Ten items in slices of three take four steps of 3, 3, 3 and 1, so the running totals are 3,
    // 6, 9 and 10. A slice size of 0 yields no steps.
    for (const auto& step : pool->GetInitLoaders(10, 3)) {
        app.Await(step->LoadAsync(Make<LoadingWinData>(), 1, 0));
        // One is taken off because the template is itself a child of the holder.
        made.push_back(holder.ChildCount() - 1);
    }
    EXPECT_THAT(made, ElementsAre(3, 6, 9, 10));

    NoLoopScrollView& list = BuildList();
    list.SetObjectPool(pool);
    list.SetUIWithValue(Fruits(4));
    app.Step();
    // Ten items and the template make eleven children, and the four on loan to the list leave
    // seven.
    EXPECT_EQ(holder.ChildCount(), 7);
    app.Tap("item_0");
    EXPECT_EQ(app.Get<FruitItem>("item_0").handled, 1);
    list.GetNode().Destroy();
    app.Step(2);
    // Destroying the list also clears the spare items from the holder, but the template lives on
    // because the test still holds the pool.
    EXPECT_THAT(holder.Children(), ElementsAre(&pool->Template()->GetNode()));
}

TEST_F(Lists, AListWithoutATemplateSaysSoAndCanStillBeDestroyed) {
    auto& list = Build<NoLoopScrollView>(R"({"include": "Area", "components": {"NoLoopScrollView": {}}})");
    list.SetUIWithValue(Fruits(2));
    app.Step(2);
    list.GetNode().DestroyImmediately();
    // The exceptions are collected after the destroy, so the single match also shows that tearing
    // down the list raised none of its own.
    EXPECT_THAT(app.TakeExceptions(), ElementsAre(testing::HasSubstr("set pool template is null")));
}

TEST_F(Lists, ALongListFillsItsRowsAndLetsHooksTakeTheDrag) {
    auto& list = Build<LoopScrollView>(R"({"include": "Area",
        "components": {"LoopScrollView": {"content": "Content", "itemTemplates": ["Row"]}},
        "children": [{"name": "Content", "children": [{"name": "Row", "components": {"ScrollViewRow": {}},
                      "children": [{"name": "Item{i}", "repeat": 3, "include": "Item"}]}]}]})");
    const auto fruits = Fruits(10);
    // Entry 4 is null, which falls in the middle of the second row of three.
    fruits->Items()[4] = nullptr;
    list.SetUIWithValue(fruits);
    app.Step(3);
    // Ten entries at three to a row need four rows, the last holding one item. Three rows show at
    // first, entries 0 to 8 without the null one, whose cell is renamed item_free.
    EXPECT_EQ(list.RowCount(), 4);
    EXPECT_THAT(Shown(list), ElementsAre("0", "1", "2", "3", "5", "6", "7", "8"));
    EXPECT_TRUE(app.Find("Row_1").Find("item_free"));

    // At the far end the fourth row is in view and the first has left it. The two cells after
    // item_9 have no entry and stay hidden.
    list.JumpTo(1);
    app.Step(3);
    EXPECT_TRUE(app.IsShown("Row_3/item_9") && !app.IsShown("item_10") && !app.IsShown("Row_0"));
    EXPECT_EQ((*fruits)[9]->Index, 9);
    // A looping list refuses to let an item change its parent and logs the attempt.
    app.Get<FruitItem>("item_9").SetParent(nullptr);
    EXPECT_EQ(app.Logged("循环列表禁止修改Parent"), 1);

    list.SetUIWithValue(Fruits(30));
    // Both hooks claim the event, so a drag of 220 units leaves the position at 1 and no drag in
    // progress.
    const auto consume = [](LoopScrollView&, const PointerEvent&, bool& consumed) { consumed = true; };
    list.OnDragEvent.Add(list, consume);
    list.OnEndDragEvent.Add(list, consume);
    app.Drag({270, 380}, {270, 600});
    EXPECT_EQ(list.NormalizedPosition().y, 1);
    EXPECT_FALSE(list.IsDragging());
}

TEST_F(Lists, APagerTurnsOnePageForEachDragAndSkipsPooledItems) {
    NoLoopScrollView& list = BuildList(R"(, "RadioGroup": {},
        "NoLoopScrollViewHorizontallyCtrlAAA": {"duration": 0.2, "DragSelected": true})");
    auto& pager = list.GetNode().RequireComponent<NoLoopScrollViewHorizontallyCtrlAAA>();
    const auto& dots = list.GetNode().RequireComponent<RadioGroup>();
    std::vector<int> pages;
    std::vector<int> formerPages;
    pager.onFocusIndexChanged.Add(pager, [&](int index, ScrollViewItem& page) {
        pages.push_back(index);
        // While the event is being raised, FocusTarget is not the page handed to the listener.
        EXPECT_NE(pager.FocusTarget, &page);
    });
    pager.onFocusChanged.Add(pager, [&](int former, int) { formerPages.push_back(former); });
    app.Step();
    list.SetUIWithValue(Fruits(4));
    // Going from four entries to three leaves a pooled item behind, which must not count as a
    // page.
    list.SetUIWithValue(Fruits(3));
    app.Step(2);

    // Three drags to the left and one to the right go 0, 1, 2, 2, 1. The third finds no further
    // page and reports nothing. The wait of 0.4 outlasts the turn of 0.2.
    for (const float way : {-60.0F, -60.0F, -60.0F, 60.0F}) {
        app.Drag({270, 480}, {270 + way, 485});
        app.Wait(0.4);
        EXPECT_NEAR(pager.DistanceTo(pager.FocusIndex()), 0, 1e-4);
    }
    EXPECT_THAT(pages, ElementsAre(1, 2, 1));
    // Three pages of 200 in a view of 200 leave 400 to scroll, so page 1 sits at 200 / 400 = 0.5.
    EXPECT_EQ(list.NormalizedPosition().x, 0.5F);
    EXPECT_EQ(dots.Seleceted, 1);

    // The pages are 0 to 2, so -5 and 3 are out of range. The three calls run without a frame
    // between them, and page 0 is the one new report.
    pager.ScrollTo(2);
    pager.ScrollTo(-5);
    pager.ScrollTo(3);
    app.Wait(0.4);
    EXPECT_THAT(pages, ElementsAre(1, 2, 1, 0));
    // onFocusChanged is heard once in the whole run, so it does not accompany each report of
    // onFocusIndexChanged.
    EXPECT_THAT(formerPages, ElementsAre(2));

    // With OnlyOn off, one long drag passes from the first page to the last. The dots follow, yet
    // onFocusIndexChanged adds no report.
    pager.OnlyOn = false;
    pager.duration = 0;
    app.Drag({360, 480}, {10, 480});
    app.Step(3);
    EXPECT_EQ(list.NormalizedPosition().x, 1);
    EXPECT_EQ(dots.Seleceted, 2);
    EXPECT_EQ(pages.size(), 4);
}

}  // namespace
}  // namespace KDX
