#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "sdk/promotion/self_ad_campaign.h"

namespace QK {

/// The icon of a recommended app, which opens that app's promotion. Its template is QKSdk/Prefabs/UIGiftIcon.
class UIGiftIcon final : public Component {
public:
    static void Describe(TypeBuilder<UIGiftIcon>& type);

    /// Shows the next recommended app that is ready, or else hides.
    void ShowAdIcon();
    void HideIcon() { uiGiftGo_->SetActive(false); }
    void OnAdIconClick();

    /// A tap hides the icon instead of bringing the next app.
    bool oneTime = false;
    /// How often a scene should call `ShowAdIcon`.
    int refreshSeconds = 60;

private:
    void OnCreate() override;

    Handle<Node> uiGiftGo_;
    Handle<Image> uiGift_;
    Handle<Button> uiGiftBtn_;
    CampaignPtr currentCampaign_;
    RoutineHandle loading_;
};

}  // namespace QK
