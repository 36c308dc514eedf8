#pragma once

#include <string>
#include <variant>

#include "platform/base/math.h"

/// What the window reports. Positions are in screen pixels, y up, and may lie outside the screen.
namespace platform::input {

inline constexpr int kMouseId = -1;

/// Every `Down` gets its `Up`, or a `Cancel` when the focus is lost first. A mouse moves while it is up, too.
struct Pointer {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    int id = kMouseId;  ///< A finger has the lowest number from 0 that was free when it came down.
    Vec2 position{};
};

struct Wheel {
    Vec2 notches{};  ///< Positive to the right and away from the user.
    Vec2 position{};
};

enum class KeyCode { Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, LeftAlt };

struct Key {
    KeyCode code = KeyCode::Escape;
    bool isDown = true;
    bool isRepeat = false;
};

/// Typed or pasted, while `Display::SetTextInput` is on.
struct Text {
    std::string text;
};

struct Focus {
    bool hasFocus = true;
};

struct Minimize {
    bool isMinimized = true;
};

/// The display's letterbox has changed.
struct Resize {};

/// The window has lost its picture and must be drawn again.
struct Expose {};

/// The window was closed, or the process got SIGINT or SIGTERM.
struct Quit {};

using Event = std::variant<Pointer, Wheel, Key, Text, Focus, Minimize, Resize, Expose, Quit>;

}  // namespace platform::input
