#pragma once

#include "game/screens/rewards/ui_video_offer.h"

namespace game {

/// Offers the free gift for a video.
class UIOpenGift : public UIVideoOffer {
public:
    static void Describe(TypeBuilder<UIOpenGift>& type);

protected:
    void ShowVideo(std::function<void(bool earned)> callback) override;
};

}  // namespace game
