#pragma once

#include <cstdint>
#include <optional>

#include "platform/host/runtime.h"

/// What a host does to a run that has input and a user interface. The real window and the tests share it.
namespace platform {

/// Ticks the run and, when anything has changed since the last layout, lays the scene out. Input delivered
/// beforehand belongs to this frame. Afterwards, between frames, the app is paused or resumed as the front layer has
/// come or gone: it is paused after the first frame that starts with the layer up, in which the app has taken what was
/// posted to it when the layer came, and resumed after the frame in which the layer goes.
void AdvanceFrame(Runtime& runtime, double seconds);

/// Tells whether a change was marked in the current run since the last look. It serves one run: the next counts
/// afresh.
class ChangeWatch {
public:
    /// True at the first look and after any change; what changes after this call counts for the next.
    bool TakeChange();

private:
    std::optional<std::uint64_t> seen_;
};

/// Pauses or resumes the run for the host's own reasons, a minimised window or a lost focus. The app is paused while
/// those hold or a screen of the front layer is up, and the causes add up to one pause. Every press gets its release
/// before the pause is delivered.
void SetAppPaused(Runtime& runtime, bool paused);

/// Whether the host itself has paused the run: no frames run then, of either layer, and no input is taken.
bool IsHostPaused();

/// The layer that takes input now: the front layer while it has a screen, which pauses the app, else the app.
Layer InputLayer(const Runtime& runtime);

/// Sends the app to the background after this frame.
void RequestMinimize();

/// Whether that was asked for since the last call.
bool TakeMinimizeRequest();

}  // namespace platform
