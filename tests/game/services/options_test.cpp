/*
 * Checks settings, themes, languages, sounds and small tools against a test runtime whose store,
 * device and console the tests can set and read. Settings are read from the store when
 * SettingManager is initialised, and its setters write them back and announce the change by
 * message. The fixture does the first initialisation; a test that edits the store directly or
 * restarts has to repeat it. The other services are started by the tests that need them, after
 * their assets or device values are in place.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "game/services/localization/i18n_manager.h"
#include "game/services/localization/languages.h"
#include "game/services/localization/localized_text.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/gm_setting.h"
#include "game/services/settings/setting_manager.h"
#include "game/services/sound/sound_manager.h"
#include "game/services/themes/theme_manager.h"
#include "game/services/tools/device_orientation_change.h"
#include "game/services/tools/pn_tools.h"
#include "game/services/tools/resources_tools.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "platform/ui/graphics/text.h"
#include "tests/support/test_runtime.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Field;

class OptionsTest : public testing::Test, public test::TestRuntime {
protected:
    OptionsTest() { SettingManager::Instance()->Init(); }
};

TEST_F(OptionsTest, AFreshStoreGivesTheDefaultsAndOnlyAStoredOneIsTrue) {
    const SettingManager& settings = *SettingManager::Instance();
    // Reads through the reference on each call, so the same lambda shows the options before and
    // after the second Init.
    const auto options = [&] {
        return std::vector<bool>{settings.Hint(),           settings.Sound(),         settings.Draw3(),
                                 settings.LeftHand(),       settings.Notification(),  settings.MagicWand(),
                                 settings.ShowCardCounts(), settings.ToggleToolbar(), settings.AutoComplete()};
    };
    EXPECT_THAT(options(), ElementsAre(true, true, false, false, true, false, true, false, true));
    EXPECT_EQ(settings.Language(), "");
    EXPECT_EQ(settings.Theme(), "Theme01");
    EXPECT_EQ(settings.Cardback(), "Cardback01");
    EXPECT_EQ(settings.Cardfront(), "1");

    // The value 2 is neither true nor false. It reads as false, even for Hint and AutoComplete,
    // whose default is true when nothing is stored; a stored 1, as for LeftHand, is what counts as
    // true.
    for (const char* key : {"Setting_Hint", "Setting_Draw3", "Setting_AutoComplete"}) Prefs().SetInt(key, 2);
    Prefs().SetInt("Setting_LeftHand", 1);
    SettingManager::Instance()->Init();
    EXPECT_THAT(options(), ElementsAre(false, true, false, true, true, false, true, false, false));
}

TEST_F(OptionsTest, ASetterStoresAndAnnouncesEvenAnUnchangedValue) {
    SettingManager& settings = *SettingManager::Instance();
    int announced = 0;
    EventManager::AddListener(MsgType::UI_SettingTheme, settings, [&](const Message&) { ++announced; });
    EventManager::AddListener(MsgType::UI_GMSettingChanged, settings, [&](const Message&) { ++announced; });

    // This is the theme already set, yet it is stored and announced.
    settings.SetTheme("Theme01");
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Prefs().GetString("Setting_Theme"), "Theme01");

    GMSetting::Instance()->Save({.AutoRun = true});
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(GMSetting::Instance()->AutoRun);
    EXPECT_FALSE(Prefs().HasKey("setting_GMEnable"));
    EXPECT_FALSE(Prefs().HasKey("setting_DebugNotifcation"));
}

TEST_F(OptionsTest, ACatalogueIsSortedAndSurvivesShortLinesAndCarriageReturns) {
    // Covers carriage returns, an empty line and a line with two of the five fields; the last two
    // give no row. C stands first in the text but sorts after A, as 3 comes after 1, and its star
    // count "x" is read as 0.
    WriteAsset("Text/theme.csv", "id,sort,res,isLock,star\r\nC,3,c,2,x\r\n\r\nbroken,1\r\nA,1,a,1,250\r\n");
    ThemeManager& themes = *ThemeManager::Instance();
    themes.Init();

    EXPECT_THAT(themes.GetThemeDatas(), ElementsAre(Field(&ThemeData::star, 250), Field(&ThemeData::star, 0)));
    // The stored theme is the default "Theme01", which this catalogue does not have, so the first
    // row after sorting stands in.
    EXPECT_EQ(themes.GetThemeData()->id, "A");
    EXPECT_EQ(themes.GetNextDealUnlockThemeId(), "C");
}

TEST_F(OptionsTest, ChoosingABackgroundClearsItsNewMarkAndIsAnnouncedOnceAndKept) {
    PlayerManager::Instance()->Init();
    PlayerManager::Instance()->GetUserTheme().AddTheme("Theme07", true);
    ThemeManager& themes = *ThemeManager::Instance();
    themes.Init();
    int announced = 0;
    EventManager::AddListener(MsgType::UI_SettingTheme, themes, [&](const Message&) { ++announced; });

    // The first call changes the theme, the second repeats it and the third names an unknown one,
    // so one announcement is due. Unlike the setter of SettingManager, this one is silent when
    // nothing changes.
    for (const char* id : {"Theme07", "Theme07", "NoSuchTheme"}) themes.SetTheme(id);

    EXPECT_EQ(announced, 1);
    Restart();
    // The fixture's constructor ran before the restart, so the new run's settings have to be read
    // from the store here.
    SettingManager::Instance()->Init();
    EXPECT_EQ(ThemeManager::Instance()->GetTheme(), "Theme07");
    // Choosing the theme took it out of newThemeIds but left it in themeIds: it is still owned and
    // no longer new.
    EXPECT_EQ(Prefs().GetString("Player_Theme"),
              R"({"themeIds":["Theme07"],"newThemeIds":[],"cardfrontIds":[],"cardbackIds":[],"lastWinGetDate":0})");
}

TEST_F(OptionsTest, ACardFaceThatDoesNotExistIsShownAsTheFirst) {
    // Faces 2 and 4 are taken as they are. One past the last, zero and a word that is no number
    // all end at style 1.
    for (const auto& [id, style] : {std::pair("2", 2), {"4", 4}, {"5", 1}, {"0", 1}, {"two", 1}}) {
        Restart();
        SettingManager::Instance()->SetCardfront(id);
        EXPECT_EQ(ThemeManager::Instance()->GetSettingCardfrontStyle(), style) << id;
    }
}

TEST_F(OptionsTest, TheFirstLanguageIsTheSavedOneThenTheDevicesThenEnglish) {
    // The columns are the saved language, the device's locale and the expected result. An empty
    // first column means that nothing is saved. In "zh-Hans-HK" the script decides and not the
    // region, and "hi-IN" has no language of its own here and gives English. A saved name wins
    // over the device even when it is unknown.
    const char* const cases[][3] = {{"", "de-AT", "German"},
                                    {"", "zh-TW", "ChineseTraditional"},
                                    {"", "zh-Hans-HK", "ChineseSimplified"},
                                    {"", "nb-NO", "Norwegian"},
                                    {"", "hi-IN", "English"},
                                    {"Thai", "de-DE", "Thai"},
                                    {"Klingon", "de", "Klingon"}};
    for (const auto& [saved, locale, expected] : cases) {
        Device().locale = locale;
        std::string stored;
        I18NManager::Instance()->Init(saved, [&](const std::string& language) { stored = language; });
        EXPECT_EQ(stored, expected);
    }
    // The last case left "Klingon" as the language, so this also shows that an unknown language
    // falls back to the English texts. A key without a text comes back as itself.
    EXPECT_EQ(Localize("menu.undo"), "Undo");
    EXPECT_EQ(Localize("no.such.key"), "no.such.key");
}

TEST_F(OptionsTest, EachLanguageIsListedUnderItsOwnNameAsAPickerWritesIt) {
    std::set<std::string_view> names;
    for (const Language& language : Languages()) {
        SCOPED_TRACE(language.name);
        // Decoded to whole characters, since the first letter may take several bytes and cutting
        // the UTF-8 text by bytes could split it.
        const std::u32string name = DecodeUtf8(language.displayName);
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(names.insert(language.displayName).second) << "two languages share the name";
        // A list item begins with a capital, in the scripts that have them.
        const std::string first = EncodeUtf8(name.substr(0, 1));
        // Scripts without capitals pass too, because ToUpper leaves their letters as they are.
        EXPECT_EQ(first, ToUpper(first)) << language.displayName;
        // Hebrew is written without vowel points outside of poetry and primers.
        EXPECT_FALSE(std::ranges::any_of(name, [](char32_t c) { return c >= U'\u0591' && c <= U'\u05C7'; }))
            << language.displayName;
        // The language's name, not a phrase such as "the Thai language" or "the Hungarian language".
        for (const std::string_view word : {"ภาษา", "nyelv"}) {
            EXPECT_EQ(language.displayName.find(word), std::string_view::npos) << language.displayName;
        }
    }
    EXPECT_EQ(names.size(), 40);
}

TEST_F(OptionsTest, ALocalizedTextFollowsTheLanguage) {
    // No callback is given, so the choice is reported to nobody.
    I18NManager::Instance()->Init("English", nullptr);
    Node& node = Node::Create("Label");
    const Text& text = node.AddComponent<Text>();
    node.AddComponent<LocalizedText>().SetKey("common.yes");
    EXPECT_EQ(text.GetText(), "Yes");
    I18NManager::Instance()->SetLanguage("German");
    // No frame runs after the change, so the label must have been rewritten during SetLanguage.
    EXPECT_EQ(text.GetText(), "Ja");
}

TEST_F(OptionsTest, EveryEffectSoundsOnBothPathsUnlessSoundIsOff) {
    std::size_t played = 0;
    // The subscription must be kept in a variable, as the counting ends when it is destroyed.
    const Subscription counter = Audio().played.Subscribe([&](const auto&, const auto&) { ++played; });
    for (const OperatingSystem system : {OperatingSystem::Android, OperatingSystem::Desktop}) {
        Device().system = system;
        // Initialised again after the system has changed, so that the sound path is picked for the
        // new one.
        SoundManager::Instance()->Init();
        for (const bool on : {true, false}) {
            played = 0;
            SettingManager::Instance()->SetSound(on);
            for (const std::string_view name : SoundRes::kAll) PlaySound(name);
            // An unknown name must neither fail nor count, so the total stays at the number of
            // listed effects.
            PlaySound("no_such_effect");
            // Effects may start with the next frame, so one is run before the count is read.
            Step();
            EXPECT_EQ(played, on ? std::size(SoundRes::kAll) : 0);
        }
    }
}

TEST_F(OptionsTest, TurningTheDeviceIsReportedOnce) {
    int turns = 0;
    auto& watcher = Node::Create("Watcher").AddComponent<DeviceOrientationChange>();
    watcher.OnOrientationChange.Add(watcher, [&] { ++turns; });
    // Lets the watcher see the starting orientation first, so that the turn below is a change from
    // it.
    Step();
    Device().orientation = Orientation::LandscapeLeft;
    // Two seconds cover many frames, in which a turn reported again and again would raise the
    // count above one.
    Wait(2);
    EXPECT_EQ(turns, 1);
}

TEST(TimeString, ShowsHoursOnlyWhenThereAreSome) {
    EXPECT_EQ(PNTools::TimeString(0), "00:00");
    EXPECT_EQ(PNTools::TimeString(3599), "59:59");
    // 90061 s are 25 hours, 1 minute and 1 second; the hours run past 24 and do not turn into
    // days.
    EXPECT_EQ(PNTools::TimeString(90061), "25:01:01");
}

TEST_F(OptionsTest, ASpriteMissingFromAnAtlasLoadedBeforeIsReportedTwice) {
    const auto warnings = [this] {
        return std::ranges::count_if(ConsoleLines(), [](const std::string& line) {
            return line.find("nowhere not found !") != std::string::npos;
        });
    };
    EXPECT_FALSE(ResourcesTools::LoadCardBackStyle("nowhere"));
    EXPECT_EQ(warnings(), 1);
    EXPECT_FALSE(ResourcesTools::LoadCardBackStyle("nowhere"));
    // The console keeps its earlier lines, so a rise from 1 to 3 means two warnings from the
    // second call.
    EXPECT_EQ(warnings(), 3);
}

}  // namespace
}  // namespace game
