#include "platform/host/display.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/base/c_resource.h"
#include "platform/base/console.h"
#include "platform/host/input_translator.h"

namespace platform {
namespace {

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
        SDL_StopTextInput();
        Measure();
    }

    void Measure() {
        glm::ivec2 pixels{};
        glm::ivec2 units{};
        SDL_GL_GetDrawableSize(handle.get(), &pixels.x, &pixels.y);
        SDL_GetWindowSize(handle.get(), &units.x, &units.y);
        letterbox.window = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
        translator.SetGeometry(letterbox, glm::max(units, 1));
    }

    VideoSubsystem video;
    CResource<SDL_Window, SDL_DestroyWindow> handle;
    CResource<void, SDL_GL_DeleteContext> context;
    Letterbox letterbox;
    InputTranslator translator;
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
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_WINDOWEVENT) window_->Measure();
        window_->translator.Translate(event);
    }
    return window_->translator.Take();
}

void Display::Present() {
    SDL_GL_SwapWindow(window_->handle.get());
}

void Display::SetIcon(const Bitmap& icon) {
    const CResource<SDL_Surface, SDL_FreeSurface> view(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                           icon.Width() * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_->handle.get(), view.get());
}

void Display::OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) console::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

void Display::Minimize() {
    SDL_MinimizeWindow(window_->handle.get());
}

void Display::SetTextInput(bool enabled) {
    enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace platform
