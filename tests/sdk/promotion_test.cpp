/*
 * Runs the SDK's promotion of other apps against a loopback server: the campaign file, the
 * downloads and their cache, and the windows that show the pictures. A launch fetches the campaign
 * file, and the campaigns in it then ask a shared downloader for their pictures, which end up in
 * the device's data folder under the MD5 of their address. The tests judge the result by the
 * server's list of requests, the files in that folder, the log and the screen. The folder, the
 * server's request list and the log survive Restart, which is how a second run can be compared
 * with the first.
 */
#include <numeric>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/resources/files.h"
#include "platform/standins/android/desktop_bridge.h"
#include "platform/templates/template.h"
#include "sdk/base/package_installed_utils.h"
#include "sdk/base/utils.h"
#include "sdk/promotion/asset_downloader.h"
#include "sdk/promotion/campaign_file.h"
#include "sdk/promotion/download_cache.h"
#include "sdk/promotion/self_ad.h"
#include "sdk/promotion/ui_gift_icon.h"
#include "sdk/startup/ad_logic_manager.h"
#include "tests/sdk/sdk_harness.h"
#include "tests/support/folders.h"

namespace QK {
namespace {

using namespace testing;

class SelfPromotion : public Test, public test::SdkHarness {
protected:
    // Serves the example campaigns for every test; a test that needs others replaces single paths
    // afterwards.
    SelfPromotion() { ServeExampleCampaigns(server); }

    static AssetDownloader& Downloader() { return *AssetDownloader::Instance(); }

    std::vector<std::string> RequestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) paths.push_back(request.path);
        return paths;
    }

    void Download(const std::string& path, int retry) {
        // The last number counts extra tries, so 2 makes up to three requests. A download that
        // fails adds nothing to the list.
        Downloader().DownloadFile(server.Url(path), 0, retry,
                                  [this](const std::string& file) { files.push_back(file); });
    }

    // The recorded path has no query, so big.jpg?n=0 and big.jpg?n=1 both count as /big.jpg.
    long CountRequests(std::string_view path) const { return std::ranges::count(RequestedPaths(), path); }

    /// What the folder holds, cached or not.
    static std::uintmax_t DataBytes() {
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Device().dataFolder)) {
            if (entry.is_regular_file()) bytes += entry.file_size();
        }
        return bytes;
    }

    /// The names in the data folder that begin with the key of that address.
    std::vector<std::string> FilesOf(const std::string& path) const {
        // The key covers the whole address with its query. Matching the beginning of the name also
        // finds drafts, which carry a suffix.
        const std::string key = Utils::Md5Sum(server.Url(path));
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Device().dataFolder)) {
            if (const std::string name = entry.path().filename().string(); name.starts_with(key)) names.push_back(name);
        }
        return names;
    }

    static std::vector<std::string> ReadyCampaigns() {
        std::vector<std::string> ids;
        // Keeps the order of the campaign list, so that the tests can check which campaigns came
        // first.
        for (const CampaignPtr& campaign : SelfAd::Instance()->GetAllAds()) {
            if (campaign->IsPortraitLoaded()) ids.push_back(campaign->id);
        }
        return ids;
    }

    test::LoopbackServer server;
    std::vector<std::string> files;
};

TEST_F(SelfPromotion, PicturesAreNotFetchedAgainInTheNextRun) {
    LaunchWith(Promotion(server));
    Restart();
    LaunchWith(Promotion(server));
    // The second run adds just the last entry: the campaign file is fetched anew, while the four
    // pictures come from the cache.
    EXPECT_THAT(RequestedPaths(), ElementsAre("/campaigns.json", "/crowns.png", "/classic.png", "/crowns.jpg",
                                              "/classic.jpg", "/campaigns.json"));
    EXPECT_TRUE(Ads().IsInterstitialReady());
}

TEST_F(SelfPromotion, PicturesDownloadOneAtATime) {
    // The first picture never finishes, so a second request could only come from a download
    // running beside it.
    server.Stall("/crowns.png");
    SetOptions(Promotion(server));
    Launch();
    ASSERT_TRUE(WaitUntil([] { return SelfAd::Instance()->GetAllAds().size() == 2; }));
    Step(10);
    EXPECT_THAT(RequestedPaths(), ElementsAre("/campaigns.json", "/crowns.png"));
}

TEST_F(SelfPromotion, CallersShareATransferAndARetryKeepsItsPlace) {
    Download("/missing", 2);
    Download("/crowns.png", 0);
    Download("/crowns.png", 0);
    Wait(1);
    // The failing address uses up its three tries before the next one starts. The two calls for
    // the other picture cause a single request, yet both get the file.
    EXPECT_THAT(RequestedPaths(), ElementsAre("/missing", "/missing", "/missing", "/crowns.png"));
    const std::string file = Device().dataFolder / Utils::Md5Sum(server.Url("/crowns.png"));
    EXPECT_THAT(files, ElementsAre(file, file));
}

TEST_F(SelfPromotion, ATextAndAFileOfOneAddressEachGetTheirOwnAnswer) {
    const std::string url = server.Url("/campaigns.json");
    std::string text;
    Downloader().DownloadContent(url, 0, 0, [&](const std::string& body) { text = body; });
    Download("/campaigns.json", 0);
    Wait(1);
    // Calls for the same address are shared only if they want the same kind of answer, so a text
    // and a file make two requests.
    EXPECT_THAT(RequestedPaths(), ElementsAre("/campaigns.json", "/campaigns.json"));
    EXPECT_THAT(text, StartsWith("{"));
    ASSERT_THAT(files, ElementsAre(AssetDownloader::GetCachedAssetFilePath(url)));
    EXPECT_EQ(ReadFile(files[0]), text);
}

TEST_F(SelfPromotion, NeitherAFailedWriteNorADroppedConnectionCountsAsCachedOrStopsTheQueue) {
    // A folder with something in it stands under the picture's cache name, so the finished file
    // cannot be put there.
    std::filesystem::create_directories(Device().dataFolder / Utils::Md5Sum(server.Url("/crowns.png")) / "in the way");
    server.Truncate("/classic.png", "half of a picture");
    for (const char* const path : {"/crowns.png", "/classic.png", "/crowns.jpg"}) Download(path, 0);
    Wait(1);
    // The third download comes after both failures and still succeeds, so neither of them holds up
    // the queue.
    EXPECT_THAT(files, ElementsAre(AssetDownloader::GetCachedAssetFilePath(server.Url("/crowns.jpg"))));
    EXPECT_FALSE(AssetDownloader::IsAssetCached(server.Url("/crowns.png")));
    EXPECT_FALSE(AssetDownloader::IsAssetCached(server.Url("/classic.png")));
    EXPECT_EQ(CountLogged("AssetDownloader: "), 2);
}

TEST_F(SelfPromotion, APictureThatTricklesInEndsAtTheTransferLimitAndTheNextGoesOn) {
    server.Trickle("/crowns.jpg", std::string(100'000, 'x'), std::chrono::milliseconds(20));
    // Has to be set before the launch, which starts the downloads.
    Downloader().SetTransferLimit(std::chrono::milliseconds(500));
    LaunchWith(Promotion(server));
    ASSERT_TRUE(WaitUntil([] { return SelfAd::Instance()->InterstitialReady(true); }));

    // The slow picture is requested once: the limit covers the retries as well, and the first try
    // has used it up.
    EXPECT_THAT(RequestedPaths(),
                ElementsAre("/campaigns.json", "/crowns.png", "/classic.png", "/crowns.jpg", "/classic.jpg"))
        << "its retry has no time left";
    EXPECT_THAT(ReadyCampaigns(), ElementsAre("org.example.classic"));
    EXPECT_THAT(FilesOf("/crowns.jpg"), IsEmpty()) << "nothing of the cut transfer is left to show";
    EXPECT_EQ(CountLogged("The transfer takes too long"), 1);
    EXPECT_EQ(CountLogged("no time left for " + server.Url("/crowns.jpg")), 1);
}

TEST_F(SelfPromotion, TheCacheKeepsWhatTheCampaignsWantFirstWithinItsLimitAcrossRuns) {
    // Forty campaigns of one 15 MB picture each, told apart by their query, and a small one after them.
    std::string picture;
    picture.resize(15'000'000, 'p');
    server.Serve("/big.jpg", std::move(picture));
    const auto serveCampaigns = [this](std::vector<int> bigOnes, bool withSmall) {
        std::string apps;
        // Doubled braces stand for single ones in the output, and {0} puts the number in both
        // places.
        for (const int n : bigOnes) apps += fmt::format(R"({{"id": "app{0}", "portrait_pic": ["big.jpg?n={0}"]}},)", n);
        if (withSmall) apps += R"({"id": "small", "portrait_pic": ["crowns.jpg"]},)";
        // Removes the comma after the last entry. The string must not be empty here, so at least
        // one campaign has to be asked for.
        apps.pop_back();
        server.Serve("/campaigns.json", R"({"app": [)" + apps + "]}");
    };
    const auto waitForQueue = [this](long bigRequests, const std::string& lastPath) {
        return WaitUntil(
            [&] {
                // The number of requests alone is not enough: it is reached while the last
                // transfer may still be running, so its task must be gone too.
                return CountRequests("/big.jpg") == bigRequests &&
                       !Downloader().IsTaskExisted(Utils::Md5Sum(server.Url(lastPath)));
            },
            60);
    };
    std::vector<int> all(40);
    std::iota(all.begin(), all.end(), 0);
    serveCampaigns(all, true);
    LaunchWith(Promotion(server));
    ASSERT_TRUE(waitForQueue(40, "/crowns.jpg"));
    // Three pictures make 45 MB and fit; a fourth would make 60 MB and does not. The small one
    // comes last and still finds room.
    EXPECT_THAT(ReadyCampaigns(), ElementsAre("app0", "app1", "app2", "small")) << "the rest did not fit";
    EXPECT_LE(DataBytes(), AssetDownloader::kCacheLimit);
    // 40 pictures less the 3 that were kept. A retry would raise the count of lines or requests.
    EXPECT_EQ(CountLogged("no room in the cache"), 37) << "and were not tried again";

    // Without a campaign file nothing is removed, and what the last run left still counts.
    Restart();
    server.Serve("/campaigns.json", "gone", 404);
    LaunchWith(Promotion(server));
    Download("/big.jpg?n=extra", 1);
    // The server's count runs on over the restarts: 40 from the first run and one for this
    // picture, in spite of its permitted retry.
    ASSERT_TRUE(waitForQueue(41, "/big.jpg?n=extra"));
    EXPECT_THAT(files, IsEmpty());
    EXPECT_LE(DataBytes(), AssetDownloader::kCacheLimit);

    // A campaign that stays keeps its picture wherever it now is in the list; those that have gone lose theirs, as
    // does the draft of a write that a crash cut short. Other files of the folder stay.
    const std::filesystem::path folder = Device().dataFolder;
    // Two of these look like cache files without being any: the name with ".backup", and the
    // folder that is named like a key. Cleaning up must take the draft and leave them.
    ASSERT_TRUE(WriteFileAtomically(folder / (Utils::Md5Sum("earlier") + ".draft-Ab3dEf"), "half"));
    ASSERT_TRUE(WriteFileAtomically(folder / "notes.txt", "mine"));
    ASSERT_TRUE(WriteFileAtomically(folder / (Utils::Md5Sum("earlier") + ".backup"), "kept"));
    std::filesystem::create_directories(folder / Utils::Md5Sum("a folder"));
    Restart();
    std::vector<int> later(20);
    std::iota(later.begin(), later.end(), 20);
    // app1 goes to the end of the list, though its picture is already in the cache from the first
    // run.
    later.push_back(1);
    serveCampaigns(later, false);
    LaunchWith(Promotion(server));
    // Of the 21 campaigns app1 needs no request, which leaves 20 on top of the earlier 41.
    ASSERT_TRUE(waitForQueue(41 + 20, "/big.jpg?n=39"));
    // The kept picture of app1 takes 15 MB from the start, so two new ones fit beside it. Were its
    // place not held, app22 would get in instead.
    EXPECT_THAT(ReadyCampaigns(), ElementsAre("app20", "app21", "app1"));
    for (const char* const gone : {"/big.jpg?n=0", "/big.jpg?n=2", "/crowns.jpg"}) {
        EXPECT_THAT(FilesOf(gone), IsEmpty()) << gone;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / (Utils::Md5Sum("earlier") + ".draft-Ab3dEf")));
    EXPECT_EQ(ReadFile(folder / "notes.txt"), "mine");
    EXPECT_EQ(ReadFile(folder / (Utils::Md5Sum("earlier") + ".backup")), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(folder / Utils::Md5Sum("a folder")));
    // The preferences live in the same folder and must survive the cleaning.
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.db"));
    EXPECT_LE(DataBytes(), AssetDownloader::kCacheLimit);
}

TEST_F(SelfPromotion, ALinkNamedLikeACachedPictureIsNeitherServedNorCountedNorRemoved) {
    LaunchWith(Promotion(server));
    ASSERT_TRUE(Ads().IsInterstitialReady());
    // Each picture gives way to a link to a picture outside the folder, which the server no longer sends.
    const test::TempFolder outside;
    std::vector<std::filesystem::path> links;
    for (const char* const path : {"/crowns.png", "/classic.png", "/crowns.jpg", "/classic.jpg"}) {
        const std::filesystem::path cached = Device().dataFolder / Utils::Md5Sum(server.Url(path));
        const std::filesystem::path picture = outside.Path() / std::filesystem::path(path).filename();
        // Copied first, since the link needs something to point to, and then removed, since a link
        // cannot be made under a name that is taken.
        std::filesystem::copy_file(cached, picture);
        std::filesystem::remove(cached);
        std::filesystem::create_symlink(picture, cached);
        links.push_back(cached);
        // Without this a new download could stand in for the link and hide whether the link itself
        // was refused.
        server.Serve(path, "gone", 404);
    }
    // Put in place after the campaigns found their pictures cached, as a swap in between would be.
    ASSERT_TRUE(Ads().ShowInterstitial({}, Callback()));
    Wait(0.5);
    EXPECT_TRUE(IsShown("QKAdsWindow"));
    EXPECT_FALSE(IsShown("QKAdsWindow/Picture"));

    Restart();
    LaunchWith(Promotion(server));
    EXPECT_FALSE(Ads().IsInterstitialReady());
    EXPECT_THAT(ReadyCampaigns(), IsEmpty());
    EXPECT_EQ(DownloadCache::Bytes(), 0U);
    for (const std::filesystem::path& link : links) {
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << link;
        // exists follows the link, so this looks at the picture outside the folder, whereas the
        // line above looks at the link itself.
        EXPECT_TRUE(std::filesystem::exists(link)) << "nor what it names: " << link;
    }
}

TEST_F(SelfPromotion, ABadCampaignFileIsLoggedAndLeavesNoCampaigns) {
    // JSON that breaks off, a list of the wrong type, nesting 100,000 levels deep, and a download
    // that fails.
    const std::tuple<std::string, int, const char*> cases[] = {
        {"{\"app\": [", 200, "SelfAd FromJson ex"},
        {R"({"app": 5})", 200, "SelfAd FromJson ex"},
        {std::string(100'000, '[') + std::string(100'000, ']'), 200, "SelfAd FromJson ex"},
        {"gone", 404, "AssetDownloader: "},
    };
    for (const auto& [body, status, line] : cases) {
        Restart();
        // Three of the cases log the same line and the log survives Restart, so a growing count,
        // not mere presence, is what proves the line came from this case.
        const int before = CountLogged(line);
        server.Serve("/campaigns.json", body, status);
        LaunchWith(Promotion(server));
        EXPECT_GT(CountLogged(line), before) << body.substr(0, 20);
        EXPECT_FALSE(Ads().ShowInterstitial({}, Callback()));
        // A downloaded file may be of any size, and the log shows only the start of it.
        for (const std::string& logged : ConsoleLines()) EXPECT_LT(logged.size(), 500U) << logged.substr(0, 80);
    }
}

TEST_F(SelfPromotion, OddEntriesAreToleratedAndInstalledAppsPassedOver) {
    PackageInstalledUtils::Init(std::make_unique<QKAndroidPlatformUtils>());
    // The owned app is reported as installed, so its picture must not be requested.
    PerRun<standins::DesktopBridge>().installedPackages = {"owned"};
    server.Serve("/campaigns.json", R"({"icon": null, "app": [
        {"id": "com.zazevovu.solitaire", "portrait_pic": ["self.jpg"]},
        {"id": "owned", "portrait_pic": ["owned.jpg"]},
        {"id": "bare"},
        {"id": "odd", "portrait_pic": ["crowns.jpg,high"], "lanscape_pic": null}]})");
    LaunchWith(Promotion(server));

    // The part after the comma is no part of the picture's path: "crowns.jpg,high" asks for
    // crowns.jpg, and "high" becomes priority 1.
    EXPECT_THAT(RequestedPaths(), ElementsAre("/campaigns.json", "/crowns.jpg"));
    // The entry without pictures stays in the list; it just has nothing to download.
    ASSERT_THAT(SelfAd::Instance()->GetAllAds(), SizeIs(3));
    EXPECT_EQ(SelfAd::Instance()->GetInterstitial(true)->id, "odd");
    EXPECT_EQ(SelfAdAsset::FromEntry("", "a.png,high")->priority, 1);
}

TEST_F(SelfPromotion, EachListOfALongCampaignFileIsTakenUpToItsFirstEntries) {
    std::string apps;
    for (std::size_t app = 0; app < CampaignFile::kMostEntries + 20; ++app) {
        // Puts a null before each campaign. With the limit at 100 this gives 120 of both and, with
        // the last entry, a list of 241.
        apps += fmt::format(R"(null, {{"id": "app{}", "reward": {}}}, )", app, app);
    }
    server.Serve("/campaigns.json", R"({"app": [)" + apps + R"({"id": "last"}]})");
    LaunchWith(Promotion(server));
    Wait(0.03 * static_cast<double>(CampaignFile::kMostEntries));

    const std::vector<CampaignPtr> campaigns = SelfAd::Instance()->GetAllAds();
    // The nulls do not use up the limit: the 100 places go to app0 to app99, and app100 onwards is
    // cut off together with "last".
    ASSERT_THAT(campaigns, SizeIs(CampaignFile::kMostEntries));
    for (std::size_t app = 0; app < campaigns.size(); ++app) {
        EXPECT_EQ(campaigns[app]->id, fmt::format("app{}", app));
        EXPECT_EQ(campaigns[app]->reward, static_cast<int>(app));
    }
    EXPECT_TRUE(HasLogged("SelfAd campaign file: 1 lists cut to their first 100 entries"));
}

TEST_F(SelfPromotion, ACampaignWithOnlyLandscapePicturesIsShownOnlyOnceAPortraitOneIsReady) {
    const std::string wide = R"({"id": "wide", "url": "https://example.org/wide", "lanscape_pic": ["crowns.jpg"]})";
    server.Serve("/campaigns.json", R"({"app": [)" + wide + "]}");
    LaunchWith(Promotion(server));
    EXPECT_FALSE(Ads().ShowInterstitial({}, Callback())) << "the adapter waits for a portrait picture";
    EXPECT_FALSE(IsShown("QKAdsWindow"));

    Restart();
    server.Serve("/campaigns.json", R"({"app": [)" + wide + R"(, {"id": "tall", "portrait_pic": ["classic.jpg"]}]})");
    LaunchWith(Promotion(server));
    ASSERT_TRUE(Ads().ShowInterstitial({}, Callback()));
    Wait(0.5);
    EXPECT_TRUE(IsShown("QKAdsWindow/Picture"));
    TapAndWait("Picture");
    // The portrait picture of "tall" made the show possible, yet the turn went to "wide", the
    // first in the list. Only the next one is for "tall".
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/wide"));
    EXPECT_EQ(SelfAd::Instance()->GetInterstitial(true)->id, "tall");
}

TEST_F(SelfPromotion, AStrayByteDoesNotSpoilTheCampaignFile) {
    // 0xE9 on its own is not valid UTF-8. It must not cost the whole file, so it turns into the
    // replacement character U+FFFD.
    server.Serve("/campaigns.json", "{\"app\": [{\"id\": \"cafe\", \"title\": \"Caf\xE9\"}]}");
    LaunchWith(Promotion(server));

    ASSERT_THAT(SelfAd::Instance()->GetAllAds(), SizeIs(1));
    EXPECT_EQ(SelfAd::Instance()->GetAllAds()[0]->title, "Caf\uFFFD");
}

TEST_F(SelfPromotion, InterstitialsTakeTurnsAndATapOpensTheAppsPage) {
    LaunchWith(Promotion(server));
    int closes = 0;
    for (int show = 0; show < 2; ++show) {
        ASSERT_TRUE(Ads().ShowInterstitial({}, [&] { ++closes; }));
        Wait(0.5);
        EXPECT_EQ(Find("Box").OffsetMin(), Vec2(0, 100));
        // The tap opens the page and closes the window as well, which is what raises the count of
        // closes.
        TapAndWait("Picture");
    }
    EXPECT_EQ(closes, 2);
    EXPECT_THAT(openedUrls, ElementsAre("https://example.org/crowns", "https://example.org/classic"));
    EXPECT_EQ(Events("AD_RECOMMEND_INTERSTITIAL").at(0)["AD_RECOMMEND_INTERSTITIAL"], "orgexamplecrowns");

    // The game's refusal leaves nothing to show, so no window opens, but the callback must still
    // run.
    Ads().checkShowSelfAdCallback = [] { return false; };
    Ads().ShowInterstitial({}, [&] { ++closes; });
    Wait(0.5);
    EXPECT_FALSE(IsShown("QKAdsWindow"));
    EXPECT_EQ(closes, 3) << "a show that finds nothing must still answer";
}

TEST_F(SelfPromotion, TheGiftIconGoesRoundTheRecommendedAppsThatAreReady) {
    LaunchWith(Promotion(server));
    Instantiate("QKSdk/Prefabs/UIGiftIcon", &AdCanvas()).RequireComponent<UIGiftIcon>().ShowAdIcon();
    // Three taps on two ready campaigns, so that the third has to come round to the first again.
    for (int tap = 0; tap < 3; ++tap) {
        TapAndWait("Gift");
        TapAndWait("QKAdsWindow/CloseButton");
    }
    // Events carry the id without its dots: org.example.classic becomes orgexampleclassic.
    const auto tapped = [](const char* id) { return Json{{"AD_RECOMMEND_ICON", id}}; };
    EXPECT_THAT(Events("AD_RECOMMEND_ICON"),
                ElementsAre(tapped("orgexamplecrowns"), tapped("orgexampleclassic"), tapped("orgexamplecrowns")));
}

TEST_F(SelfPromotion, QuittingShowsACampaignAndOnlyGoesToTheBackground) {
    LaunchWith(Promotion(server));
    AdLogicManager::Instance()->ShowQuit();
    Wait(0.5);
    EXPECT_TRUE(IsShown("QKAdQuit/Picture"));
    Tap("ExitButton");
    EXPECT_TRUE(IsPaused());
    EXPECT_FALSE(GetRuntime().IsQuitRequested());
}

}  // namespace
}  // namespace QK
