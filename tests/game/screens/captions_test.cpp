#include <gtest/gtest.h>

#include "game/screens/hub/ui_controller.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/localization/languages.h"
#include "game/services/player/player_manager.h"
#include "tests/game/game_harness.h"

namespace test {
namespace {

using namespace game;

void OpenEveryWindow() {
    UIController& hub = *UIController::Instance();
    for (UIDialog* window : {hub.uiMenu, hub.uiOption, hub.uiStatistics, hub.uiLanguage}) hub.Show(window, false);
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
    hub.ShowFloatTip(Localize("menu.noAds"));
}

TEST(Captions, FitTheirPlacesInEveryLanguageOnTheNarrowestScreen) {
    GameHarness player({.screenSize = {540, 1140}});
    PlayerManager::Instance()->GMSetMagicCount(0, false);
    EventManager::PostMessageData(MsgType::Game_CanAutoComplete, true);
    player.Score().Set(12'400, 3751, 148, false);

    for (const Language& language : Languages()) {
        I18NManager::Instance()->SetLanguage(std::string(language.name));
        OpenEveryWindow();
        for (const char* pages : {"UIGuide/Pages", "UIDailyGuide/Pages"}) {
            for (Node* page : player.Find(pages).Children()) page->SetActive(true);
        }
        player.Step();

        for (Text* text : player.Find("Interface").GetComponentsInChildren<Text>()) {
            EXPECT_TRUE(text->GetLayout().fits)
                << language.name << ", " << text->GetNode().Path() << ": " << text->GetText();
        }
    }
}

}  // namespace
}  // namespace test
