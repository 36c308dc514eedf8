#pragma once

#include <memory>

#include "platform/rendering/draw_list.h"
#include "platform/rendering/letterbox.h"

namespace platform {

/// Draws draw lists with OpenGL ES. Create it after the `Display`, and destroy it first.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills the window's back buffer. A material whose shader does not build is reported once, and left out.
    /// Given the list of the last call, only what changed since is painted again; the rest is kept from then.
    void Render(const DrawList& list, const Letterbox& letterbox, const DrawList* last = nullptr);

    /// The picture of the last `Render`, without the bars. Call it before the display presents.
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
