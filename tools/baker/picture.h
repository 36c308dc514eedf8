#pragma once

#include <filesystem>

#include <cairo.h>

#include "tools/baker/owned.h"

namespace baker {

using Canvas = Owned<cairo_t, cairo_destroy>;

/// Pixels in memory, transparent at first.
class Picture {
public:
    Picture(int width, int height);

    int Width() const { return cairo_image_surface_get_width(surface_.get()); }
    int Height() const { return cairo_image_surface_get_height(surface_.get()); }
    Canvas NewCanvas() { return Canvas(cairo_create(surface_.get())); }

    /// Draws `source` with its top-left corner at (x, y), and repeats its edge pixels `extrusion` pixels outwards.
    void Paste(const Picture& source, int x, int y, int extrusion = 0);

    /// Hides the steps of slow gradients under a faint noise, the same in every run. For opaque pictures only.
    void Dither();

    /// Writes a JPEG for the extension ".jpg", and otherwise a PNG with straight alpha.
    void Save(const std::filesystem::path& file) const;

private:
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
};

}  // namespace baker
