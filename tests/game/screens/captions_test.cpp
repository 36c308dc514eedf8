/*
 * Checks in every language that the texts fit their places, first across all windows and then in
 * the banner. Each round sets the language, lets a frame pass and only then reads layouts and
 * bounds. The checks are mostly expectations that name the language, so one run lists all the
 * captions that fail.
 */
#include <gtest/gtest.h>

#include "game/screens/hub/ui_controller.h"
#include "game/screens/result/ui_game_complete.h"
#include "game/screens/victory/victory_animator_utils.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/localization/languages.h"
#include "game/services/player/player_manager.h"
#include "game/services/themes/theme_manager.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;

// Opens the windows over one another without waiting, so that one search finds all their texts. It
// runs anew for each language, because some texts, such as the float tip, are put together at the
// moment of showing.
void OpenEveryWindow() {
    UIController& hub = *UIController::Instance();
    for (UIDialog* window : {hub.uiMenu, hub.uiOption, hub.uiStatistics, hub.uiLanguage, hub.uiTheme}) {
        hub.Show(window, false);
    }
    hub.ShowDaily(std::nullopt);
    hub.ShowGame(true, false);
    hub.ShowGuide({});
    hub.ShowDailyGuide();
    hub.ShowRate({});
    hub.ShowDev();
    hub.ShowNoMoreMove();
    hub.ShowUIMagicWandUseTip();
    hub.ShowUIMoreCoins(UIMoreCoins::Style::NotEnoughCoin);
    hub.ShowRewardVideo({});
    hub.ShowOpenGift({});
    hub.ShowCollectGift({});
    hub.ShowDailyTip();
    hub.ShowThemeTip();
    // The last theme stands in for any; the list must not be empty.
    const ThemeData& theme = ThemeManager::Instance()->GetThemeDatas().back();
    hub.ShowThemeNew(theme, {});
    hub.ShowUIBuyThemeTip(ThemeData::Style::Theme, theme, {});
    // Three new bests at once bring out every mark of a record on the result window.
    EventManager::PostMessageData(MsgType::UI_ShowGameComplete, UDGameScore{.IsNewBest = {true, true, true}});
    hub.ShowFloatTip(Localize("menu.noAds"));
}

TEST(Captions, FitTheirPlacesInEveryLanguageOnTheNarrowestScreen) {
    GameHarness player({.screen = DeviceScreen({540, 1140})});
    PlayerManager::Instance()->GMSetMagicCount(0, false);
    EventManager::PostMessageData(MsgType::Game_CanAutoComplete, true);
    // Large figures, so that the captions are measured beside long numbers.
    player.Score().Set(12'400, 3751, 148, false);
    VictoryAnimatorUtils::LoadVictory(player.Find("UIGame"), 1);

    for (const Language& language : Languages()) {
        I18NManager::Instance()->SetLanguage(std::string(language.name));
        OpenEveryWindow();
        // Their children take turns to show.
        for (const char* parent :
             {"UIGuide/Pages", "UIDailyGuide/Pages", "UIDaily/Column", "BackgroundsTab", "FacesTab", "BacksTab"}) {
            for (Node* child : player.Find(parent).Children()) child->SetActive(true);
        }
        // The texts are laid out anew in this frame, after the change of language and the children
        // switched on above.
        player.Step();

        for (Text* text : player.Find("Interface").GetComponentsInChildren<Text>()) {
            EXPECT_TRUE(text->GetLayout().fits)
                << language.name << ", " << text->GetNode().Path() << ": " << text->GetText();
        }

        // The window shows one month at a time, so the twelve names are put into the same text in
        // turn and measured there.
        Text& month = player.Get<Text>("UIDaily/Month");
        for (int number = 1; number <= 12; ++number) {
            month.SetText(Localize(Format("daily.month_{0}", number)));
            EXPECT_TRUE(month.GetLayout().fits) << language.name << ": " << month.GetText();
        }
    }
}

// The stand-in banner's picture has its cards at the left, where the headline begins, and its play button low on the
// right: the badge that says "Ad" goes above that button, and the texts leave it room however long its word is.
TEST(Captions, TheBannersBadgeKeepsClearOfTheCardsAndTheTextsInEveryLanguage) {
    constexpr float kPictureWidth = 1440;
    constexpr float kPlayButtonTop = 89;  // Below the picture's top edge, as house_banner.svg draws it.
    GameHarness player;
    // Written before the restart, since the options have to be in place when the game starts.
    player.WriteAsset("Text/default.csv",
                      "key,comment,value\nadm_provider,,maxm=1\nad_opts,,mediation=1;banner_on=1\n"
                      "maxm_ids,,maxm_b=banner\nbanner_opts,,maxm_b=1");
    player.Restart();
    player.Wait(1);
    // Stops the test here if no banner came, as everything below looks up its parts.
    ASSERT_TRUE(player.IsShown("Banner"));

    for (const Language& language : Languages()) {
        I18NManager::Instance()->SetLanguage(std::string(language.name));
        player.Step();
        const Rect picture = player.Find("Banner/Picture").WorldBounds();
        const Rect badge = player.Find("Banner/Picture/Tag").WorldBounds();
        // Screen units per unit of the drawing. A picture 720 wide gives 0.5, which puts the top
        // of the play button 44.5 below the picture's upper edge.
        const float unit = picture.width / kPictureWidth;
        EXPECT_TRUE(player.Get<Text>("Banner/Picture/Tag/Label").GetLayout().fits) << language.name;
        // Two opposite corners inside the picture mean that the whole badge is inside.
        EXPECT_TRUE(picture.Contains(badge.Min()) && picture.Contains(badge.Max())) << language.name;
        // The y axis points up, so `Min().y` is the badge's lower edge, and it must be above the
        // button's top.
        EXPECT_GT(badge.Min().y, picture.Max().y - kPlayButtonTop * unit) << language.name;
        for (const char* text : {"Banner/Picture/Headline", "Banner/Picture/Line"}) {
            EXPECT_TRUE(player.Get<Text>(text).GetLayout().fits) << language.name << ", " << text;
            const Rect place = player.Find(text).WorldBounds();
            EXPECT_FALSE(badge.Overlaps(place)) << language.name << ", " << text;
            // Having no overlap would also allow a badge to the left of the texts, over the cards;
            // this rules that out.
            EXPECT_GT(badge.Min().x, place.Min().x) << language.name << ": the cards lie left of the texts";
        }
    }
}

}  // namespace
}  // namespace test
