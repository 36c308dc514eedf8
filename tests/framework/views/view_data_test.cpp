/*
 * Covers the data side of views: objects that follow other data, lists built from JSON tables or
 * from reflected members, and logic classes that react to changes. The small types at the top
 * record how often they are told of a change. Changes marked dirty are delivered by later app
 * steps, while the RunOn calls deliver at once. Expiry is followed from an owner down to its lists
 * and their items.
 */
#include <gmock/gmock.h>

#include "framework/data/localization/i18_data_base.h"
#include "framework/data/objects/json_array_data_base.h"
#include "framework/views/application.h"
#include "framework/views/data/i18_view_data.h"
#include "framework/views/data/id_index_extentions.h"
#include "framework/views/data/view_data_utils.h"
#include "framework/views/logic/singleton_logic.h"
#include "framework/views/logic/view_logic.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

using MvcmvObjectExtentions::SetExpired;
using test::BundledApp;

// Four reflected names share one integer, because only the names, sort indexes and marks matter to
// the list built from them.
struct PrefsData : DataBase {
    static void Describe(TypeBuilder<PrefsData>& type) {
        type.Base<DataBase>();
        type.Field("unsorted", &PrefsData::level);
        type.Field("sound", &PrefsData::level).Mark<ToViewListSortAttribute>(7);
        type.Field("setMusic", &PrefsData::level).Mark<ToViewListSortAttribute>(-1);
        type.Field("secret", &PrefsData::level).Mark<DisibleToViewListAttribute>();
    }
    int level = 4;
};

struct Row : IdIndex {
    static void Describe(TypeBuilder<Row>& type) { type.Base<IdIndex>(); }
};
struct RowTable : JsonArrayDataBase<Row> {};
struct Words : I18DataBase {};

struct RowItem : JsonConfigureI18ViewData<Row, Words> {};
struct OddRowItem : JsonConfigureViewData<Row> {
    // Even Ids are refused before the base call, so the item for Id 2 never gets its ConfData.
    bool InitWithJson(RowPtr row) override { return row->Id % 2 == 1 && JsonConfigureViewData::InitWithJson(row); }
};

struct PageData : I18ViewDataBase<Words> {
    static void Describe(TypeBuilder<PageData>& type) {
        type.Base<ViewDataBase>();
        type.Field("List", &PageData::list);
    }
    void ApplyDataHandler() override { ++changes; }

    std::shared_ptr<ViewDataList<RowItem>> list = Make<ViewDataList<RowItem>>();
    int changes = 0;
};

TEST(ViewData, MonitorsEachSourceOnceAndKeepsAListenersChange) {
    BundledApp app;
    const auto page = Make<PageData>();
    page->Monitor<PrefsData>();
    // A second registration is logged and dropped. Had it been kept, the single change below would
    // count twice.
    page->Monitor<PrefsData>();
    EXPECT_EQ(app.Logged("data is null or exists,ignore."), 1);
    DataBase::GetData<PrefsData>()->RunOnDirt();
    page->UnMonitor<PrefsData>();
    DataBase::GetData<PrefsData>()->RunOnDirt();
    EXPECT_EQ(page->changes, 1);

    const Subscription changeOnceMore = page->OnDataChangedEvent.Subscribe([&] {
        // The listener runs before ApplyDataHandler counts, so it still sees 1 and marks the page
        // dirty during delivery. That round makes the count 2, and the extra round makes it 3; a
        // mark lost during delivery would leave it at 2.
        if (page->changes == 1) page->SetDirt();
    });
    page->SetDirt();
    app.Step(4);
    EXPECT_EQ(page->changes, 3);
}

TEST(ViewDataList, ReportsOncePerLoopAndExpiresWithItsOwner) {
    BundledApp app;
    const auto page = Make<PageData>();
    int reports = 0;
    page->list->OnEventChangedEvent.Add(*page, [&] { ++reports; });
    const auto item = Make<RowItem>();
    app.Step();
    page->list->Add(item);
    // Adding, removing and adding again before the next step must not give a report for each call;
    // the whole test allows two.
    page->list->Remove(item);
    page->list->Add(item);
    app.Step(2);
    page->list->Add(Make<RowItem>(), false);
    app.Step(2);
    EXPECT_EQ(reports, 2);
    // OddRowItem isn't derived from RowItem, so the list rejects it with an exception instead of
    // storing the wrong type.
    EXPECT_THROW(page->list->Add(Make<OddRowItem>()), std::bad_cast);

    // The item outlives the call with false. The later call with true on the page reaches it
    // through the list, once a step has run.
    SetExpired(*page->list, false);
    EXPECT_FALSE(item->Expired());
    SetExpired(*page, true);
    app.Step();
    EXPECT_TRUE(item->Expired());
}

TEST(ViewData, BuildsListsFromTables) {
    BundledApp app(bundles::Files{{"Configure/json/rows.json", R"([{"Id":1},{"Id":2},{"Id":3}])"}});
    const auto page = Make<PageData>();
    const auto rows = page->GetOrAddWithCache<RowItem, RowTable>("rows");
    // The same key and types return the same list, not a fresh one. The extra parentheses are
    // needed because the macro would otherwise split its arguments at the comma between the
    // template types.
    EXPECT_EQ((page->GetOrAddWithCache<RowItem, RowTable>("rows")), rows);
    EXPECT_EQ(rows->IndexOf([](const RowItem& item) { return item.ConfData->Id == 3; }), 2);
    // The list items point at the table's own row objects, so the lookup by Id 2 and the second
    // item share one pointer.
    EXPECT_EQ(IdIndexExtentions::GetWithId(DataBase::GetData<RowTable>("rows")->GetArray(), 2), (*rows)[1]->ConfData);
    // A table that doesn't exist gives an empty list, not null.
    EXPECT_EQ((ViewDataBase::Convert<RowItem, RowTable>("absent")->Count()), 0);

    // The same name with another item type doesn't get the cached RowItem list. One refused row
    // makes the whole list come back expired, though all three items are in it and only the middle
    // one lacks its data.
    const auto odd = page->GetOrAddWithCache<OddRowItem, RowTable>("rows");
    EXPECT_TRUE(odd->Expired() && odd->Count() == 3 && (*odd)[2]->ConfData && !(*odd)[1]->ConfData);
    EXPECT_EQ(app.Logged("convert data fail:"), 1);

    SetExpired(*page, true);
    app.Step();
    EXPECT_TRUE(rows->Expired());
    // An expired page hands out no lists any more, not even the one it had cached.
    EXPECT_EQ((page->GetOrAddWithCache<RowItem, RowTable>("rows")), nullptr);
}

struct SettingItem : ObjectToI18ViewItemDataBase<Words> {
    std::string I18KeyPrefix() const override { return "SET"; }
};

TEST(ViewDataUtils, ListsMembersBySortIndex) {
    BundledApp app;
    const auto list = ViewDataUtils::ToViewList<SettingItem>(*DataBase::GetData<PrefsData>(),
                                                             [](const Member& member, const DataBase& data) {
                                                                 const auto item = Make<SettingItem>();
                                                                 ViewDataUtils::InitWith(member, data, *item);
                                                                 return item;
                                                             });
    std::vector<std::string> keys;
    for (const auto& item : *list) keys.push_back(item->GetI18Key());
    // Index -1 comes before 7, the member without an index comes last, and the hidden one is left
    // out. Names are put in upper case behind the prefix, but setMusic already starts with it and
    // so doesn't become SET_SETMUSIC.
    EXPECT_THAT(keys, testing::ElementsAre("SETMUSIC", "SET_SOUND", "SET_UNSORTED"));
    EXPECT_EQ((*list)[0]->FildNameValue.As<int>(), 4);
    EXPECT_EQ(ViewDataUtils::MaxSortIndex(*list), 7);
}

struct PrefsLogic : SingletonLogic<PrefsData, PrefsLogic> {
    void OnDataChanged() override { ++changes; }
    int changes = 0;
};

TEST(Logic, FollowsItsDataAndExpiresItAlongWithItself) {
    BundledApp app;
    PrefsLogic& logic = PrefsLogic::SingletonInstance();
    EXPECT_EQ(&PrefsLogic::SingletonInstance(), &logic);
    const auto data = logic.LogicData();
    data->RunOnDirt();
    // Ends the subscription and expires the data, so the second change goes unheard and the count
    // stays at 1.
    logic.BeforeDestroy();
    data->RunOnDirt();
    EXPECT_EQ(logic.changes, 1);
    EXPECT_TRUE(data->Expired());

    Application::Instance().OnExit();
    EXPECT_TRUE(logic.Expired());
}

struct PageLogic : ViewLogicBase<PageData, IView> {
    void OnDataChanged(PageData& data) override { heard.push_back(&data); }
    std::vector<PageData*> heard;
};

TEST(ViewLogic, HearsOnlyItsPresentData) {
    BundledApp app;
    const auto logic = Make<PageLogic>();
    const auto first = Make<PageData>();
    const auto second = Make<PageData>();
    logic->SetData(first);
    // Replacing the data has to drop the listener on the first object, or its change would be
    // recorded too.
    logic->SetData(second);
    first->RunOnDataDirt();
    second->RunOnDataDirt();
    EXPECT_THAT(logic->heard, testing::ElementsAre(second.get()));
    // No view was ever set, and asking for it throws instead of returning null.
    EXPECT_THROW(logic->View(), KDXException);
}

}  // namespace
}  // namespace KDX
