#pragma once

#include <memory>
#include <optional>

#include "platform/rendering/draw_list.h"
#include "platform/rendering/letterbox.h"

namespace platform {

/// Draws draw lists with OpenGL ES. Create it after the `Display`, and destroy it first.
class Renderer {
public:
    /// With `drawsIntoWindow`, for a display that can present part of the window (`Display::PresentsParts`), paints
    /// straight into the window's back buffer, and a frame that changes part of the picture fills only that part.
    explicit Renderer(bool drawsIntoWindow = false);
    ~Renderer();

    /// Fills the window's back buffer. A material whose shader does not build is reported once, and left out.
    /// Given the list of the last call, only what changed since is painted again; the rest is kept from then.
    void Render(const DrawList& list, const Letterbox& letterbox, const DrawList* last = nullptr);

    /// What the last `Render` filled of the window's back buffer, in window pixels with y up: none for all of it.
    /// That part, and only that, is to be presented before the next `Render`, in a window that still shows the last
    /// picture elsewhere; give no last list after an expose.
    std::optional<Rect> WindowPart() const;

    /// The picture of the last `Render`, without the bars. Call it before the display presents. Where it draws into
    /// the window, the back buffer holds the picture only as far as the last `Render` filled it.
    Bitmap ReadBack() const;

    /// Of the last `Render`.
    int DrawCallCount() const;

    /// How many textures take up memory here. One that has died is freed by the next `Render`.
    std::size_t TextureCount() const;

private:
    class Device;
    std::unique_ptr<Device> device_;
};

}  // namespace platform
