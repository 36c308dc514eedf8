/*
 * Connects the switches of the options page to the stored settings and keeps the label of the
 * current language up to date. BeforeShow hides the game and loads the stored values into the
 * switches, and AfterClose brings the game back. Changing the draw mode goes through a question
 * first, and StartGameInMode stores it if the player agrees. The static methods at the top track a
 * typed code, whose letters live outside the page in GmTigger.
 */
#include "game/screens/options/ui_option.h"

#include "game/screens/hub/ui_controller.h"
#include "game/services/localization/i18n_manager.h"
#include "game/services/messages/event_manager.h"
#include "game/services/settings/gm_setting.h"

namespace game {
namespace {

/// The letters of the developer code entered so far.
std::string& GmTigger() {
    struct Attempt {
        std::string letters;
    };
    return PerRun<Attempt>().letters;
}

}  // namespace

const std::string_view UIOption::GmTiggerTarget = ZAZEVOVU_DEVELOPER_CODE;

REFLECT(UIOption) {
    type.Name("Pento.UIOption");
    type.Base<UIMyDialog>();
    type.Field("hintToggle", &UIOption::hintToggle_);
    type.Field("soundToggle", &UIOption::soundToggle_);
    type.Field("draw3Toggle", &UIOption::draw3Toggle_);
    type.Field("lefthandToggle", &UIOption::lefthandToggle_);
    type.Field("magicWandToggle", &UIOption::magicWandToggle_);
    type.Field("showCardCountsToggle", &UIOption::showCardCountsToggle_);
    type.Field("showToolbarToggle", &UIOption::showToolbarToggle_);
    type.Field("autoCompleteToggle", &UIOption::autoCompleteToggle_);
    type.Field("languageText", &UIOption::languageText_);
    type.Field("guideBtn", &UIOption::guideBtn_);
}

char UIOption::GmLetter(int target) {
    const char first = GmTiggerTarget.front();
    // With a code of aab, target 1 gives a, and another target gives b, found at index 2. A code
    // of one repeated letter would make find_first_not_of return npos, and at would throw.
    return target == 1 ? first : GmTiggerTarget.at(GmTiggerTarget.find_first_not_of(first));
}

void UIOption::CheckGM(char letter) {
    std::string& attempt = GmTigger();
    attempt += letter;
    // With a code of aab, the letters a, a, a build aaa, which is no prefix of the code, so the
    // attempt is emptied and the next letter must be the first again. A correct but incomplete
    // attempt such as aa meets neither condition and is kept.
    if (attempt == GmTiggerTarget) {
        attempt.clear();
        GMSetting& flags = *GMSetting::Instance();
        // Entering the full code again turns the flag back off.
        flags.Save({.GMEnable = !flags.GMEnable});
    } else if (!GmTiggerTarget.starts_with(attempt)) {
        attempt.clear();
    }
}

void UIOption::OnStart() {
    AddListener();
    SetSafeContentLayout();
}

void UIOption::AddListener() {
    hintToggle_->onValueChanged.Add(*this, &UIOption::OnHintChanged);
    soundToggle_->onValueChanged.Add(*this, &UIOption::OnSoundChanged);
    draw3Toggle_->onValueChanged.Add(*this, &UIOption::OnDraw3Changed);
    lefthandToggle_->onValueChanged.Add(*this, &UIOption::OnLeftHandChanged);
    magicWandToggle_->onValueChanged.Add(*this, &UIOption::OnMagicWandChanged);
    showCardCountsToggle_->onValueChanged.Add(*this, &UIOption::OnShowCardCountsChanged);
    showToolbarToggle_->onValueChanged.Add(*this, &UIOption::OnSetToolbarChanged);
    autoCompleteToggle_->onValueChanged.Add(*this, &UIOption::OnSetAutoCompleteChanged);
    guideBtn_->onClick.Add(*this, &UIOption::OnBtnGuide);
    EventManager::AddListener(MsgType::UI_SettingLanguage, *this, &UIOption::HandleLanguageChanged);
}

void UIOption::BeforeShow() {
    UIController::Instance()->ShowGame(false, false);
    // Letters left over from an earlier visit would otherwise count as the start of a new attempt.
    GmTigger().clear();

    // A switch that showed another value runs its handler, which stores the same value again.
    hintToggle_->SetIsOn(Settings().Hint());
    soundToggle_->SetIsOn(Settings().Sound());
    draw3Toggle_->SetIsOn(Settings().Draw3());
    lefthandToggle_->SetIsOn(Settings().LeftHand());
    magicWandToggle_->SetIsOn(Settings().MagicWand());
    showCardCountsToggle_->SetIsOn(Settings().ShowCardCounts());
    showToolbarToggle_->SetIsOn(Settings().ToggleToolbar());
    autoCompleteToggle_->SetIsOn(Settings().AutoComplete());
    HandleLanguageChanged();
}

void UIOption::AfterClose() {
    UIController::Instance()->ShowGame(true, false);
}

void UIOption::OnDraw3Changed(bool draw3) {
    // Loading the stored value in BeforeShow may run this handler too. The value then equals the
    // setting, and returning here keeps the question from appearing as the page opens.
    if (draw3 == Settings().Draw3()) return;
    UIController::Instance()->ShowMessageNYDialog(
        "", Localize("option.suitTip"),
        WhileAlive(*this, [this, draw3] { draw3Toggle_->SetIsOnWithoutNotify(!draw3); }),
        WhileAlive(*this, [this, draw3] { StartGameInMode(draw3); }));
}

void UIOption::StartGameInMode(bool draw3) {
    UIController::Instance()->ShowGame(true, false);
    // Stored before the message is posted, so that a listener starting the new game finds the new
    // mode in the settings.
    Settings().SetDraw3(draw3);
    EventManager::PostMessageData(MsgType::Game_NewGame, GameStart::Now(GameMode::Winnable));
    Close(true);
}

void UIOption::OnBtnGuide() {
    EventManager::PostMessage(MsgType::UI_ShowGuide);
}

void UIOption::HandleLanguageChanged() {
    languageText_->SetText(I18NManager::Instance()->GetSuportLanguageDesc().value_or(""));
}

}  // namespace game
