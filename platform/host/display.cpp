#include "platform/host/display.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/format.h>
#include <poll.h>

#include "platform/base/c_resource.h"
#include "platform/base/console.h"
#include "platform/host/input_translator.h"
#include "platform/rendering/gl/sub_buffer_copy.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kDefaultDpi = 96;
constexpr PixelSize kDefaultDesktop{1920, 1080};
constexpr PixelSize kSmallestWindow{180, 320};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to itself SDL falls back on drawing offscreen, and the game would run where nobody can see it.
const char* VisibleDrivers() {
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
}

class VideoSubsystem {
public:
    explicit VideoSubsystem(bool offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : VisibleDrivers(),
                                offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    }
    ~VideoSubsystem() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

/// Without a working GL driver the X server refuses a context, and Xlib answers that by ending the process with a
/// protocol dump. While this lives, the call merely fails.
class XErrorShield {
public:
    XErrorShield() {
        if (library_) setHandler_ = reinterpret_cast<SetHandler>(SDL_LoadFunction(library_.get(), "XSetErrorHandler"));
        if (setHandler_) formerHandler_ = setHandler_([](void*, void*) { return 0; });
    }
    ~XErrorShield() {
        if (setHandler_) setHandler_(formerHandler_);
    }
    XErrorShield(const XErrorShield&) = delete;
    XErrorShield& operator=(const XErrorShield&) = delete;

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    CResource<void, SDL_UnloadObject> library_{SDL_LoadObject("libX11.so.6")};
    SetHandler setHandler_ = nullptr;
    Handler formerHandler_ = nullptr;
};

/// SDL's connection to the X server. Each time SDL is asked for events it flushes the connection, reads from it and
/// searches Xlib's queue, also when nothing has come; this tells more cheaply whether anything may have.
class XConnection {
public:
    /// None unless the window is on X11.
    static std::unique_ptr<XConnection> Of(SDL_Window* window) {
        SDL_SysWMinfo info{};
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return nullptr;
        auto connection = std::make_unique<XConnection>(info.info.x11.display);
        return connection->IsComplete() ? std::move(connection) : nullptr;
    }

    explicit XConnection(::Display* display) : display_(display) {
        if (!library_) return;
        flush_ = Load<decltype(&XFlush)>("XFlush");
        if (const auto number = Load<decltype(&XConnectionNumber)>("XConnectionNumber")) descriptor_ = number(display_);
    }

    int Descriptor() const { return descriptor_; }

    /// Sends the requests that Xlib holds back, whose answers may be waited for.
    void Flush() const { flush_(display_); }

    /// Events that Xlib has read already, as it does while a frame is presented, and that SDL has yet to take.
    /// Xlib's own macro, which takes no lock: only this thread uses the connection.
    bool HoldsEvents() const { return QLength(display_) > 0; }

private:
    bool IsComplete() const { return flush_ && descriptor_ >= 0; }

    template <class Function>
    Function Load(const char* name) const {
        return reinterpret_cast<Function>(SDL_LoadFunction(library_.get(), name));
    }

    /// The library that SDL has loaded already; this only counts one more user.
    CResource<void, SDL_UnloadObject> library_{SDL_LoadObject("libX11.so.6")};
    ::Display* display_;
    decltype(&XFlush) flush_ = nullptr;
    int descriptor_ = -1;
};

enum class Wake { AtTime, Queued, Readable, Signal, Fault };

/// Until the descriptor can be read, the timeout has passed or a signal has come to this thread.
Wake WaitToRead(int descriptor, Clock::duration timeout) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(timeout);
    const timespec limit{.tv_sec = seconds.count(),
                         .tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(timeout - seconds).count()};
    pollfd connection{.fd = descriptor, .events = POLLIN, .revents = 0};
    const int result = ppoll(&connection, 1, &limit, nullptr);
    if (result == 0) return Wake::AtTime;
    if (result < 0) return errno == EINTR ? Wake::Signal : Wake::Fault;
    return connection.revents == POLLIN ? Wake::Readable : Wake::Fault;
}

PixelSize UsableDesktop() {
    SDL_Rect bounds{};
    return SDL_GetDisplayUsableBounds(0, &bounds) == 0 ? PixelSize{bounds.w, bounds.h} : kDefaultDesktop;
}

/// Exactly 9:16.
PixelSize DefaultScreenSize() {
    const int unit = std::max(UsableDesktop().height * 9 / 10, kSmallestWindow.height) / 16;
    return {unit * 9, unit * 16};
}

/// On X11 this gets a GLX context. Do not force EGL: there the software driver takes 8 ms more to present a frame.
SDL_Window* CreateWindow(const std::string& title, PixelSize size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

struct Display::Window {
    explicit Window(const DisplayOptions& options) : video(options.offscreen) {
        letterbox.screen = options.size.value_or(DefaultScreenSize());
        const XErrorShield shield;
        handle.reset(CreateWindow(options.title, letterbox.screen));
        if (handle) context.reset(SDL_GL_CreateContext(handle.get()));
        if (!context) Fail("There is no OpenGL ES 3 driver");

        SDL_SetWindowMinimumSize(handle.get(), std::min(kSmallestWindow.width, letterbox.screen.width),
                                 std::min(kSmallestWindow.height, letterbox.screen.height));
        SDL_GL_SetSwapInterval(1);
        if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) partCopy = gl::SubBufferCopy::ForCurrentContext();
        SDL_StopTextInput();
        Measure();
        if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) connection = XConnection::Of(handle.get());
    }

    void Measure() {
        glm::ivec2 pixels{};
        glm::ivec2 units{};
        SDL_GL_GetDrawableSize(handle.get(), &pixels.x, &pixels.y);
        SDL_GetWindowSize(handle.get(), &units.x, &units.y);
        letterbox.window = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
        translator.SetGeometry(letterbox, glm::max(units, 1));
    }

    /// Hands SDL's events to the translator. `heard` says that the window system has spoken.
    void Pump(bool heard) {
        const Clock::time_point now = Clock::now();
        lastPump = now;
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            heard = true;
            if (event.type == SDL_WINDOWEVENT) Measure();
            translator.Translate(event);
        }
        if (heard) lastHeard = now;
        // SDL answers some events with requests, and leaves them to be sent.
        mayHoldRequests = true;
    }

    /// Takes in what comes until `latest`, or once something has come until `soonest`, without ending the wait
    /// earlier. A time that has passed already still looks at the connection.
    void AwaitEvents(Clock::time_point soonest, Clock::time_point latest) {
        if (std::exchange(mayHoldEvents, false)) Pump(false);
        const auto end = [&] { return translator.HasEvents() ? std::min(soonest, latest) : latest; };
        // Whether Xlib's queue is known to be empty, because nothing has read the connection since it was.
        bool isQueueEmpty = false;
        for (;;) {
            SendRequests();
            const Clock::duration left = std::max(end() - Clock::now(), Clock::duration());
            const Wake wake = connection->HoldsEvents() ? Wake::Queued : WaitToRead(connection->Descriptor(), left);
            isQueueEmpty = wake == Wake::AtTime;
            if (isQueueEmpty) break;
            // A signal may be SIGTERM, which SDL only turns into a quit while it is asked for events.
            Pump(wake != Wake::Signal);
            // A lost connection stays readable until Xlib reports it in its own way, and what SDL leaves in Xlib's
            // queue it takes with the frame. Watching on would only spin.
            if (wake == Wake::Fault || (wake == Wake::Queued && connection->HoldsEvents())) {
                std::this_thread::sleep_until(end());
                break;
            }
            if (Clock::now() >= end()) break;
        }
        if ((!isQueueEmpty && connection->HoldsEvents()) || MayHaveEvents()) Pump(false);
        SendRequests();
    }

    /// Whether asking SDL for events might bring what neither the connection nor Xlib's queue shows.
    bool MayHaveEvents() const {
        const Clock::time_point now = Clock::now();
        return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE ||
               // The input method speaks over another channel.
               SDL_IsTextInputActive() == SDL_TRUE || now - lastHeard < kPumpsAfterActivity ||
               now - lastPump >= Display::kLongestUnasked;
    }

    /// Flushing is not free: Xlib also reads the connection then.
    void SendRequests() {
        if (std::exchange(mayHoldRequests, false)) connection->Flush();
    }

    /// SDL holds a change of focus back for 200 ms, and some of what it does for an event waits for its next pump.
    static constexpr std::chrono::milliseconds kPumpsAfterActivity{500};

    VideoSubsystem video;
    CResource<SDL_Window, SDL_DestroyWindow> handle;
    CResource<void, SDL_GL_DeleteContext> context;
    Letterbox letterbox;
    InputTranslator translator;

    /// None where the wait cannot watch the window system.
    std::unique_ptr<XConnection> connection;
    /// Presenting a frame may read events off the connection into a queue that only asking SDL reveals.
    bool mayHoldEvents = true;
    /// Whether Xlib may hold back requests, which are sent before the wait.
    bool mayHoldRequests = true;
    Clock::time_point lastPump;
    Clock::time_point lastHeard;
    /// Only GLX can show part of the window.
    std::unique_ptr<gl::SubBufferCopy> partCopy;
};

Display::Display(const DisplayOptions& options) : window_(std::make_unique<Window>(options)) {}

Display::~Display() = default;

const Letterbox& Display::GetLetterbox() const {
    return window_->letterbox;
}

PixelSize Display::DesktopSize() const {
    return UsableDesktop();
}

float Display::Dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_->handle.get()), nullptr, nullptr, &dpi);
    return dpi > 0 ? dpi : kDefaultDpi;
}

std::vector<input::Event> Display::PollEvents(std::chrono::milliseconds timeout) {
    if (timeout.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
    window_->Pump(false);
    return window_->translator.Take();
}

std::vector<input::Event> Display::TakeEventsAt(Clock::time_point time) {
    return TakeEventsBetween(time, time);
}

std::vector<input::Event> Display::TakeEventsBetween(Clock::time_point soonest, Clock::time_point latest) {
    if (!window_->connection) {
        std::this_thread::sleep_until(soonest);
        return PollEvents();
    }
    window_->AwaitEvents(soonest, latest);
    return window_->translator.Take();
}

void Display::Present(const std::optional<Rect>& part) {
    // Both talk to the X server.
    if (part && window_->partCopy) {
        window_->partCopy->Copy(*part);
    } else {
        SDL_GL_SwapWindow(window_->handle.get());
    }
    window_->mayHoldEvents = window_->mayHoldRequests = true;
}

bool Display::PresentsParts() const {
    return window_->partCopy != nullptr;
}

void Display::SetIcon(const Bitmap& icon) {
    const CResource<SDL_Surface, SDL_FreeSurface> view(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_->handle.get(), view.get());
    window_->mayHoldRequests = true;
}

void Display::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) console::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

void Display::Minimize() {
    SDL_MinimizeWindow(window_->handle.get());
    window_->mayHoldRequests = true;
}

void Display::SetTextInput(bool enabled) {
    enabled ? SDL_StartTextInput() : SDL_StopTextInput();
    window_->mayHoldRequests = true;
}

}  // namespace platform
