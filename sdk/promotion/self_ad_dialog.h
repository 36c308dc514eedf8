#pragma once

#include <string_view>

#include "platform/ui/graphics/image.h"
#include "sdk/dialogs/qk_float_dialog.h"
#include "sdk/promotion/self_ad_campaign.h"

namespace QK {

/// What the windows that show a campaign's picture have in common.
class SelfAdDialog : public QKFloatDialog {
public:
    static void Describe(TypeBuilder<SelfAdDialog>& type);

    void SetAd(CampaignPtr campaign) { adUnit_ = std::move(campaign); }

protected:
    void OnStart() override;
    /// Keeps the box clear of the banner.
    void BeforeShow() override;

    /// The image is hidden until it has its picture.
    void LoadPicture();
    /// Reports the tap under that name, opens the app's page and closes.
    void FollowAd(std::string_view eventName);

private:
    Handle<Node> boxRectTrans_;
    Handle<Image> uiAdImage_;
    Handle<Button> uiCloseBtn_;
    bool isPortrait_ = true;
    CampaignPtr adUnit_;
    RoutineHandle loading_;
};

}  // namespace QK
