#pragma once

#include <functional>

#include "game/screens/hub/ui_my_dialog.h"
#include "game/services/player/reward_data.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"

namespace game {

/// A window that offers a reward for a video. The video plays after the window has closed, if OK closed it.
class UIVideoOffer : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIVideoOffer>& type);

    virtual bool IsVideoReady() const;

    void OnCloseBtnClick() { Close(true); }
    void OnOkBtnClick();

    RewardData rewardData;

protected:
    virtual void ShowVideo(std::function<void(bool earned)> callback) = 0;

    void OnStart() override;
    void BeforeShow() override;

private:
    void PlayVideoOnce();

    Handle<Button> closeBtn_;
    Handle<Button> okBtn_;
    Handle<Image> btnDisableImage_;  // Covers the OK button while there is no video.
};

}  // namespace game
