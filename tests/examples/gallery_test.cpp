/*
 * Plays the sample app through its windows and checks what a user would see: texts, positions,
 * sounds and what survives a restart. The GalleryStart tests build their own harness to watch or
 * alter the loading, while the Gallery fixture begins each test on the settled home window. Taps
 * and drags are followed by waits, and a check placed before such a wait looks at the motion
 * midway.
 */
#include <gmock/gmock.h>

#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/data/audio/audio_services.h"
#include "framework/data/settings/app_setting.h"
#include "platform/text/format.h"
#include "tests/examples/gallery_harness.h"
#include "tests/support/loopback_server.h"

namespace KDX {
namespace {

using testing::Contains;

class Gallery : public testing::Test, public test::GalleryHarness {
protected:
    Gallery() { AwaitHome(); }

    Vec2 Centre(std::string_view path) const { return Find(path).WorldBounds().Center(); }
    // Compares centres, so nodes of different sizes can match, with less than one unit of
    // tolerance.
    bool IsOn(std::string_view path, std::string_view other) const {
        return glm::distance(Centre(path), Centre(other)) < 1;
    }
};

TEST(GalleryStart, ShowsItsProgressAndThenSpeaksTheDevicesLanguage) {
    test::GalleryHarness app({.locale = "de-AT"});
    std::set<std::string> shown;
    EXPECT_TRUE(app.WaitUntil([&] {
        // The condition runs again and again and doubles as a recorder. The set absorbs repeats,
        // and the loop ends once the status is gone.
        if (app.IsShown("Status")) shown.insert(app.TextOf("Status"));
        return !app.IsShown("Status");
    }));
    EXPECT_THAT(shown, testing::IsSupersetOf({"Loading (0.0%)", "Loading (40.0%)", "Loading (100.0%)"}));
    EXPECT_EQ(app.TextOf("Greeting"), "Hallo, Gast! Dies ist Besuch Nummer 1.");
}

TEST(GalleryStart, GoesOnWithTheFilesItHasWhenThePatchFailsAndTheSettingSaysSo) {
    test::LoopbackServer server;  // it has no manifest to offer
    test::GalleryHarness app;
    // Changed between building the harness and waiting for the home window, so that the loading
    // still to come meets these settings.
    AppSetting::Default().Cdn = server.Url();
    AppSetting::Default().OnPatchErrorEntryGame = true;
    app.AwaitHome();
    // Proves that the patch was tried, since the greeting alone would also appear if the server
    // had never been asked.
    EXPECT_FALSE(server.Requests().empty());
    EXPECT_EQ(app.TextOf("Greeting"), "Hello, Guest! This is visit number 1.");
}

TEST_F(Gallery, OpensEveryPageLeavesNothingBehindAndQuits) {
    // Counted on the home window, so every page must release what it created to get back to this
    // number.
    const int objects = MvcvmObjectManager::Instance().Count();
    for (const char* page : {"Controls", "Tabs", "Plain list", "Long list", "Calendar", "Pager", "Drag and drop",
                             "Motion", "Emoji text", "Ripples"}) {
        Open(page);
        EXPECT_EQ(TextOf("Title"), page);
        GoHome();
        EXPECT_EQ(MvcvmObjectManager::Instance().Count(), objects) << page;
    }

    Open("Tabs");
    // The first press leaves the page, and the second, on the home window, brings up the question
    // whether to quit.
    for (int i = 0; i < 2; ++i) {
        PressBack();
        Wait(0.5);
    }
    // Looked up beside Quit, because the home window has a CloseBtn of its own, which is used
    // further down to ask again.
    Tap(*Find("Quit").Parent()->Find("CloseBtn"));
    Wait(0.5);
    EXPECT_FALSE(IsShown("Quit") || GetRuntime().IsQuitRequested());
    Use("CloseBtn", 0.5);
    Use("Quit");
    EXPECT_TRUE(GetRuntime().IsQuitRequested());
    GetRuntime().Quit();
}

TEST_F(Gallery, KeepsTheProfileAndTheLanguageForTheNextRun) {
    Open("Controls");
    Use("Name");
    Type("Ada");
    Use("Deutsch");
    EXPECT_EQ(TextOf("Title"), "Regler");
    // The tap lands in the middle of the slider, hence the volume near 0.5 after the restart. The
    // tap on Sound mutes it.
    Use("Volume");
    Use("Sound");
    GoHome();
    EXPECT_EQ(TextOf("item_1/Label"), "Reiter");

    // The second run must find the name, language, volume and visit count in what the first one
    // stored.
    Restart();
    AwaitHome();
    EXPECT_EQ(TextOf("Greeting"), "Hallo, Ada! Dies ist Besuch Nummer 2.");
    EXPECT_TRUE(AudioServices::Instance().GetAudioVolumeCtrl().IsMute());
    EXPECT_NEAR(AudioServices::Instance().GetAudioVolumeCtrl().Volume(), 0.5F, 0.01F);
    Open("Regler");
    EXPECT_TRUE(IsShown("Deutsch/On"));
    GoHome();
    Open("Reiter");
    EXPECT_EQ(TextOf("Name/Value"), "Ada");
    Use("DeviceTab");
    EXPECT_EQ(TextOf("Screen/Value"), "540 × 960");
    EXPECT_FALSE(IsShown("PlayerPage"));
}

TEST_F(Gallery, ThePlainListGrowsAndShrinks) {
    Open("Plain list");
    Use("Right");
    EXPECT_EQ(TextOf("item_5/Label"), "Lucky star");
    Use("Left");
    Use("Left");
    // One entry more and two fewer leave four: 4 rows of 240 and 3 gaps of 24 make 1032.
    EXPECT_EQ(Find("List/Content").Size().y, 4 * 240 + 3 * 24);
}

TEST_F(Gallery, TenThousandEntriesScrollWithAScreenfulOfRows) {
    Open("Long list");
    const Node& content = Find("List/Content");
    // With y up, this pushes the content upwards, so the first row leaves the view.
    Drag({270, 300}, {270, 700}, 0.1);
    Wait(0.3);
    EXPECT_FALSE(IsShown("Row_0"));
    Use("Right");
    // Four entries share a row, so entry 9999 lies in row 9999 / 4 = 2499. Labels count from one.
    EXPECT_EQ(TextOf("Row_2499/item_9999/Label"), "10000");
    Use("Left");
    EXPECT_EQ(TextOf("item_0/Label"), "1");
    EXPECT_LE(content.ChildCount(), 8);  // Seven rows can peep into the view, and there is the template.
}

TEST_F(Gallery, TheCalendarPagesWithinItsRangeAndReportsTheDay) {
    Open("Calendar");
    Use("RightBtn");
    Use("day:15");
    EXPECT_EQ(TextOf("Picked"), "June 15, 2025");
    // Cells are numbered from zero, so day:2 is the 3rd and day:29 below is the 30th. By that
    // count day:15 is the 16th, and tapping it left the 15th picked.
    Use("day:2");
    EXPECT_EQ(TextOf("Picked"), "June 3, 2025");

    // Two steps lead from June to April. The third must change nothing, as the range begins there.
    for (int i = 0; i < 3; ++i) Use("LeftBtn");
    EXPECT_EQ(TextOf("mMonthText"), "2025-Apr");
    EXPECT_EQ(TextOf("Picked"), "April 15, 2025");
    Use("day:29");
    EXPECT_EQ(TextOf("Picked"), "April 30, 2025");
}

TEST_F(Gallery, ASwipeSnapsThePagerAndItsDotsFollow) {
    Open("Pager");
    // Each pair holds the direction of the swipe and the page expected after it. The last swipe
    // pulls at page 0, which must stay.
    for (const auto& [way, page] : {std::pair{-1, 1}, {-1, 2}, {1, 1}, {1, 0}, {1, 0}}) {
        Drag({270, 480}, {270 + 80 * way, 480});
        Wait(0.8);
        // A settled page is centred at 270, half the width of 540.
        EXPECT_NEAR(Centre(Format("item_{0}", page)).x, 270, 0.5F);
        for (int dot = 0; dot < 4; ++dot) EXPECT_EQ(IsShown(Format("Dot{0}/On", dot)), dot == page);
    }
}

TEST_F(Gallery, ARefusedDropFliesBack) {
    Open("Drag and drop");
    Drag(Find("Crown"), Find("Locked"));
    // Checked right after the drop, while the crown is still on its way back.
    EXPECT_FALSE(IsOn("Crown", "Start"));
    Wait(0.4);
    EXPECT_TRUE(IsOn("Crown", "Start"));

    Drag(Find("Crown"), Find("Open"));
    Wait(0.4);
    EXPECT_TRUE(IsOn("Crown", "Open"));
}

TEST_F(Gallery, AStarFliesToThePurseWithItsSound) {
    Open("Motion");
    EXPECT_THAT(TakePlayedSounds(), Contains("btn_clik"));
    Use("Collect");
    // The button takes no second tap while the star is flying.
    EXPECT_FALSE(CanTap(Find("Collect")));
    Wait(0.8);
    EXPECT_TRUE(IsOn("Flyer", "Purse"));
    EXPECT_EQ(TextOf("Count"), "1");
    EXPECT_THAT(TakePlayedSounds(), Contains("star_collect"));
}

}  // namespace
}  // namespace KDX
