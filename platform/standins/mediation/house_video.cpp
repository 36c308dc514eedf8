/*
 * Runs the countdown of a video ad and raises the reward at its end. Closing the screen earlier
 * stops the routine, so no reward comes.
 */
#include "platform/standins/mediation/house_video.h"

#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"
#include "platform/text/format.h"
#include "platform/time/frame_clock.h"

namespace platform::standins {

REFLECT(HouseVideo) {
    type.Base<HouseAd>();
    type.Field("countdown", &HouseVideo::countdown_);
    type.Field("progress", &HouseVideo::progress_);
    type.Field("waiting", &HouseVideo::waiting_);
    type.Field("earned", &HouseVideo::earned_);
}

Routine HouseVideo::Play() {
    // Kept before the first SetText overwrites the placeholder.
    const std::string pattern = countdown_->GetText();
    for (double watched = 0; watched < kSeconds;) {
        // The cut to whole seconds rounds the rest up: 0 watched shows 5, 4.9 shows 1, and 0 is
        // never shown.
        countdown_->SetText(Format(pattern, kSeconds - static_cast<int>(watched)));
        co_await WaitNextFrame();
        // Time that passed in a stall or in the background was not spent watching.
        watched += std::min<double>(Time().UnscaledDelta(), FrameClock::kLongestFrame);
        progress_->SetFillAmount(static_cast<float>(watched / kSeconds));
    }
    waiting_->SetActive(false);
    earned_->SetActive(true);
    rewarded.Raise();
}

}  // namespace platform::standins
