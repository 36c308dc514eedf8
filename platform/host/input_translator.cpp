/*
 * Turns SDL events into the platform's own input events and queues them in order until they are
 * taken. SetGeometry must come before the first pointer event, since positions are divided by the
 * window size and mapped through the letterbox. Mouse and fingers both pass through AddPointer,
 * whose record of held pointers keeps presses and releases paired. Losing the focus or being
 * minimised empties that record with a Cancel for each held pointer.
 */
#include "platform/host/input_translator.h"

#include <utility>

#include <SDL.h>

#include "platform/base/c_resource.h"

namespace platform {
namespace {

using Phase = input::Pointer::Phase;

std::optional<input::KeyCode> KeyCodeOf(SDL_Keycode key) {
    using enum input::KeyCode;
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Enter;
        case SDLK_TAB: return Tab;
        case SDLK_SPACE: return Space;
        case SDLK_BACKSPACE: return Backspace;
        case SDLK_DELETE: return Delete;
        case SDLK_LEFT: return Left;
        case SDLK_RIGHT: return Right;
        case SDLK_UP: return Up;
        case SDLK_DOWN: return Down;
        case SDLK_HOME: return Home;
        case SDLK_END: return End;
        case SDLK_LALT: return LeftAlt;
        // Other keys make no Key event; what they type arrives as SDL_TEXTINPUT.
        default: return std::nullopt;
    }
}

}  // namespace

void InputTranslator::SetGeometry(const Letterbox& letterbox, Vec2 windowSize) {
    letterbox_ = letterbox;
    windowSize_ = windowSize;
}

std::vector<input::Event> InputTranslator::Take() {
    return std::exchange(events_, {});
}

void InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // SDL gives the mouse in window units, which differ from pixels on a high-DPI screen;
            // the division makes a fraction that holds for both.
            mouse_ = ToScreen(Vec2(event.motion.x, event.motion.y) / windowSize_);
            return AddPointer(Phase::Move, input::kMouseId, mouse_);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            mouse_ = ToScreen(Vec2(event.button.x, event.button.y) / windowSize_);
            return AddPointer(event.type == SDL_MOUSEBUTTONUP ? Phase::Up : Phase::Down, input::kMouseId, mouse_);
        case SDL_MOUSEWHEEL:
            // Uses the position from the last motion or left button event.
            return events_.push_back(input::Wheel{{event.wheel.preciseX, event.wheel.preciseY}, mouse_});
        case SDL_FINGERDOWN: return TranslateFinger(event, Phase::Down);
        case SDL_FINGERMOTION: return TranslateFinger(event, Phase::Move);
        case SDL_FINGERUP: return TranslateFinger(event, Phase::Up);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TranslateKey(event);
        case SDL_TEXTINPUT: return events_.push_back(input::Text{event.text.text});
        case SDL_WINDOWEVENT: return TranslateWindow(event);
        case SDL_QUIT: return events_.push_back(input::Quit{});
        default: return;
    }
}

void InputTranslator::TranslateWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return events_.push_back(input::Focus{true});
        // The Cancels are queued before the focus event, so a reader has let go of every press by
        // the time it learns of the loss.
        case SDL_WINDOWEVENT_FOCUS_LOST: ReleasePointers(); return events_.push_back(input::Focus{false});
        case SDL_WINDOWEVENT_MINIMIZED: ReleasePointers(); return events_.push_back(input::Minimize{true});
        // A minimised window may come back maximised, so both count as no longer minimised.
        // Maximising a normal window therefore also queues a Minimize{false}.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return events_.push_back(input::Minimize{false});
        case SDL_WINDOWEVENT_SIZE_CHANGED: return events_.push_back(input::Resize{});
        case SDL_WINDOWEVENT_EXPOSED: return events_.push_back(input::Expose{});
        default: return;
    }
}

void InputTranslator::TranslateKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    const bool isDown = event.type == SDL_KEYDOWN;
    if (const auto code = KeyCodeOf(key.sym)) events_.emplace_back(input::Key{*code, isDown, event.key.repeat != 0});

    if (isDown && key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0 && SDL_IsTextInputActive()) {
        // SDL allocates this copy and the caller must free it with SDL_free.
        const CResource<char, SDL_free> clipboard(SDL_GetClipboardText());
        if (clipboard) events_.emplace_back(input::Text{clipboard.get()});
    }
}

void InputTranslator::TranslateFinger(const SDL_Event& event, Phase phase) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (phase == Phase::Down) {
        // With fingers 0 and 1 down, lifting 0 makes the next finger 0 again. The mouse is -1 and
        // never collides.
        int id = 0;
        while (heldPointers_.contains(id)) ++id;
        fingerIds_.try_emplace(touch.fingerId, id);
    }
    const auto finger = fingerIds_.find(touch.fingerId);
    // A finger still on the glass after ReleasePointers is unknown here, so its moves and its lift
    // are dropped until it comes down anew.
    if (finger == fingerIds_.end()) return;

    AddPointer(phase, finger->second, ToScreen({touch.x, touch.y}));
    // Erased last, because the call above still reads the number through this iterator.
    if (phase == Phase::Up) fingerIds_.erase(finger);
}

void InputTranslator::AddPointer(Phase phase, int id, Vec2 position) {
    const bool wasHeld = heldPointers_.contains(id);
    // Drops a second Down of a held pointer and an Up of one that is not held, such as the mouse
    // button let go after a Cancel.
    if (phase == (wasHeld ? Phase::Down : Phase::Up)) return;

    if (phase == Phase::Up) {
        heldPointers_.erase(id);
    } else if (wasHeld || phase == Phase::Down) {
        // A hovering mouse is not recorded, as an entry here means held. The stored position is
        // where a later Cancel is reported.
        heldPointers_[id] = position;
    }
    events_.emplace_back(input::Pointer{phase, id, position});
}

void InputTranslator::ReleasePointers() {
    for (const auto& [id, position] : heldPointers_) events_.emplace_back(input::Pointer{Phase::Cancel, id, position});
    heldPointers_.clear();
    fingerIds_.clear();
}

Vec2 InputTranslator::ToScreen(Vec2 fraction) const {
    // Fractions run down from the top, the result up from the bottom: (0.25, 0.25) in a 1600x1200
    // window becomes window pixel (400, 900), which the letterbox then maps to the screen.
    return letterbox_.ToScreen(Vec2(fraction.x, 1 - fraction.y) * letterbox_.WindowSize());
}

}  // namespace platform
