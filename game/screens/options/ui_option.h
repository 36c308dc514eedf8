#pragma once

#include <array>

#include "game/screens/hub/ui_my_dialog.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/text.h"

namespace game {

class SettingManager;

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

    void OnDraw3Changed(bool draw3);
    void OnBtnGuide();

protected:
    void OnStart() override;
    void BeforeShow() override;
    void AfterClose() override;

private:
    /// A switch that simply mirrors a setting.
    struct PlainSwitch {
        Toggle* toggle;
        bool (SettingManager::*get)() const;
        void (SettingManager::*set)(bool);
    };

    std::array<PlainSwitch, 7> PlainSwitches() const;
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
