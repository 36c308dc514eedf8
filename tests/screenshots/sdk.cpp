/*
 * Photographs the ads, banner, dialogs and promotions over a game background. Photographer brings
 * up the harness with that background, and LaunchWith then starts the SDK with the settings a test
 * needs, so it comes before anything is shown. ShootAndClose leaves by Back and waits, which
 * clears the canvas for the next window, while plain Shoot keeps the window open for a further
 * picture. The banner test runs the whole game instead.
 */
#include <gtest/gtest.h>

#include "game/services/localization/i18n_manager.h"
#include "platform/standins/consent/local_consent_service.h"
#include "platform/templates/template.h"
#include "sdk/ads/ad_max_m.h"
#include "sdk/consent/qk_age_gate.h"
#include "sdk/dialogs/qk_common_msg_dialog.h"
#include "sdk/promotion/ui_gift_icon.h"
#include "sdk/startup/ad_logic_manager.h"
#include "tests/game/game_harness.h"
#include "tests/sdk/sdk_harness.h"

namespace test {
namespace {

using namespace QK;

/// Takes its pictures over the felt.
class Photographer : public SdkHarness {
public:
    explicit Photographer(DeviceInfo device = {}) : SdkHarness(std::move(device)) {
        // Put on the ad canvas on construction, before any window, so that later ones are added
        // after it.
        Instantiate("Prefabs/Theme/Theme01", &AdCanvas());
    }

    void Shoot(const std::string& name, double afterSeconds = 0.6) {
        Wait(afterSeconds);
        Screenshot("sdk/" + name);
    }

    void ShootAndClose(const std::string& name) {
        Shoot(name);
        PressBack();
        Wait(0.5);
    }
};

void ShootPaidAds(Photographer& player, const std::string& suffix) {
    // The suffix goes into each file name, so that a second run on another screen doesn't
    // overwrite the first.
    player.LaunchWith(SdkHarness::PaidAds({{"ad_break", "maxm=1"}}));
    SdkHarness::Ads().ShowInterstitial({}, Callback());
    // The break is pictured 0.6 s after the call and the ad itself at 1.7 s, once the further
    // waits have passed.
    player.Shoot("ad_break" + suffix);
    player.Wait(0.5);
    player.ShootAndClose("interstitial" + suffix);
    SdkHarness::Ads().ShowOpenAd();
    player.Wait(1);
    player.ShootAndClose("app_open" + suffix);
    SdkHarness::Ads().ShowRewardedVideo();
    // Each picture zooms out to its frame: the first over 2.8 s, the second from 2.3 s to 5 s.
    player.Shoot("video_zoom" + suffix, 0.5);
    player.Shoot("video" + suffix, 1.1);
    player.Shoot("video_second_zoom" + suffix, 1.9);
    // With Shoot's own 0.6 s this makes 5.8 s, past the end of the second zoom.
    player.Wait(1.7);
    player.ShootAndClose("video_earned" + suffix);
}

TEST(Sdk, PaidAds) {
    Photographer player;
    ShootPaidAds(player, "");
    AdMaxM::ShowMediationDebugger();
    player.ShootAndClose("mediation_debugger");
}

TEST(Sdk, PaidAdsInGermanOnATallScreen) {
    Photographer player({.screen = platform::DeviceScreen({456, 960}), .locale = "de-DE"});
    ShootPaidAds(player, "_tall");
}

TEST(Sdk, BannerInTheGame) {
    GameHarness player;
    // The columns are key, comment and value, and the empty comment leaves two commas in a row.
    // The file is written before the restart so that the game starts up with these settings.
    player.WriteAsset("Text/default.csv",
                      "key,comment,value\nadm_provider,,maxm=1\nad_opts,,mediation=1;banner_on=1\nmaxm_ids,,maxm_b="
                      "banner\nbanner_opts,,maxm_b=1");
    player.Restart();
    player.Wait(1);
    player.Screenshot("sdk/banner_table");
    player.Tap("OptionsButton");
    player.Wait(1);
    player.Screenshot("sdk/banner_options");
    EXPECT_TRUE(player.IsShown("Banner"));

    // The longest words for "Ad", and those that read from the right.
    const std::pair<const char*, const char*> languages[] = {{"Dutch", "nl"},      {"Greek", "el"},
                                                             {"Vietnamese", "vi"}, {"Ukrainian", "uk"},
                                                             {"Hebrew", "he"},     {"Arabic", "ar"}};
    for (const auto& [language, tag] : languages) {
        // The language changes while the game runs, so the banner has to take up its new words
        // without a restart.
        game::I18NManager::Instance()->SetLanguage(language);
        player.Wait(0.2);
        player.Screenshot(std::string("sdk/banner_table_") + tag);
    }
}

TEST(Sdk, Dialogs) {
    Photographer player;
    player.LaunchWith({{"app_opts", "force_redirect=2"}});
    AdLogicManager& manager = *AdLogicManager::Instance();
    manager.ShowQuit();
    player.ShootAndClose("quit");
    manager.ShowUpgradeDialog();
    player.ShootAndClose("upgrade");
    manager.ShowGDPRDialog();
    player.ShootAndClose("privacy_notice");

    QKAgeGate::ShowAgeGate(&player.AdCanvas(), "", {});
    // Left open, because the next picture shows the same gate with its slider moved.
    player.Shoot("age_gate");
    // Sets the slider directly, so the picture doesn't depend on where a drag would end.
    player.Get<Slider>("Slider").SetValue(0.345F);
    player.ShootAndClose("age_gate_set");

    auto& consent = PerRun<standins::LocalConsentService>();
    // The form is loaded before it is shown.
    consent.LoadForm();
    consent.ShowForm();
    player.Shoot("consent_form");
    // A form that is drawn but can't be answered would pass as a picture, so the button is also
    // checked for taps.
    EXPECT_TRUE(player.CanTap(player.Find("AgreeButton")));
}

TEST(Sdk, SelfPromotion) {
    // Declared before the player and so destroyed after it: the server is there for as long as the
    // player runs. The campaigns are in place before the launch that points to them.
    LoopbackServer server;
    SdkHarness::ServeExampleCampaigns(server);
    Photographer player;
    player.LaunchWith(SdkHarness::Promotion(server));

    // The icon is created by hand on the ad canvas, and tapping it opens the promotion pictured
    // next.
    Instantiate("QKSdk/Prefabs/UIGiftIcon", &player.AdCanvas()).RequireComponent<UIGiftIcon>().ShowAdIcon();
    player.Shoot("gift_icon");
    player.Tap("Gift");
    player.ShootAndClose("promotion");
    // The same quit dialog as in the Dialogs test, this time with campaigns on offer.
    AdLogicManager::Instance()->ShowQuit();
    player.ShootAndClose("quit_promotion");
}

}  // namespace
}  // namespace test
