#pragma once

#include <memory>

#include "platform/base/math.h"

namespace platform::gl {

/// Shows part of the window's back buffer and leaves the rest of the window as it is, where the GLX driver offers
/// GLX_MESA_copy_sub_buffer. It is looked up at run time for the current context; EGL and drivers without it have
/// none, and swap the whole buffer instead.
///
/// The trap: outside the part, the window keeps what it showed before, so it must have shown a whole picture since it
/// was last exposed or resized.
class SubBufferCopy {
public:
    /// Null when the context that is current cannot do it.
    static std::unique_ptr<SubBufferCopy> ForCurrentContext();

    ~SubBufferCopy();
    SubBufferCopy(const SubBufferCopy&) = delete;
    SubBufferCopy& operator=(const SubBufferCopy&) = delete;

    /// In window pixels, y up; whole pixels. Flushes GL first.
    void Copy(const Rect& part) const;

private:
    struct Glx;
    explicit SubBufferCopy(std::unique_ptr<Glx> glx);

    std::unique_ptr<Glx> glx_;
};

}  // namespace platform::gl
