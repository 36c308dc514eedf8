#pragma once

#include "game/screens/rewards/ui_video_offer.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// Offers wands for a video.
class UIRewardsVideo : public UIVideoOffer {
public:
    static void Describe(TypeBuilder<UIRewardsVideo>& type);

    /// While the free gift is on offer, one video is kept back for it.
    bool IsVideoReady() const override;

protected:
    void ShowVideo(std::function<void(bool earned)> callback) override;
    void BeforeShow() override;

private:
    Handle<Node> rewardIconGo_;
    Handle<Text> countText_;
    Handle<Text> videoNotReadyText_;
};

}  // namespace game
