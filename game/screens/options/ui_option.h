#pragma once

#include "game/screens/hub/ui_my_dialog.h"
#include "game/services/settings/setting_manager.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// The page of options. A switch takes effect at once, but that of the draw mode asks first, as it ends the game.
class UIOption : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIOption>& type);

    /// The code that switches developer mode on and off: a setting of the build, made of two different letters.
    static const std::string_view GmTiggerTarget;
    /// The code's first letter for target 1, and its other letter for target 2.
    static char GmLetter(int target);
    /// Takes the next letter of an attempt at the code. A wrong one discards the attempt, itself included.
    static void CheckGM(char letter);

    void OnHintChanged(bool on) { Settings().SetHint(on); }
    void OnSoundChanged(bool on) { Settings().SetSound(on); }
    void OnDraw3Changed(bool draw3);
    void OnLeftHandChanged(bool on) { Settings().SetLeftHand(on); }
    void OnMagicWandChanged(bool on) { Settings().SetMagicWand(on); }
    void OnShowCardCountsChanged(bool on) { Settings().SetShowCardCounts(on); }
    void OnSetToolbarChanged(bool on) { Settings().SetToggleToolbar(on); }
    void OnSetAutoCompleteChanged(bool on) { Settings().SetAutoComplete(on); }
    void OnBtnGuide();

protected:
    void OnStart() override;
    void BeforeShow() override;
    void AfterClose() override;

private:
    static SettingManager& Settings() { return *SettingManager::Instance(); }

    void AddListener();
    void HandleLanguageChanged();
    void StartGameInMode(bool draw3);

    Handle<Toggle> hintToggle_;
    Handle<Toggle> soundToggle_;
    Handle<Toggle> draw3Toggle_;
    Handle<Toggle> lefthandToggle_;
    Handle<Toggle> magicWandToggle_;
    Handle<Toggle> showCardCountsToggle_;
    Handle<Toggle> showToolbarToggle_;
    Handle<Toggle> autoCompleteToggle_;
    Handle<Text> languageText_;
    Handle<Button> guideBtn_;
};

}  // namespace game
