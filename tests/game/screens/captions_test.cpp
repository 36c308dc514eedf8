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
    const ThemeData& theme = ThemeManager::Instance()->GetThemeDatas().back();
    hub.ShowThemeNew(theme, {});
    hub.ShowUIBuyThemeTip(ThemeData::Style::Theme, theme, {});
    EventManager::PostMessageData(MsgType::UI_ShowGameComplete, UDGameScore{.IsNewBest = {true, true, true}});
    hub.ShowFloatTip(Localize("menu.noAds"));
}

TEST(Captions, FitTheirPlacesInEveryLanguageOnTheNarrowestScreen) {
    GameHarness player({.screen = DeviceScreen({540, 1140})});
    PlayerManager::Instance()->GMSetMagicCount(0, false);
    EventManager::PostMessageData(MsgType::Game_CanAutoComplete, true);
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
        player.Step();

        for (Text* text : player.Find("Interface").GetComponentsInChildren<Text>()) {
            EXPECT_TRUE(text->GetLayout().fits)
                << language.name << ", " << text->GetNode().Path() << ": " << text->GetText();
        }

        Text& month = player.Get<Text>("UIDaily/Month");
        for (int number = 1; number <= 12; ++number) {
            month.SetText(Localize(Format("daily.month_{0}", number)));
            EXPECT_TRUE(month.GetLayout().fits) << language.name << ": " << month.GetText();
        }
    }
}

}  // namespace
}  // namespace test
