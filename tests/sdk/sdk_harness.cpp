/*
 * Puts the SDK on a bare ad canvas and gives tests short ways to configure, start and observe it.
 * Options and faults are set first, because they are written as assets that `Launch` then starts
 * from; `LaunchWith` does both and waits. Results are read back from the console lines, the
 * analytics journal and the list of opened addresses. The base class builds the scene anew for
 * each run, and this class then listens to the browser again.
 */
#include "tests/sdk/sdk_harness.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/services/localization/i18n_manager.h"
#include "game/services/settings/setting_manager.h"
#include "game/services/sound/sound_manager.h"
#include "platform/resources/files.h"
#include "platform/standins/android/desktop_bridge.h"
#include "platform/standins/cloud/journal_analytics.h"
#include "platform/templates/template.h"
#include "platform/text/strings.h"
#include "sdk/attribution/qk_adjust.h"
#include "sdk/startup/ad_logic_manager.h"

namespace test {
namespace {

using namespace platform;

constexpr double kRequestCycleSeconds = 4.5;

/// The templates are made of the game's kit, which needs its captions and its click.
void BuildScene() {
    game::SettingManager::Instance()->Init();
    game::SoundManager::Instance()->Init();
    game::I18NManager::Instance()->Init("", [](const std::string&) {});
    const Json canvas =
        Json::parse(R"({"components": {"Canvas": {"referenceSize": [1440, 3040], "screenMatch": "expand"}}})");
    // `AdCanvas()` finds the node by this name, so the two must stay the same.
    Template(Assets(), "AdCanvas", canvas).Instantiate();
}

}  // namespace

// Extra pairs are appended behind the defaults: "banner_on=0" for `ad_opts` ends up after
// "banner_on=1" and wins. A key without defaults starts from an empty string, so its value begins
// with a semicolon.
SdkHarness::Options SdkHarness::PaidAds(Options extra) {
    Options options{
        {"adm_provider", "maxm=1"},
        {"ad_opts", "mediation=1;banner_on=1;full_on=1;rewardedvideo_on=1;open_on=1"},
        {"maxm_ids", "app_key=top-secret;maxm_b=banner;maxm_f=full;maxm_v=video;maxm_open=open"},
        {"banner_opts", "maxm_b=1"},
        {"full_opts", "maxm_f=1"},
        {"video_opts", "maxm_v=1"},
        {"openad_opts", "maxm_open=1"},
    };
    // Of two pairs with one name, the later counts.
    for (const auto& [key, pairs] : extra) options[key] += ";" + pairs;
    return options;
}

// The server's root serves as the prefix of all three addresses, which is where
// `ServeExampleCampaigns` puts its files.
SdkHarness::Options SdkHarness::Promotion(const LoopbackServer& server) {
    return {
        {"ad_provider", "own=1"},
        {"ad_opts", "full_on=1"},
        {"full_opts", "own_f=1"},
        {"own_opts", fmt::format("conf={0}campaigns.json;icon_url={0};pic_url={0}", server.Url("/"))},
        {"recommend_ads", "exe=1;ids=org.example.unknown/org.example.crowns/org.example.classic"},
    };
}

void SdkHarness::ServeExampleCampaigns(LoopbackServer& server) {
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "examples/ads/server")) {
        // Just the file name enters the address, so a file is found at the root wherever the
        // source tree lies.
        server.Serve("/" + file.path().filename().string(), ReadFile(file).value());
    }
}

// The base constructor has already built the scene and run a frame when the settings are written.
// That is early enough, as the SDK waits for `Launch`.
SdkHarness::SdkHarness(DeviceInfo device) : Harness(BuildScene, std::move(device)) {
    WriteAsset("QKSdk/Settings.json", R"({"remoteConfigMode": "Local", "attributionTokens": {"video_tap": "vidtap"}})");
    WatchBrowser();
}

void SdkHarness::Restart(Ending ending) {
    Harness::Restart(ending);
    // The bridge is fetched per run, so the subscription has to be made again for the new one.
    // `openedUrls` is not cleared and keeps the addresses of earlier runs.
    WatchBrowser();
}

void SdkHarness::WatchBrowser() {
    browser_ = PerRun<standins::DesktopBridge>().browserRequested.Subscribe(
        [this](const std::string& url) { openedUrls.push_back(url); });
}

// Each option becomes a row with an empty comment, such as "notification,,exe=1". The text starts
// afresh from the header, so options of an earlier call are not carried over. Values are written
// without quotes.
void SdkHarness::SetOptions(const Options& options) {
    std::string text = "key,comment,value";
    for (const auto& [key, value] : options) text += fmt::format("\n{},,{}", key, value);
    WriteAsset("Text/default.csv", text);
}

void SdkHarness::UseRemoteOptions(LoopbackServer& server, const std::string& mode, const Json& document) {
    server.Serve("/options", document.dump());
    const std::string url = server.Url("/options");
    // Both services get the same address, so the document is the answer whichever of them the mode
    // selects.
    WriteAsset("StandIns/Settings.json", Json{{"remoteSettingsUrl", url}, {"remoteConfigurationUrl", url}}.dump());
    // This replaces the settings written by the constructor, including their attribution token.
    WriteAsset("QKSdk/Settings.json", Json{{"remoteConfigMode", mode}}.dump());
}

void SdkHarness::Launch() {
    QK::AdLogicManager::Instance()->InitWithCmpCheck(&AdCanvas(), true, true);
    QK::QKAdjust::Instance()->Init();
}

void SdkHarness::LaunchWith(const Options& options) {
    SetOptions(options);
    Launch();
    Wait(kRequestCycleSeconds);
}

standins::HouseMediation& SdkHarness::Network() {
    return PerRun<standins::HouseMediation>();
}

void SdkHarness::TapAndWait(std::string_view path) {
    Tap(path);
    Wait(0.5);
}

// No frames run while the app is paused, so the SDK meets the whole jump of the clock at once on
// its return. A time of zero makes a plain pause and resume.
void SdkHarness::StayAway(TimeSpan time) {
    Pause();
    GetClock().Advance(time);
    Resume();
    Wait(0.5);
}

// Counts lines, so a line that holds the text twice counts once.
int SdkHarness::CountLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(ConsoleLines(), [text](const std::string& line) { return Contains(line, text); }));
}

std::vector<std::string> SdkHarness::EventNames() {
    std::vector<std::string> names;
    for (const Json& entry : PerRun<standins::JournalAnalytics>().journal.Read()) names.push_back(entry.at("event"));
    return names;
}

std::vector<Json> SdkHarness::Events(std::string_view name) {
    std::vector<Json> parameters;
    for (const Json& entry : PerRun<standins::JournalAnalytics>().journal.Read()) {
        if (entry.at("event") == name) parameters.push_back(entry.at("parameters"));
    }
    return parameters;
}

}  // namespace test
