#pragma once

#include "platform/host/runtime.h"

/// What a host does to a run that has input and a user interface. The real window and the tests share it.
namespace platform {

/// Ticks the run and lays the scene out. Input delivered beforehand belongs to this frame.
void AdvanceFrame(Runtime& runtime, double seconds);

/// Pauses or resumes the run. Every press gets its release before the pause is delivered.
void SetAppPaused(Runtime& runtime, bool paused);

/// Sends the app to the background after this frame.
void RequestMinimize();

/// Whether that was asked for since the last call.
bool TakeMinimizeRequest();

}  // namespace platform
