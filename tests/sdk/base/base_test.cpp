/*
 * Checks the logging, preferences, date, address and browser helpers on which the rest of the SDK
 * is built. Most tests run in one TestRuntime and look at console lines, return values or stored
 * text. The two SdkPrefs tests instead write in an earlier process that is killed, then open a new
 * runtime on the same device to see what reached storage.
 */
#include <gmock/gmock.h>

#include "platform/standins/android/desktop_bridge.h"
#include "sdk/base/qk_android_utils.h"
#include "sdk/base/qk_log.h"
#include "sdk/base/qk_prefs.h"
#include "sdk/base/utils.h"
#include "tests/support/earlier_process.h"
#include "tests/support/test_runtime.h"

namespace QK {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Record {
    // Fields are written to JSON in the order in which they are registered here.
    static void Describe(TypeBuilder<Record>& type) {
        type.Field("wins", &Record::wins);
        type.Field("name", &Record::name);
    }

    int wins = 0;
    // A default unlike any saved value, so a record that failed to load can be told from one that
    // was read.
    std::string name = "nobody";
};

class SdkBase : public testing::Test, public test::TestRuntime {};

TEST_F(SdkBase, TheMaskChoosesWhichLinesAreWritten) {
    // Fixes the timestamps that the expected lines contain.
    GetClock().SetNow({2024, 5, 1, 9, 30});
    QKLog::SetLogType(QKLog::Enable_Info | QKLog::Enable_Warning);
    // The unclosed brace would be an error if it were formatted. The debug bit is not in the mask,
    // so the line is dropped before that.
    kLog.Debug("a malformed pattern is not even read: {");
    QKLog::Info("Init...");
    // Braces in the message are printed as they are, not taken for placeholders.
    QKLog::Warning("[Tag]", "{braces}");
    QKLog::Error("dropped");

    // Setting the mask itself writes four lines, one for each level, ahead of the messages.
    EXPECT_THAT(ConsoleLines(), ElementsAre("IsAllow Enable_DebugFalse", "IsAllow Enable_InfoTrue",
                                            "IsAllow Enable_WarningTrue", "IsAllow Enable_ErrorFalse",
                                            "2024-05-01 09:30:00 [QK] Init...", "2024-05-01 09:30:00 [Tag] {braces}"));
}

TEST_F(SdkBase, AnEmptyMaskSilencesTheWholeConsoleForTheRun) {
    QKLog::SetLogType(QKLog::Enable_None);
    // This bypasses QKLog and is silenced all the same, so an empty mask does more than clear the
    // four levels. It lasts until the restart.
    console::Error("unheard");
    EXPECT_THAT(ConsoleLines(), IsEmpty());

    Restart();
    QKLog::Debug("heard");
    EXPECT_TRUE(HasLogged("heard"));
}

TEST(SdkPrefs, OnlySavedValuesReachANewProcess) {
    const test::EarlierProcess earlier([](const DeviceInfo& device) {
        const test::TestRuntime app(device);
        QKPrefs::SaveBool("flag", true);
        QKPrefs::SaveInt("two", 2);
        QKPrefs::SaveJsonData("record", Record{3, "Ada"});
        // SetString alone changes only the running process; it takes a save to reach storage.
        QKPrefs::SetString("unsaved", "lost");
        // Killing the process keeps an orderly shutdown from saving the last value after all.
        test::EarlierProcess::Kill();
    });
    const test::TestRuntime app(earlier.Device());

    EXPECT_TRUE(QKPrefs::GetBool("flag", false));
    // The stored 2 reads as false although the default is true, so not every nonzero number counts
    // as true.
    EXPECT_FALSE(QKPrefs::GetBool("two", true));
    EXPECT_EQ(QKPrefs::GetString("record"), R"({"wins":3,"name":"Ada"})");
    EXPECT_EQ(QKPrefs::LoadFromJson<Record>("record").value_or(Record()).name, "Ada");
    EXPECT_FALSE(QKPrefs::HasKey("unsaved"));
}

TEST(SdkPrefs, WritesSavedTogetherReachANewProcessTogetherOrNotAtAll) {
    const test::EarlierProcess earlier([](const DeviceInfo& device) {
        const test::TestRuntime app(device);
        {
            // The group is written when this object goes out of scope, so the braces around it
            // decide when both values are saved.
            const QKPrefs::SaveTogether paid;
            QKPrefs::SaveInt("price", 1);
            QKPrefs::SaveString("goods", "wand");
        }
        // Still open when the process is killed. Neither the end of the inner group nor the
        // explicit Save may write anything while it lasts.
        const QKPrefs::SaveTogether outer;
        QKPrefs::SaveInt("next price", 2);
        {
            const QKPrefs::SaveTogether inner;
            QKPrefs::SaveString("next goods", "wand");
        }
        QKPrefs::Save();
        test::EarlierProcess::Kill();  // Before the outer one ends.
    });
    const test::TestRuntime app(earlier.Device());

    EXPECT_EQ(QKPrefs::GetInt("price"), 1);
    EXPECT_EQ(QKPrefs::GetString("goods"), "wand");
    EXPECT_FALSE(QKPrefs::HasKey("next price"));
    EXPECT_FALSE(QKPrefs::HasKey("next goods"));
}

TEST_F(SdkBase, ADamagedRecordCountsAsAbsent) {
    // These are no text, cut-off JSON, the wrong kind of value twice, and a field of the wrong
    // type. The last shows that one bad field discards the record instead of falling back to that
    // field's default.
    for (const char* const text : {"", "{\"wins\":", "[1]", "null", R"({"wins":"many"})"}) {
        QKPrefs::SetString("record", text);
        EXPECT_FALSE(QKPrefs::LoadFromJson<Record>("record")) << text;
    }
}

TEST_F(SdkBase, ANullRecordLeavesTheStoredOne) {
    QKPrefs::SaveJsonData("record", Record{.wins = 3});
    // An empty optional has nothing to write, so the call logs an error and the earlier record
    // with 3 wins survives.
    QKPrefs::SaveJsonData("record", std::optional<Record>());
    EXPECT_EQ(QKPrefs::LoadFromJson<Record>("record")->wins, 3);
    EXPECT_TRUE(HasLogged("Save name: record , ToJson error!"));
}

TEST_F(SdkBase, TheLastWellFormedQueryParameterWins) {
    // The second a replaces the first, while the one after # is not part of the query. The doubled
    // equals sign makes c malformed, and it yields an empty string. Escapes such as %20 are
    // returned undecoded.
    const std::string url = "https://example.org/p?a=1&b=x%20y&a=3&c==1#a=4";
    EXPECT_EQ(Utils::GetUrlParameter(url, "a"), "3");
    EXPECT_EQ(Utils::GetUrlParameter(url, "b"), "x%20y");
    EXPECT_EQ(Utils::GetUrlParameter(url, "c"), "");
}

TEST_F(SdkBase, TimesDropWholeDaysAndDaysIgnoreTheTime) {
    EXPECT_EQ(TimerUtils::FormatTime(3599), "59:59");
    // 90000 seconds are 25 hours; the whole day is dropped and one hour remains. Below an hour, as
    // with 3599, the hours are left out.
    EXPECT_EQ(TimerUtils::FormatTime(90000), "01:00:00");
    // Only two minutes lie between these times, but midnight does too, so the difference is one
    // day. It turns negative when the second date is earlier.
    EXPECT_EQ(TimerUtils::CompareIntervalDays({2024, 5, 1, 23, 59}, {2024, 5, 2, 0, 1}), 1);
    EXPECT_EQ(TimerUtils::CompareIntervalDays({2024, 5, 3}, {2024, 5, 1, 23}), -2);
}

TEST_F(SdkBase, TheLocalesCountryDecidesOnAdRestrictions) {
    const std::pair<const char*, bool> cases[] = {
        {"de-DE", true}, {"en-US", true}, {"de", false}, {"de-de", false}, {"zh-Hant-TW", false}};
    for (const auto& [locale, restricted] : cases) {
        Device().locale = locale;
        EXPECT_EQ(Utils::IsAdRestrictArea(), restricted) << locale;
    }
}

TEST_F(SdkBase, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    const Subscription browser = PerRun<standins::DesktopBridge>().browserRequested.Subscribe(
        [&](const std::string& url) { opened.push_back(url); });

    // Only the last of these is a web address. It must arrive in one piece, with its space and
    // shell characters unchanged.
    for (const char* const url : {"file:///etc/passwd", "--help", "/bin/sh", "https://example.org/a b;$(c)"}) {
        Utils::OpenUrl(url);
    }
    // The store page goes through the same browser request, so it lands in the same list.
    QKAndroidUtils::OpenGooglePlayAppDetail("org.example");

    EXPECT_THAT(opened, ElementsAre("https://example.org/a b;$(c)", testing::EndsWith("details?id=org.example")));
}

}  // namespace
}  // namespace QK
