#pragma once

#include <utility>

#include "platform/host/services.h"

namespace platform {

/// Runs `make` in the front layer, where the root nodes that it makes are screens that take the app's place, as
/// another app's screen does on a phone. The app has one more frame, in which it takes the jobs that were posted to
/// it until then, and after that frame it is paused, as by a minimised window, and its pause handlers run; meanwhile
/// the screen goes on at the full rate, with its updates, routines, tweens, clips, input and back key. Between the
/// frames after the last such screen is destroyed the app resumes. A minimised window stops the screen too, and it
/// still adds up to one pause.
template <class Make>
decltype(auto) InFrontLayer(Make&& make) {
    const LayerScope scope(Layer::Front);
    return std::forward<Make>(make)();
}

}  // namespace platform
