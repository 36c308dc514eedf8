/*
 * Packs a small set of assets into bundles and loads them back through PlayerLoader, ResUtils and
 * AssetBundle. A bundle is named after the folder of its assets and brings its dependencies along,
 * even in a circle, and sprites may come from an atlas instead of a file of their own. The tests
 * count log lines to show how often a bundle was read or a load failed. They also cover failures,
 * patched files and a template nested too deeply.
 */
#include <gmock/gmock.h>

#include "framework/core/io/directory.h"
#include "framework/core/io/file.h"
#include "framework/core/view/canvas_view.h"
#include "framework/data/loading/asset_bundle.h"
#include "framework/data/loading/bundle_names.h"
#include "framework/data/loading/dres_files.h"
#include "framework/data/loading/player_loader.h"
#include "framework/data/loading/res_utils.h"
#include "platform/reflection/read_context.h"
#include "platform/resources/files.h"
#include "platform/ui/graphics/image.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

using BetterAssets::Version;
using test::BundledApp;
using testing::ElementsAre;

const std::string kRoot = AppSetting::GameDynamicsResDir();
// The resource folder's path in the form BundleNames gives it: lower case, with dots for slashes.
const std::string kBundle = "assets.kdxgameapp.gamedynamicres.";

// SavePng writes to a path, so the bytes take a detour through a temporary folder and are read
// back before that folder object goes out of scope.
std::string Png(PixelSize size) {
    const test::TempFolder folder;
    Bitmap(size).SavePng(folder.Path() / "picture.png");
    return *ReadFile(folder.Path() / "picture.png");
}

/// The window needs the kit, which needs the art and, to close a circle, the window's bundle.
bundles::Files Content() {
    // Shop includes Panel from the kit, and Panel includes Blank from the windows' folder. The
    // circle therefore exists between the two bundles but not between the templates, which can
    // still be resolved.
    return {
        {"Data/Levels.json", "[1]"},
        {"Art/frame.png", Png({4, 4})},
        {"UIViews/Windows/Shop.prefab", R"({"components": {"CanvasView": {}}, "children": [
            {"name": "Panel", "include": "UIViews/Kit/Panel"},
            {"name": "Coin", "components": {"Image": {"sprite": "@d_common/coin"}}}]})"},
        {"UIViews/Windows/Blank.prefab", "{}"},
        {"UIViews/Kit/Panel.prefab",
         R"({"include": "UIViews/Windows/Blank", "components": {"Image": {"sprite": "Art/frame"}}})"},
        {"UITextures/loose/star.png", Png({2, 2})},
        {"UITextures/GenerateUITexturesAtlas/d_common@1.0.png", Png({8, 4})},
        {"UITextures/GenerateUITexturesAtlas/d_common.atlas.json",
         R"({"sprites": {"coin": {"size": [4, 4]}, "gem": {"size": [3, 3]}},
             "variants": [{"density": 1, "pages": ["d_common@1.0.png"], "frames": {
                 "coin": {"page": 0, "rect": [0, 0, 4, 4]}, "gem": {"page": 0, "rect": [4, 0, 3, 3]}}}]})"},
    };
}

TEST(BundleNames, FollowTheAssetsPath) {
    // The mixed slashes are treated alike, the file name is dropped and the rest is put in lower
    // case.
    EXPECT_EQ(BundleNames::OfFolder("Assets\\X/Data/Levels.json"), "assets.x.data");
    // A texture may be packed with its whole folder, here d_common, or on its own, here
    // f_common_icon, so both candidate names are given.
    const auto atlases = BundleNames::OfUITexture("Assets/X/UITextures/common/icon.png");
    EXPECT_EQ(atlases->ofFolder, "assets.x.uitextures.generateuitexturesatlas.d_common");
    EXPECT_EQ(atlases->ofFile, "assets.x.uitextures.generateuitexturesatlas.f_common_icon");
}

TEST(PlayerLoader, ReadsEachEnvelopedBundleOnceForSimultaneousRequests) {
    BundledApp app(Content());
    ASSERT_TRUE(Version::IsEncryptionFileData(*DresFiles::Read(kBundle + "uiviews.windows")));
    std::vector<std::string> dependencies;
    app.Loader()->GetDepAB(kBundle + "uiviews.windows", dependencies);
    // The circle leads back to uiviews.windows, but a bundle is not listed as its own dependency.
    // The atlas behind the coin sprite is not listed either.
    EXPECT_THAT(dependencies, ElementsAre(kBundle + "uiviews.kit", kBundle + "art"));

    const std::string shop = kRoot + "UIViews/Windows/Shop.prefab";
    // Started first and not awaited, so that the two view loads meet a kit bundle that is already
    // under way, from the other side of the circle.
    const Task<> kit = app.Loader()->LoadABAsync(kBundle + "uiviews.kit", true);
    const auto views = app.Await(WhenAll(
        std::vector{app.Loader()->LoadViewAsync<CanvasView>(shop), app.Loader()->LoadViewAsync<CanvasView>(shop)}));
    app.Await(kit);

    for (const Handle<CanvasView>& view : views) {
        EXPECT_EQ(view->UIViewName(), shop);
        EXPECT_EQ(view->Transform().Find("Panel")->RequireComponent<Image>().GetSprite()->name, "frame");
        EXPECT_EQ(view->Transform().Find("Coin")->RequireComponent<Image>().GetSprite()->name, "coin");
    }
    // The opening parenthesis ends the bundle's name in the log line, so a longer name cannot
    // match. A count of 1 means that the three simultaneous loads shared one read.
    for (const char* bundle : {"uiviews.windows (", "uiviews.kit (", "art ("}) {
        EXPECT_EQ(app.Logged(kBundle + bundle), 1) << bundle;
    }
}

TEST(PlayerLoader, AViewsTemplateIsKeptAndMissesAreLogged) {
    BundledApp app(Content());
    const auto loader = app.Loader();
    const std::string windows = kRoot + "UIViews/Windows/";
    // With true the call hands back no view and adds no root to the scene. The next call shows
    // that the same template still yields a view.
    EXPECT_FALSE(loader->LoadView<CanvasView>(windows + "Shop.prefab", true));
    EXPECT_EQ(CurrentScene().Roots().size(), 1U);
    EXPECT_TRUE(loader->LoadView<CanvasView>(windows + "Shop.prefab"));

    // Blank exists but has no CanvasView, and Nothing does not exist. Both give an empty handle,
    // and the log tells them apart.
    EXPECT_FALSE(loader->LoadView<CanvasView>(windows + "Blank.prefab"));
    EXPECT_FALSE(loader->LoadView<CanvasView>(windows + "Nothing.prefab"));
    EXPECT_EQ(app.Logged("Blank.prefab is not KDX.CanvasView"), 1);
    EXPECT_EQ(app.Logged("load " + windows + "Nothing.prefab fail."), 1);
}

TEST(PlayerLoader, FindsAssetsByKindAndSpritesInAtlases) {
    BundledApp app(Content());
    // Asking for the wrong kind gives null and does not spoil the later load of the same path as
    // text.
    EXPECT_EQ(ResUtils::LoadAsset<SoundClip>("Data/Levels.json"), nullptr);
    const auto levels = app.Await(ResUtils::LoadAssetAsync<TextAsset>("Data/Levels.json"));
    EXPECT_EQ(levels->text, "[1]");
    // The backslash path leads to the very same object, so an asset is kept under one form of its
    // path.
    EXPECT_EQ(ResUtils::LoadAsset<TextAsset>("Data\\Levels.json"), levels);

    EXPECT_EQ(ResUtils::LoadAsset<Sprite>("UITextures/loose/star.png")->size, Vec2(2));
    // There is no common/gem.png among the assets: the sprite comes from the atlas d_common, at
    // its size of 3. LoadAllAsset on the same path gives both sprites of that atlas.
    EXPECT_EQ(ResUtils::LoadAsset<Sprite>("UITextures/common/gem.png")->size, Vec2(3));
    EXPECT_EQ(ResUtils::LoadAllAsset<Sprite>("UITextures/common/gem.png").size(), 2U);

    AppSetting::Default().EnableLog = true;
    // Here the atlas is found but lacks the sprite, so the log lists the names it has. In the next
    // miss the atlas bundle itself is absent.
    EXPECT_EQ(ResUtils::LoadAsset<Sprite>("UITextures/common/ruby.png"), nullptr);
    EXPECT_EQ(app.Logged("not found [ruby] from [d_common] , has Names:coin,gem,"), 1);
    EXPECT_EQ(Assets().LoadSprite("@d_missing/coin"), nullptr);
    EXPECT_EQ(app.Logged("load assetbundle fail:"), 1);
}

TEST(PlayerLoader, AFailedLoadIsTriedAgainAndAPatchedFileWins) {
    BundledApp app(Content());
    const auto loader = IoC::Resolve<PlayerLoader>();
    const auto patched = DresFiles::PatchFolder() / Version::GetFileName(kBundle + "data");
    IO::Directory::CheckPath(patched, false);
    // The patched file is used although the shipped bundle is intact, so this unreadable content
    // makes the load fail instead of falling back.
    IO::File::Write(patched, "no archive");

    const auto first = loader->LoadAssetbundleAsync(kBundle + "data", true, false);
    EXPECT_EQ(app.Await(loader->LoadAssetbundleAsync(kBundle + "data", true, false)), nullptr);
    // Awaiting the second request is enough for the first to be finished too, and one log line
    // shows that they shared a single attempt.
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_EQ(app.Logged("load ab fail:"), 1);

    // The failure is not kept, so the next request reads the file again. The text is [2] where the
    // shipped one is [1], which tells the two sources apart.
    IO::File::Write(patched, bundles::Pack({{"Data/Levels.json", "[2]"}}, {}).at(patched.filename()));
    EXPECT_NE(app.Await(loader->LoadAssetbundleAsync(kBundle + "data", true, false)), nullptr);
    EXPECT_EQ(ResUtils::LoadAsset<TextAsset>("Data/Levels.json")->text, "[2]");
}

TEST(PlayerLoader, DoesWithoutManifestsButNotWithoutAPlatform) {
    // This runtime packs no bundles. Dependencies and version are then simply empty, while an
    // unsupported platform makes the registration itself throw.
    test::TestRuntime app;
    const auto loader = IoC::Register<PlayerLoader>();
    std::vector<std::string> dependencies;
    loader->GetDepAB("any", dependencies);
    EXPECT_TRUE(dependencies.empty());
    EXPECT_FALSE(loader->GetLocalVersion());

    Device().system = OperatingSystem::Ios;
    EXPECT_THAT([] { IoC::Register<PlayerLoader>(); },
                testing::ThrowsMessage<KDXEngineException>(testing::StrEq("not found main ab for iOS")));
}

/// What a patch brings is downloaded: however deep a template of it nests, reading it must end in an error.
TEST(AssetBundle, ADeepTemplateIsAnErrorAndNotAnOverflow) {
    // Serves a single template from memory, so the bundle can be tested without packing the huge
    // text.
    class OneFile final : public AssetSource {
    public:
        explicit OneFile(std::string text) : text_(std::move(text)) {}
        std::optional<std::string> ReadFile(std::string_view path) const override {
            return path == "UIViews/Deep.prefab" ? std::optional(text_) : std::nullopt;
        }
        std::vector<std::string> List(std::string_view /*folder*/) const override { return {"UIViews/Deep.prefab"}; }

    private:
        std::string text_;
    };
    constexpr int kLevels = 200'000;
    std::string text;
    // Each level opens an object and an array, 400,000 openings in all, and the loop below closes
    // them again. The text is therefore valid JSON, and its depth is what has to be refused.
    for (int level = 0; level < kLevels; ++level) text += R"({"name": "n", "children": [)";
    text += "{}";
    for (int level = 0; level < kLevels; ++level) text += "]}";

    BundledApp app(Content());
    Resources resources(Device().assetFolder);
    const AssetBundle bundle("deep", std::make_shared<const OneFile>(std::move(text)), resources);
    EXPECT_THROW(bundle.LoadAsset("UIViews/Deep.prefab"), JsonError);
}

}  // namespace
}  // namespace KDX
