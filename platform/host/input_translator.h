#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/host/input_event.h"
#include "platform/rendering/letterbox.h"

union SDL_Event;

namespace platform {

/// Turns SDL's events into ours, and keeps track of the pointers that are down.
class InputTranslator {
public:
    /// `windowSize` is in SDL's own units, which on a dense display are larger than pixels.
    void SetGeometry(const Letterbox& letterbox, Vec2 windowSize);

    void Translate(const SDL_Event& event);

    /// The events since the last call.
    std::vector<input::Event> Take();
    bool HasEvents() const { return !events_.empty(); }

private:
    void TranslateWindow(const SDL_Event& event);
    void TranslateKey(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event, input::Pointer::Phase phase);
    void AddPointer(input::Pointer::Phase phase, int id, Vec2 position);
    void ReleasePointers();

    /// From a fraction of the window, y down.
    Vec2 ToScreen(Vec2 fraction) const;

    Letterbox letterbox_;
    Vec2 windowSize_{1, 1};
    Vec2 mouse_{};
    std::map<int, Vec2> heldPointers_;
    std::map<std::int64_t, int> fingerIds_;
    std::vector<input::Event> events_;
};

}  // namespace platform
