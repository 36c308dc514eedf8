#include "platform/rendering/gl/sub_buffer_copy.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/base/c_resource.h"
#include "platform/text/strings.h"

namespace platform::gl {
namespace {

constexpr std::string_view kExtension = "GLX_MESA_copy_sub_buffer";

/// The library through which SDL reaches GLX. Linking it would load GLX also where SDL takes EGL, and asking SDL
/// for the functions is worse: there EGL looks them up, and hands out a stub for any name that starts with "gl".
constexpr const char* kGlxLibrary = "libGL.so.1";

// Of the GLX and Xlib ABI, which is all that is needed here.
using XDisplay = void*;
using Context = void*;
using Drawable = unsigned long;
constexpr int kGlxScreen = 0x800C;
constexpr int kSuccess = 0;

using GetCurrentContext = Context (*)();
using GetCurrentDisplay = XDisplay (*)();
using GetCurrentDrawable = Drawable (*)();
using QueryContext = int (*)(XDisplay, Context, int attribute, int* value);
using QueryExtensions = const char* (*)(XDisplay, int screen);
using GetProcAddress = void (*(*)(const unsigned char* name))();
using CopySubBuffer = void (*)(XDisplay, Drawable, int x, int y, int width, int height);

template <typename Function>
Function Find(void* library, const char* name) {
    return reinterpret_cast<Function>(SDL_LoadFunction(library, name));
}

bool Lists(std::string_view extensions, std::string_view name) {
    const std::vector<std::string> names = Split(extensions, ' ');
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

struct SubBufferCopy::Glx {
    CResource<void, SDL_UnloadObject> library{SDL_LoadObject(kGlxLibrary)};
    XDisplay display = nullptr;
    Drawable drawable = 0;
    CopySubBuffer copy = nullptr;
};

std::unique_ptr<SubBufferCopy> SubBufferCopy::ForCurrentContext() {
    auto glx = std::make_unique<Glx>();
    void* const library = glx->library.get();
    if (!library) return nullptr;
    const auto currentContext = Find<GetCurrentContext>(library, "glXGetCurrentContext");
    const auto currentDisplay = Find<GetCurrentDisplay>(library, "glXGetCurrentDisplay");
    const auto currentDrawable = Find<GetCurrentDrawable>(library, "glXGetCurrentDrawable");
    const auto queryContext = Find<QueryContext>(library, "glXQueryContext");
    const auto queryExtensions = Find<QueryExtensions>(library, "glXQueryExtensionsString");
    const auto getProcAddress = Find<GetProcAddress>(library, "glXGetProcAddressARB");
    if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !queryExtensions ||
        !getProcAddress) {
        return nullptr;
    }

    // Where SDL has made an EGL context, no GLX one is current.
    const Context context = currentContext();
    glx->display = currentDisplay();
    glx->drawable = currentDrawable();
    int screen = 0;
    if (!context || !glx->display || glx->drawable == 0 ||
        queryContext(glx->display, context, kGlxScreen, &screen) != kSuccess) {
        return nullptr;
    }
    const char* const extensions = queryExtensions(glx->display, screen);
    if (!extensions || !Lists(extensions, kExtension)) return nullptr;
    glx->copy =
        reinterpret_cast<CopySubBuffer>(getProcAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!glx->copy) return nullptr;
    return std::unique_ptr<SubBufferCopy>(new SubBufferCopy(std::move(glx)));
}

SubBufferCopy::SubBufferCopy(std::unique_ptr<Glx> glx) : glx_(std::move(glx)) {}

SubBufferCopy::~SubBufferCopy() = default;

void SubBufferCopy::Copy(const Rect& part) const {
    const glm::ivec2 min(glm::round(part.Min()));
    const glm::ivec2 max(glm::round(part.Max()));
    if (max.x <= min.x || max.y <= min.y) return;
    glx_->copy(glx_->display, glx_->drawable, min.x, min.y, max.x - min.x, max.y - min.y);
}

}  // namespace platform::gl
