/*
 * Opens the game's windows one after another and captures each under its own name, once for each
 * parameter of EveryScreen. Windows are reached either by tapping as a player would or by calling
 * the UIController directly, after the player data they display has been set. A window left open
 * would cover the next one, so tests that go on to another usually close it first with
 * CloseTopWindow.
 */
#include "game/screens/hub/ui_controller.h"
#include "game/screens/rewards/ui_free_gift_anim.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/player/player_manager.h"
#include "game/services/settings/gm_setting.h"
#include "game/services/settings/setting_manager.h"
#include "platform/standins/mediation/house_mediation.h"
#include "tests/screenshots/every_screen.h"

namespace test {
namespace {

using namespace game;

// The instance is looked up on each call, so no reference to an old controller is kept; one must
// exist by the time of the call.
UIController& Hub() {
    return *UIController::Instance();
}

void CloseTopWindow(GameHarness& player) {
    player.PressBack();
    // Gives the closing window time to go away before the test taps or captures what was under it.
    player.Wait(0.3);
}

TEST_P(EveryScreen, Hud) {
    PlayerManager::Instance()->GMSetStar(12'500, true);
    SettingManager::Instance()->SetToggleToolbar(true);
    EventManager::PostMessageData(MsgType::UI_UpdateMagicWandGetProgress, 3);
    EventManager::PostMessageData(MsgType::Game_CanAutoComplete, true);
    Score().Set(1240, 3751, 148, false);
    Hub().ShowFloatTip(Localize("menu.noAds"));
    Shoot("hud");

    // The same arrow hides the toolbar and brings it back, hence the second tap after the capture.
    Tap("Toolbar/Arrow");
    Shoot("hud_hidden", 2);

    Tap("Toolbar/Arrow");
    GMSetting::Instance()->Save({.GMEnable = true});
    CloseTopWindow(*this);
    Shoot("hud_developer");
    Hub().ShowDev();
    Shoot("developer");

    // The node is switched on directly, with no loading going on. The developer window has not
    // been closed at this point.
    Find("Interface").Find("Loading")->SetActive(true);
    Shoot("loading");
}

TEST_P(EveryScreen, MenuAndStatistics) {
    // The games have to be played before the statistics window opens, so that it has figures to
    // show.
    PlayManyGames();
    Tap("PlayButton");
    Shoot("menu");
    Tap("StatisticsButton");
    Shoot("statistics");
    Tap("ResetButton");
    Shoot("statistics_reset");
}

TEST_P(EveryScreen, Options) {
    Tap("OptionsButton");
    Shoot("options");
    Tap("Draw3Row/Switch");
    Shoot("options_draw_three");
    CloseTopWindow(*this);
    Tap("LanguageRow");
    Shoot("language");
}

TEST_P(EveryScreen, MessageBox) {
    Hub().ShowMessageDialog(Localize("menu.newGame"), Localize("option.suitTip"), {});
    Shoot("message");
}

TEST_P(EveryScreen, Guides) {
    // The number of pages is not fixed here. Each page is captured before the button is looked
    // for, so the last page is included: three pages give the suffixes 1, 2 and 3 with two taps.
    const auto leafThrough = [this](const std::string& name) {
        for (int page = 1;; ++page) {
            Shoot(name + std::to_string(page));
            if (!IsShown("NextButton")) break;
            Tap("NextButton");
        }
        CloseTopWindow(*this);
    };
    Hub().ShowGuide({});
    leafThrough("guide_");
    Hub().ShowDailyGuide();
    leafThrough("daily_guide_");
}

TEST_P(EveryScreen, Wand) {
    for (const std::string suffix : {"", "_none_left"}) {
        Hub().ShowNoMoreMove();
        Shoot("no_more_moves" + suffix);
        CloseTopWindow(*this);
        Tap("WandButton");
        Shoot("wand" + suffix);
        CloseTopWindow(*this);
        // Takes the wands away at the end of the first pass, so the second pass shows the same two
        // windows with none left.
        PlayerManager::Instance()->GMSetMagicCount(0, true);
    }
}

TEST_P(EveryScreen, Stars) {
    Hub().ShowUIMoreCoins(UIMoreCoins::Style::NotEnoughCoin);
    Shoot("more_stars");
    CloseTopWindow(*this);

    PlayerManager::Instance()->GMSetStar(140, false);
    Hub().ShowEFStarCollect(40, std::nullopt);
    // Both images belong to one flight of stars, the second taken a further 0.7 after the first.
    Shoot("star_collect_1", 0.7);
    Shoot("star_collect_2", 0.7);
}

TEST_P(EveryScreen, Gifts) {
    const RewardData wand{.type = RewardType::MagicWand, .count = 1};
    const auto shootOffers = [&](const std::string& suffix) {
        Hub().ShowRewardVideo(wand);
        Shoot("reward_video" + suffix);
        CloseTopWindow(*this);
        Hub().ShowOpenGift(wand);
        Shoot("gift" + suffix);
        CloseTopWindow(*this);
    };
    // The first set of offers needs a loaded video. Dropping the rewarded ad afterwards lets the
    // same windows be captured without one.
    WaitForVideo();
    shootOffers("");
    PerRun<standins::HouseMediation>().Drop(standins::AdFormat::Rewarded);
    shootOffers("_no_video");

    Hub().ShowCollectGift(wand);
    Shoot("gift_collected", 1.5);
    CloseTopWindow(*this);

    UIFreeGiftAnim& gift = UIFreeGiftAnim::Create(*Hub().canvasGo);
    // The destination is set before the animation starts.
    gift.SetEndPosition({-520, -900});
    gift.PlayAnim();
    Shoot("gift_flight");
}

TEST_P(EveryScreen, Rating) {
    Hub().ShowRate({});
    Shoot("rate");
    Tap("UIRate/Star3");
    Shoot("rate_chosen");
}

}  // namespace
}  // namespace test
