/*
 * Runs the window that offers a magic wand move, paid for with a wand the player holds or with a
 * rewarded video. BeforeShow reads the wand count at each opening and shows one of the two offers.
 * Both paths end in a Game_MagicUse message whose flag tells whether a video paid: the wand path
 * posts it at once, while the video path notes it in getReward_ and leaves the posting to
 * AfterClose.
 */
#include "game/screens/rewards/ui_no_more_move.h"

#include "game/screens/rewards/watch_video.h"
#include "game/services/game_start.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/messages/event_manager.h"
#include "game/services/player/player_manager.h"

namespace game {

REFLECT(UINoMoreMove) {
    type.Name("Pento.UINoMoreMove");
    type.Base<UIMyDialog>();
    type.Field("titleText", &UINoMoreMove::titleText_);
    type.Field("descText", &UINoMoreMove::descText_);
    type.Field("countText", &UINoMoreMove::countText_);
    type.Field("closeBtn", &UINoMoreMove::closeBtn_);
    type.Field("cancelBtn", &UINoMoreMove::cancelBtn_);
    type.Field("useBtn", &UINoMoreMove::useBtn_);
    type.Field("getAnotherBtn", &UINoMoreMove::getAnotherBtn_);
    type.Field("replayBtn", &UINoMoreMove::replayBtn_);
    type.Field("newGameBtn", &UINoMoreMove::newGameBtn_);
}

void UINoMoreMove::OnStart() {
    closeBtn_->onClick.Add(*this, &UINoMoreMove::OnCloseBtnClick);
    useBtn_->onClick.Add(*this, &UINoMoreMove::OnUseBtnClick);
    getAnotherBtn_->onClick.Add(*this, &UINoMoreMove::OnGetAnotherBtnClick);
    // The replay and new game buttons are bound in the stuck style alone, and the cancel button in
    // the other, so a style changed after the start would leave buttons without a handler.
    if (uiStyle == Style::NoMoreMove) {
        replayBtn_->onClick.Add(*this, &UINoMoreMove::OnBtnReplayGame);
        newGameBtn_->onClick.Add(*this, &UINoMoreMove::OnBtnNewGame);
    } else {
        cancelBtn_->onClick.Add(*this, &UINoMoreMove::OnCloseBtnClick);
    }
}

void UINoMoreMove::BeforeShow() {
    getReward_ = false;
    const int wands = PlayerManager::Instance()->MagicCount();
    // With 3 wands the use button shows and the count reads "3"; with 0 the video button shows and
    // the count reads "+1".
    const bool hasWand = wands > 0;

    useBtn_->GetNode().Parent()->SetActive(hasWand);
    getAnotherBtn_->GetNode().Parent()->SetActive(!hasWand);
    descText_->SetText(Localize(hasWand ? "menu.magicwanddesc" : "menu.getMagicwand"));
    countText_->SetText(hasWand ? std::to_string(wands) : "+1");

    const std::string_view wandTitle = hasWand ? "menu.magicwand" : "menu.noMoreMagicWand";
    titleText_->SetText(Localize(uiStyle == Style::NoMoreMove ? "title.nomoremove" : wandTitle));
}

void UINoMoreMove::AfterClose() {
    // Reads and clears the flag in one step, so one earned video posts one move.
    if (std::exchange(getReward_, false)) EventManager::PostMessageData(MsgType::Game_MagicUse, true);
}

void UINoMoreMove::OnUseBtnClick() {
    EventManager::PostMessageData(MsgType::Game_MagicUse, false);
    Close(true);
}

void UINoMoreMove::OnGetAnotherBtnClick() {
    WatchVideoFor(WhileAlive(*this, [this] {
        // The player's from now on: a close or a crash before the window asks for its move keeps it.
        PlayerManager::Instance()->EarnMagic();
        // Must be set before Close, since AfterClose reads it.
        getReward_ = true;
        // An animated close would never end if the back key has hidden the window meanwhile.
        Close(GetDialogActiveSelf());
    }));
}

void UINoMoreMove::OnBtnReplayGame() {
    EventManager::PostMessage(MsgType::Game_ReplaceGame);
    Close(true);
}

void UINoMoreMove::OnBtnNewGame() {
    EventManager::PostMessageData(MsgType::Game_NewGame, GameStart::Now(GameMode::Random));
    Close(true);
}

}  // namespace game
