#pragma once

#include "game/screens/kit/ui_dialog.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/toggle.h"

namespace game {

class UIController;

/// The developer panel: it sets stars and wands, lets the game play itself and calls windows up for testing.
class UIGmOption : public UIDialog {
public:
    static void Describe(TypeBuilder<UIGmOption>& type);

    /// Shows the records of past games in place of the settings.
    void SwitchPannel(bool isRecode);
    void OpenPlayRecord() { SwitchPannel(true); }
    void ClosePlayRecord() { SwitchPannel(false); }

    /// A count that is not a number stays as it was.
    void Save();
    void SaveBtnHandler();
    void Notifycation(bool isOn);
    void AutoFlop();
    void ResetGame();
    /// Clears the screen of all controls and plays the deal from its start, for making a video.
    void WantRecod();

    void ShowAdsDebug();
    void ShowResumeAds();
    void UsedMagic(bool hasMagic);
    void NoMove();
    void Victory();
    void PopRate();

protected:
    void OnStart() override;
    void BeforeShow() override;

private:
    Routine PlayForTheCamera();

    Handle<UIController> uiController_;
    Handle<Node> GMGroup_;
    Handle<Node> RecodeGroup_;
    Handle<InputField> Coin_;
    Handle<InputField> Magic_;
    Handle<Toggle> AutoRun_;
    Handle<Toggle> NotifycationBtn_;
};

}  // namespace game
