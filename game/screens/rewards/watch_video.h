#pragma once

#include "game/screens/kit/ui_dialog.h"

namespace game {

/// Plays a rewarded video, or says in a toast that there is none. `onEarned` runs only if the video is watched to its
/// end, which may be long after the caller is gone.
void WatchVideoFor(Callback onEarned);

}  // namespace game
