/*
 * Follows a language from the device's locale or the user's choice to the table its texts come
 * from. Preload runs the loading step, after which a key is looked up and its placeholders are
 * filled. A chosen language is announced to listeners and saved, so that a restarted app finds it
 * again. The other tests cover missing and broken tables and the end of the app.
 */
#include <gmock/gmock.h>

#include "framework/data/localization/i18_data_base.h"
#include "framework/views/application.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

using test::BundledApp;

// English repeats the key "hi": the first row is the one found, so "shadowed" must never appear as
// a greeting.
const bundles::Files kLanguages{
    {"Configure/json/local.json", R"([{"Id":1,"Text":"English","Code":"en-US","I18Code":"en"},
                                      {"Id":2,"Text":"简体","Code":"zh-CN","I18Code":"zh-cn"},
                                      {"Id":3,"Text":"繁體","Code":"zh-TW","I18Code":"zh-tw"},
                                      {"Id":4,"Text":"Deutsch","Code":"de-DE","I18Code":"de"}])"},
    {"Configure/json/en.json", R"([{"Id":1,"Key":"hi","Value":"Hello {0}"},{"Id":2,"Key":"hi","Value":"shadowed"}])"},
    {"Configure/json/de.json", R"([{"Id":1,"Key":"hi","Value":"Hallo {0}"}])"},
    {"Configure/json/zh-cn.json", R"([{"Id":1,"Key":"hi","Value":"你好 {0}"}])"},
    {"Configure/json/zh-tw.json", R"([{"Id":1,"Key":"hi","Value":"妳好 {0}"}])"},
};

// Awaits the loading step without window data, for which null is accepted. It returns normally
// even if the step failed, so the caller has to check for an error, and a restarted app needs it
// again.
std::shared_ptr<I18> Preload(BundledApp& app) {
    const auto i18 = DataBase::GetData<I18>();
    app.Await(i18->LoadAsync(nullptr, 1, 0));
    return i18;
}

struct Greeter : I18DataBase {};

TEST(Localization, TheDevicesLocaleFindsItsTableOrEnglish) {
    // The list has no entry for fr-FR, so that device gets the English table.
    for (const auto& [locale, greeting] :
         std::map<std::string, std::string>{{"zh-TW", "妳好 Ada"}, {"de-DE", "Hallo Ada"}, {"fr-FR", "Hello Ada"}}) {
        BundledApp app(kLanguages, {.locale = locale});
        EXPECT_EQ(Preload(app)->GetStringWithKey("hi", "Ada"), greeting);
    }
}

TEST(Localization, AChosenLanguageIsAppliedAndSurvivesARestart) {
    BundledApp app(kLanguages, {.locale = "en"});
    const auto i18 = Preload(app);
    // Without arguments the placeholder stays in the text. An unknown key throws.
    EXPECT_EQ(i18->GetStringWithKey("hi"), "Hello {0}");
    EXPECT_THROW(i18->GetStringWithKey("bye"), KDXEngineException);

    const auto greeter = DataBase::GetData<Greeter>();
    std::string events;
    i18->OnLocalSettingChangedEvent.Add(*greeter, [&] { events += "language "; });
    greeter->OnDataChangedEvent.Add(*greeter, [&] { events += "greeter "; });
    // EN differs from the current language in case alone and zh finds zh-cn, so the two calls
    // together announce one change. Objects that use the texts are told after the language event.
    I18Setting::SetI18("EN");
    app.Wait(1);
    I18Setting::SetI18("zh");
    app.Wait(1);
    EXPECT_EQ(events, "language greeter ");
    EXPECT_EQ(greeter->GetStringWithKey("hi", 1), "你好 1");

    app.Restart();
    EXPECT_EQ(I18Setting::LoalI18Name(), "简体");
    EXPECT_TRUE(I18Setting::IsZh());
    EXPECT_EQ(Preload(app)->GetStringWithKey("hi", 2), "你好 2");
}

// The device's locale is matched against the list at the first reload, and the setting is changed, announced and
// saved once; a match whose table is missing too is not taken, so nothing flips from frame to frame.
TEST(Localization, TheDevicesLocaleIsMatchedOnceAndOnlyToATableThatExists) {
    struct Case {
        std::string locale;
        bundles::Files files;
        std::string code;
        // The expected number of saves and also of language events.
        int changes;
        bool isFound;
    };
    const bundles::Files noTables{{"Configure/json/local.json", R"([{"Code":"en-US","I18Code":"english"}])"}};
    // The list of noTables names english, for which there is no table. "en" matches no entry, and
    // "en-US" matches one that cannot be loaded, so both keep the device's locale in lower case.
    for (const auto& [locale, files, code, changes, isFound] : {
             Case{"de-DE", kLanguages, "de", 1, true},
             Case{"en", noTables, "en", 0, false},
             Case{"en-US", noTables, "en-us", 0, false},
         }) {
        SCOPED_TRACE(locale);
        BundledApp app(files, {.locale = locale});
        const auto setting = I18Setting::Setting();
        int saves = 0;
        int events = 0;
        // Added before Preload, since the setting may already change while the step loads. The
        // language event comes later, so its listener can wait until the texts exist.
        setting->OnDataChangedEvent.Add(*setting, [&] { ++saves; });
        const auto i18 = Preload(app);
        i18->OnLocalSettingChangedEvent.Add(*setting, [&] { ++events; });
        // Eight seconds of frames would let a setting that flips back and forth push the counts
        // above their expected values.
        app.Wait(8);
        EXPECT_EQ(I18Setting::LocalI18Code(), code);
        EXPECT_EQ(saves, changes);
        EXPECT_EQ(events, changes);
        if (isFound) {
            EXPECT_EQ(i18->GetStringWithKey("hi", "Ada"), "Hallo Ada");
        } else {
            EXPECT_THROW(i18->GetStringWithKey("hi"), KDXEngineException);
        }
    }
}

TEST(Localization, TheTextsAndTheirSettingGoWithTheApp) {
    BundledApp app(kLanguages, {.locale = "de-DE"});
    const auto i18 = Preload(app);
    const auto table = I18::GetI18Array();
    const auto setting = I18Setting::Setting();
    Application::Instance().OnExit();
    // The pointers held by the test keep the objects in memory, so they can still be asked whether
    // they have expired.
    EXPECT_TRUE(table->Expired());
    EXPECT_TRUE(setting->Expired());
    EXPECT_TRUE(i18->Expired());
}

TEST(Localization, ABrokenTableFailsTheStep) {
    bundles::Files files = kLanguages;
    files["Configure/json/en.json"] = "[";
    BundledApp app(files);
    const auto i18 = Preload(app);
    // The broken JSON does not throw through the await: the step stays incomplete and carries
    // LOAD_FAIL.
    EXPECT_FALSE(i18->IsComplate());
    EXPECT_EQ(i18->GetError(), Error::LOAD_FAIL);
}

}  // namespace
}  // namespace KDX
