#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/input_event.h"
#include "platform/rendering/letterbox.h"

namespace platform {

struct DisplayOptions {
    std::string title;

    /// The game's screen for the run. By default portrait 9:16, about 90% of the desktop's height.
    std::optional<PixelSize> size;

    /// Draws into memory, with no window and no input. `SDL_VIDEODRIVER=offscreen` has the same effect.
    bool offscreen = false;
};

/// The window with its GL context and its input. At most one exists at a time, on the main thread.
class Display {
public:
    /// Throws, with one line for the user, when there is no display or no GL driver.
    explicit Display(const DisplayOptions& options);
    ~Display();

    PixelSize ScreenSize() const { return GetLetterbox().screen; }

    /// Where the screen is in the window now.
    const Letterbox& GetLetterbox() const;

    /// The part of the desktop that windows may use.
    PixelSize DesktopSize() const;

    /// Screen pixels to the inch; 96 when the system does not say.
    float Dpi() const;

    /// What has happened since the last call. When nothing has, waits for it up to the timeout.
    std::vector<input::Event> PollEvents(std::chrono::milliseconds timeout = {});

    /// Waits until that time and then returns what has happened since the last call. What comes meanwhile is taken
    /// in as it comes, and does not end the wait. On X11 SDL is asked for events only when some may have come, which
    /// a frame in which nothing happens spares, and at least every `kLongestUnasked`.
    std::vector<input::Event> TakeEventsAt(std::chrono::steady_clock::time_point time);
    /// The same, but once something has happened the wait ends at `soonest`, or at once after it. Where the wait
    /// cannot watch the window system it ends at `soonest`.
    std::vector<input::Event> TakeEventsBetween(std::chrono::steady_clock::time_point soonest,
                                                std::chrono::steady_clock::time_point latest);

    /// SDL turns SIGINT and SIGTERM into a request to quit only while it is asked for events, and a signal that
    /// another thread receives does not end a wait.
    static constexpr std::chrono::milliseconds kLongestUnasked{250};

    /// Shows what the renderer has drawn. May wait for the monitor, but need not. Given a part, in window pixels with
    /// y up, shows only that, and the rest of the window keeps what it showed: only where `PresentsParts`, and never
    /// after a resize or an expose before a whole picture has been shown.
    void Present(const std::optional<Rect>& part = std::nullopt);

    /// Whether the driver lets `Present` show part of the window.
    bool PresentsParts() const;

    void SetIcon(const Bitmap& icon);
    void Minimize();

    /// Hands the address to the desktop's browser as one argument; no shell sees it.
    static void OpenInBrowser(const std::string& url);

    /// Whether keys make `input::Text` events, through the system's input method. Off at first.
    void SetTextInput(bool enabled);

private:
    struct Window;
    std::unique_ptr<Window> window_;
};

}  // namespace platform
