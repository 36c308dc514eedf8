#pragma once

#include "game/screens/hub/ui_my_dialog.h"
#include "game/services/player/reward_data.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// Shows a reward that the player has already been given.
class UICollectGift : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UICollectGift>& type);

    void OnOkBtnClick() { Close(true); }

    RewardData data;

protected:
    void OnStart() override;
    void BeforeShow() override;
    void AfterClose() override;

private:
    Handle<Button> okBtn_;
    Handle<Text> countText_;
};

}  // namespace game
