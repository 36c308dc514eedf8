/*
 * Exercises data objects from first access to the end of the app: saving and reading back, period
 * resets, following another object, JSON tables and the delayed flush of local values. GetData
 * hands out one shared object per type or table, a change is announced with SetDirt, and the save
 * follows while the app runs. The tests therefore let time pass before they look at the log, at
 * Prefs or at the state a new run finds.
 */
#include <gmock/gmock.h>

#include "framework/core/io/file.h"
#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/data/objects/json_array_data_base.h"
#include "framework/data/objects/period_reset_data.h"
#include "framework/data/settings/app_setting.h"
#include "framework/data/storage/local_data_utils.h"
#include "framework/views/application.h"
#include "tests/framework/bundled_app.h"
#include "tests/support/earlier_process.h"

namespace KDX {
namespace {

using test::BundledApp;
using Ending = BundledApp::Ending;

struct Wallet : DataBase {
    static void Describe(TypeBuilder<Wallet>& type) {
        type.Base<DataBase>();
        type.Mark<SaveEncryptionDataToLocalAttribute>();
        type.Field("coins", &Wallet::coins);
        type.Field("owner", &Wallet::owner);
    }

    // Changes go through here so that SetDirt reports them to the save and to objects that monitor
    // the wallet. Adding to coins directly would report nothing.
    void Earn(int amount) {
        coins += amount;
        SetDirt();
    }

    int coins = 0;
    std::string owner;
};

// The extra mark has the wallet also written as plain JSON to a .XLog file in the data folder,
// named after the type.
struct ExportedWallet : Wallet {
    static void Describe(TypeBuilder<ExportedWallet>& type) {
        type.Base<Wallet>();
        type.Mark<ExportJsonToLocalAsyncAttribute>();
    }
};

// Stores an entry in the form the wallet is read from: the JSON in an envelope under the app's
// key, then Base64. It has to run before the first GetData of the wallet, since later calls return
// the object already made.
void StoreWallet(const std::string& json) {
    Prefs().SetString("KDX.Wallet", EncodeBase64(*BetterAssets::Version::Encryption(json, AppSetting::Default().EK())));
}

TEST(StoredData, SeveralChangesGiveOneWrite) {
    BundledApp app;
    AppSetting::Default().SaveDataLog = true;
    const auto wallet = DataBase::GetData<Wallet>("any name");
    // The name plays no part for a saved type: both names lead to the same object and to the one
    // entry KDX.Wallet.
    EXPECT_EQ(DataBase::GetData<Wallet>("another name"), wallet);
    for (int change = 0; change < 3; ++change) {
        wallet->Earn(5);
        app.Step();
    }
    app.Wait(1);

    EXPECT_EQ(app.Logged(R"(保存KDX.Wallet json:{"coins":15,"owner":""})"), 1);
    EXPECT_EQ(app.Logged("保存"), 1);
    // The log shows the readable JSON but not the encrypted text that was stored.
    EXPECT_EQ(app.Logged(Prefs().GetString("KDX.Wallet")), 0);
}

TEST(StoredData, IsReadBackByANewProcess) {
    const test::EarlierProcess earlier([](const DeviceInfo& device) {
        BundledApp app({}, device);
        DataBase::GetData<Wallet>("any name")->Earn(15);
        // Eleven seconds is longer than the ten-second flush interval, so the coins must be on the
        // device before the kill, which leaves no orderly exit to save them.
        app.Wait(11);
        test::EarlierProcess::Kill();
    });
    const BundledApp app({}, earlier.Device());
    EXPECT_EQ(DataBase::GetData<Wallet>("any name")->coins, 15);
}

TEST(StoredData, AnotherSeedYieldsAFreshObject) {
    BundledApp app;
    DataBase::GetData<Wallet>()->Earn(5);
    app.Wait(1);
    // The key is derived from this seed, so after the restart the stored wallet no longer opens.
    // One failure is logged and the wallet starts again from 0 coins.
    app.WriteAsset("dres/" + BetterAssets::Version::GetFileName("LicenseKey.txt"), "another seed");
    app.Restart();

    EXPECT_EQ(DataBase::GetData<Wallet>()->coins, 0);
    EXPECT_EQ(app.Logged("解析本地数据失败,密钥不匹配? 异常:"), 1);
}

TEST(StoredData, WhatCannotBeReadLeavesNoHalfFilledObject) {
    // In the first text coins is readable and owner has the wrong type, so a 5 left in coins would
    // reveal a half-filled object. The other two are a null and a text that breaks off.
    for (const char* json : {R"({"coins":5,"owner":7})", "null", "{"}) {
        BundledApp app;
        StoreWallet(json);
        const auto wallet = DataBase::GetData<Wallet>();
        EXPECT_EQ(wallet->coins, 0) << json;
        EXPECT_EQ(DataBase::GetData<Wallet>(), wallet);
        // One message for two GetData calls shows that the fresh object is kept and the bad entry
        // is not parsed again.
        EXPECT_EQ(app.Logged("解析本地数据失败"), 1);
    }
}

TEST(StoredData, TheExportStandsInForAnEntryThatIsNoEnvelope) {
    BundledApp app;
    DataBase::GetData<ExportedWallet>()->Earn(9);
    app.Wait(1);
    EXPECT_EQ(IO::File::ReadAllString(Device().dataFolder / "KDX.ExportedWallet.XLog"), R"({"coins":9,"owner":""})");

    // This entry is valid Base64, but what it decodes to is no envelope. The 9 coins then come
    // from the exported file, and no parse failure is logged.
    Prefs().SetString("KDX.ExportedWallet", EncodeBase64("plain text"));
    app.Restart();
    EXPECT_EQ(DataBase::GetData<ExportedWallet>()->coins, 9);
    EXPECT_EQ(app.Logged("解析"), 0);

    Application::Instance().OnExit();
    // After the exit GetData gives null instead of making a new object.
    EXPECT_EQ(DataBase::GetData<ExportedWallet>(), nullptr);
}

struct Summary : DataBase {
    static void Describe(TypeBuilder<Summary>& type) {
        type.Base<DataBase>();
        type.Mark<EveryDayResetAttribute>();
    }
};

TEST(DataBase, FollowsAnotherUntilToldToStop) {
    BundledApp app;
    const auto summary = DataBase::GetData<Summary>();
    int changes = 0;
    const Subscription listener = summary->OnDataChangedEvent.Subscribe([&] { ++changes; });
    summary->Monitor<Wallet>();
    // The repeated call is ignored and logged, so the first Earn is passed on once. The second
    // Earn comes after UnMonitor and adds nothing, which leaves the count at 1.
    summary->Monitor<Wallet>();
    EXPECT_EQ(app.Logged("data is null or exists,ignore."), 1);

    DataBase::GetData<Wallet>()->Earn(1);
    app.Step(3);
    summary->UnMonitor<Wallet>();
    DataBase::GetData<Wallet>()->Earn(1);
    app.Step(3);
    EXPECT_EQ(changes, 1);
}

// Names no period of its own and gets 3600 seconds, as the reset message shows.
struct Energy : TimeSpanResetData {};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
struct HourlyGift : EveryHourResetData {};
// Unlike Summary it carries no EveryDayResetAttribute, so IsReset stays false even when the date
// changes.
struct UnmarkedQuest : EveyDayResetData {};
#pragma GCC diagnostic pop

TEST(DataBase, KnowsWhenItsPeriodHasEnded) {
    BundledApp app;
    const auto daily = DataBase::GetData<Summary>();
    const auto energy = DataBase::GetData<Energy>();
    app.GetClock().Advance(TimeSpan::FromMinutes(59));
    EXPECT_FALSE(energy->IsReset());
    // Brings the total to exactly 60 minutes, and reaching the limit already counts as the end of
    // the period.
    app.GetClock().Advance(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(energy->IsReset());
    EXPECT_FALSE(daily->IsReset());

    app.GetClock().Advance(TimeSpan::FromHours(12));
    EXPECT_TRUE(daily->IsReset());
    daily->Reset();
    energy->Reset();
    EXPECT_FALSE(daily->IsReset() || energy->IsReset());
    EXPECT_EQ(app.Logged("周期内刷新数据(3600秒):Energy"), 1);
}

TEST(DataBase, OfTheDeprecatedBasesOnlyTheHourlyOneHasAPeriod) {
    BundledApp app;
    // One minute before midnight, the next minute begins both a new hour and a new day. The hourly
    // gift goes by the hour on the clock and not by 60 elapsed minutes, so that one minute is
    // enough for it.
    app.GetClock().SetNow({2024, 5, 1, 23, 59});
    const auto gift = DataBase::GetData<HourlyGift>();
    const auto quest = DataBase::GetData<UnmarkedQuest>();
    EXPECT_FALSE(gift->IsReset());
    app.GetClock().Advance(TimeSpan::FromMinutes(1));
    EXPECT_TRUE(gift->IsReset());
    EXPECT_FALSE(quest->IsReset());

    gift->Reset();
    EXPECT_FALSE(gift->IsReset());
    EXPECT_EQ(app.Logged("新的一个时钟内:HourlyGift"), 1);
}

struct Level : IdIndex {
    static void Describe(TypeBuilder<Level>& type) {
        type.Base<IdIndex>();
        type.Field("Name", &Level::Name);
    }
    std::string Name;
};

struct Levels : JsonArrayDataBase<Level> {};

// The first table repeats the Id 7, and the second holds a null row that makes the whole load
// fail.
const bundles::Files kTables{{"Configure/json/Levels.json", R"([{"Id":7,"Name":"a"},{"Id":7,"Name":"b"}])"},
                             {"Configure/json/holed.json", R"([{"Id":1},null])"}};

TEST(JsonArrayData, IsLoadedOnceUnderTheNameOfItsFile) {
    BundledApp app(kTables);
    const auto levels = DataBase::GetData<Levels>();
    EXPECT_EQ(DataBase::GetData<Levels>("Levels"), levels);
    // For a repeated Id the later row wins the lookup, while the array keeps both rows. An unknown
    // Id gives null.
    EXPECT_EQ((*levels)[7]->Name, "b");
    EXPECT_EQ((*levels)[8], nullptr);
    EXPECT_EQ(levels->FindAll([](const Level& level) { return level.Id == 7; }), levels->GetArray());

    EXPECT_THAT([] { DataBase::GetData<Levels>("holed"); },
                testing::ThrowsMessage<KDXException>(testing::EndsWith("json/holed.json => KDX.Levels fail.")));
    // A table that failed to load is not registered, so no partly filled object can be found under
    // its name.
    EXPECT_EQ(MvcvmObjectManager::Instance().Get<Levels>("holed"), nullptr);
}

TEST(JsonArrayData, IsOutOfReachWhileAWorkerFillsIt) {
    BundledApp app(kTables);
    const auto loading = DataBase::LoadJsonConfigureAsync<Levels>("Levels");
    // No step has run since the load began, and the table is not registered until the load is
    // complete.
    EXPECT_EQ(MvcvmObjectManager::Instance().Get<Levels>(), nullptr);

    const auto levels = app.Await(loading);
    EXPECT_EQ(levels->ArrayPtr().size(), 2U);
    EXPECT_EQ(MvcvmObjectManager::Instance().Get<Levels>("Levels"), levels);
    for (const char* name : {"holed", "missing"}) {
        EXPECT_THROW(app.Await(DataBase::LoadJsonConfigureAsync<Levels>(name)), KDXException) << name;
    }
}

TEST(LocalDataUtils, FlushesAtOnceOrAtMostEveryTenSeconds) {
    BundledApp app;
    LocalDataUtils::SetInt("now", 1, true);
    LocalDataUtils::SetInt("first", 2, false);
    app.Wait(10.5);
    // By now "first" has been flushed. Nine seconds are too short for the next flush, so "second"
    // can be read in this run but is lost in the crash, while "now" was written at once because of
    // its true.
    LocalDataUtils::SetInt("second", 3, false);
    app.Wait(9);
    EXPECT_EQ(LocalDataUtils::GetInt("second"), 3);

    app.Restart(Ending::Crash);
    EXPECT_THAT(Prefs().Keys(), testing::UnorderedElementsAre("now", "first"));
}

}  // namespace
}  // namespace KDX
