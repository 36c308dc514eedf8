/*
 * Runs the patch step against a loopback server that publishes packed bundles and their version
 * manifest. A pass reads the manifest, compares it with the local version, collects changed files
 * in a temporary folder and applies them once all have passed their hash check. RunOnce performs a
 * whole pass in a new run, while Start leaves the step working so that a test can interrupt or
 * observe it. Results are read from the loaded assets, the server's list of requests and the
 * folders on disk.
 */
#include <gmock/gmock.h>

#include "framework/core/io/file.h"
#include "framework/data/envelope/hash_utils.h"
#include "framework/data/loading/dres_files.h"
#include "framework/data/loading/res_utils.h"
#include "framework/data/patch/patch_files.h"
#include "framework/data/patch/patch_updates.h"
#include "tests/framework/bundled_app.h"
#include "tests/support/loopback_server.h"

namespace KDX {
namespace {

using BetterAssets::Version;
using bundles::Files;
using test::BundledApp;

const std::string kBundle = "assets.kdxgameapp.gamedynamicres.";

struct Patch : testing::Test {
    // Published files lie under their hashed bundle names, so requests have to be looked up by
    // this path.
    static std::string PathOf(const std::string& bundle) {
        return "/Android/" + Version::GetFileName(kBundle + bundle);
    }

    // Files served earlier are not withdrawn; they drop out because the new manifest no longer
    // lists them. The packed files are returned so that a test can edit the manifest.
    Files Publish(const Files& assets, std::uint64_t buildCode) {
        const Files packed = BundledApp::Pack(assets, buildCode);
        for (const auto& [name, bytes] : packed) server.Serve("/Android/" + name, bytes);
        return packed;
    }

    // The task is not awaited, so the step advances as the test steps the app. With entersOnError
    // a failed step still completes; without it the step tries again later. The window data is new
    // for each start.
    std::shared_ptr<PatchUpdates> Start(bool entersOnError = false) {
        AppSetting::Default().Cdn = server.Url();
        AppSetting::Default().OnPatchErrorEntryGame = entersOnError;
        const auto step = std::make_shared<PatchUpdates>();
        data = Make<LoadingWinData>();
        step->LoadAsync(data, 1, 0);
        return step;
    }

    /// One pass, in a new run.
    Error RunOnce() {
        app.Restart();
        // A failed pass must complete as well, or the wait below would not end on an error.
        const auto step = Start(true);
        EXPECT_TRUE(app.WaitUntil([&] { return step->IsComplate(); }));
        return step->GetError();
    }

    static std::string Read(std::string_view path) {
        const auto asset = ResUtils::LoadAsset<TextAsset>(path);
        return asset ? asset->text : "missing";
    }

    std::ptrdiff_t RequestsFor(const std::string& path) const {
        return std::ranges::count(server.Requests(), path, &test::LoopbackServer::Request::path);
    }

    test::LoopbackServer server;
    // The shipped content has build code 1, so patches published with 2 or 3 count as newer.
    BundledApp app{{{"News/today.txt", "shipped"}, {"Rules/rules.txt", "rules"}}};
    std::shared_ptr<LoadingWinData> data;
};

TEST_F(Patch, ReplacesAddsAndRemovesFiles) {
    Publish({{"News/today.txt", "second"}, {"Rules/rules.txt", "rules"}, {"Event/event.json", R"(["News/today"])"}}, 2);
    EXPECT_EQ(RunOnce(), Error::No_Error);
    EXPECT_EQ(Read("News/today.txt"), "second");
    // The hash of the rules bundle is unchanged, so it is not downloaded although the manifest
    // lists it.
    EXPECT_EQ(RequestsFor(PathOf("rules")), 0);
    EXPECT_EQ(data->Percent, 1);
    std::vector<std::string> dependencies;
    app.Loader()->GetDepAB(kBundle + "event", dependencies);
    // Event came with the patch, so its dependency on news must be known from patched data.
    EXPECT_THAT(dependencies, testing::ElementsAre(kBundle + "news"));

    Publish({{"News/today.txt", "third"}}, 3);
    EXPECT_EQ(RunOnce(), Error::No_Error);
    EXPECT_EQ(Read("News/today.txt"), "third");
    // Event was brought by the previous patch and is removed when the manifest drops it. Rules is
    // dropped as well but belongs to the shipped app, so it can still be read.
    EXPECT_EQ(Read("Event/event.json"), "missing");
    EXPECT_EQ(Read("Rules/rules.txt"), "rules") << "a shipped file stays";
    EXPECT_EQ(app.Loader()->GetLocalVersion()->BuildCode, 3U);
    EXPECT_FALSE(std::filesystem::exists(PatchFiles::TemporaryFolder()));
}

TEST_F(Patch, MayDoNothingButRemove) {
    const Files packed = Publish({{"Event/event.txt", "event"}}, 2);
    RunOnce();
    Version version = Version::FromJsonBytes(packed.at(Version::GetVName()));
    // Manifest entries carry hashed names, so the bundle's name is hashed before it is compared.
    // What remains differs from the local version by one removal, with nothing to download.
    std::erase_if(version.Files, [](const auto& file) { return file.F == Version::GetFileName(kBundle + "event"); });
    version.BuildCode = 3;
    server.Serve("/Android/" + Version::GetVName(), version.ToJsonBytes());

    EXPECT_EQ(RunOnce(), Error::No_Error);
    EXPECT_EQ(Read("Event/event.txt"), "missing");
}

TEST_F(Patch, AnEqualBuildCodeOrNoServerMeansNoWork) {
    // No server address has been set at this point, so the step finishes without a request.
    app.Await(std::make_shared<PatchUpdates>()->LoadAsync(Make<LoadingWinData>(), 1, 0));
    Publish({{"News/today.txt", "second"}}, 1);
    EXPECT_EQ(RunOnce(), Error::No_Error);
    // The one request is for the manifest. With an equal build code the changed news is not
    // fetched.
    EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(Patch, ACorruptFileChangesNothing) {
    Publish({{"News/today.txt", "second"}, {"Rules/rules.txt", "new rules"}}, 2);
    // The manifest still holds the hash of the proper file, so each download of this one fails its
    // check.
    server.Serve(PathOf("rules"), "corrupt");

    EXPECT_EQ(RunOnce(), Error::PATCH_FAIL);
    EXPECT_EQ(RequestsFor(PathOf("rules")), PatchUpdates::max_retry_times);
    // The news file arrived intact but is not applied either: a patch takes effect as a whole or
    // not at all.
    EXPECT_FALSE(std::filesystem::exists(DresFiles::PatchFolder()));
    EXPECT_EQ(Read("News/today.txt"), "shipped");
}

TEST_F(Patch, ADownloadDamagedOnDiskIsNotApplied) {
    const Version::VF good{"good", HashUtils::ComputeHashToString("good", HashType::SHA1)};
    const Version::VF bad{"bad", good.H};
    ASSERT_TRUE(PatchFiles::KeepDownload(good, "good"));
    // Written straight to the folder instead of through KeepDownload, like a file that was damaged
    // after its download. Its content no longer fits the hash, so PatchToLocal must check again
    // and then apply neither file.
    IO::File::Write(PatchFiles::TemporaryFolder() / "bad", "damaged");

    EXPECT_FALSE(PatchFiles::PatchToLocal({.addOrModify = {2, {good, bad}}}, {}));
    EXPECT_FALSE(std::filesystem::exists(DresFiles::PatchFolder()));
}

TEST_F(Patch, ABadManifestFailsThePassBeforeAnyDownload) {
    const std::string hash = HashUtils::ComputeHashToString("evil", HashType::SHA1);
    std::vector<std::string> manifests{"", "not JSON"};
    // Each name would lead out of the patch folder: by a parent step with either kind of slash, by
    // one hidden behind a subfolder, or as an absolute path. The manifests around them are
    // otherwise well formed.
    for (const std::string& name : {std::string("../evil"), std::string("..\\evil"), std::string("a/../../evil"),
                                    (Device().dataFolder / "evil").string()}) {
        manifests.push_back(Version{2, {{name, hash}}}.ToJsonBytes());
    }
    for (const std::string& manifest : manifests) {
        server.Serve("/Android/" + Version::GetVName(), manifest);
        EXPECT_EQ(RunOnce(), Error::PATCH_FAIL);
    }
    // One request per manifest means that a bad one is neither fetched again within the pass nor
    // followed by a download.
    EXPECT_EQ(server.Requests().size(), manifests.size());
    EXPECT_FALSE(std::filesystem::exists(Device().dataFolder / "evil"));
}

TEST_F(Patch, AFailedPassIsRepeatedAfterTenSeconds) {
    const auto step = Start();
    ASSERT_TRUE(app.WaitUntil([&] { return step->GetError() == Error::PATCH_FAIL; }));
    Publish({{"News/today.txt", "second"}}, 2);
    // Just short of the ten seconds no second request may have been made, although a good patch is
    // already available.
    app.Wait(9.9);
    EXPECT_EQ(server.Requests().size(), 1U);

    ASSERT_TRUE(app.WaitUntil([&] { return step->IsComplate(); }));
    EXPECT_EQ(step->GetError(), Error::No_Error);
    EXPECT_EQ(Read("News/today.txt"), "second");
}

TEST_F(Patch, TheProgressIsNotCompleteUntilThePatchIsApplied) {
    Publish({{"News/today.txt", "second"}, {"Rules/rules.txt", "new rules"}}, 2);
    server.Serve(PathOf("rules"), "corrupt");
    const auto step = Start();
    ASSERT_TRUE(app.WaitUntil([&] { return step->GetError() == Error::PATCH_FAIL; }));
    // The step has failed with a file still outstanding, so the window must not see full progress.
    EXPECT_FALSE(data->IsComplate());
}

TEST_F(Patch, AnInterruptedPatchResumes) {
    const Files assets{{"News/today.txt", "second"}, {"Rules/rules.txt", "new rules"}};
    Publish(assets, 2);
    // Holds back one file so that the crash comes when news has been downloaded but the patch has
    // not been applied.
    server.Stall(PathOf("rules"));
    Start();
    ASSERT_TRUE(app.WaitUntil([&] { return app.Logged("下载文件完成:" + server.Url(PathOf("news"))) == 1; }));
    app.Restart(BundledApp::Ending::Crash);
    EXPECT_EQ(Read("News/today.txt"), "shipped");

    // Publishing again replaces the stalled answer with the real file.
    Publish(assets, 2);
    EXPECT_EQ(RunOnce(), Error::No_Error);
    EXPECT_EQ(Read("News/today.txt"), "second");
    EXPECT_EQ(Read("Rules/rules.txt"), "new rules");
    // Counted over both runs: the finished download survived the crash and was not requested
    // again.
    EXPECT_EQ(RequestsFor(PathOf("news")), 1);
}

TEST_F(Patch, AtMostFourFilesAreInFlight) {
    Version version{2};
    for (int i = 0; i < 8; ++i) {
        version.Files.push_back({std::to_string(i), "HASH"});
        // None of these files ever arrives, so downloads that have begun keep their places and the
        // hash in the manifest is never put to use.
        server.Stall("/Android/" + std::to_string(i));
    }
    server.Serve("/Android/" + Version::GetVName(), version.ToJsonBytes());

    Start();
    ASSERT_TRUE(app.WaitUntil([&] { return server.Requests().size() > PatchUpdates::max_download_thread; }));
    // Gives a fifth download ten more steps in which to show itself.
    app.Step(10);
    // The extra request is the one for the manifest.
    EXPECT_EQ(server.Requests().size(), 1U + PatchUpdates::max_download_thread);
    // The progress has already moved although four files are under way and none has finished.
    EXPECT_FLOAT_EQ(data->Percent, 3.0F / 7);
}

}  // namespace
}  // namespace KDX
