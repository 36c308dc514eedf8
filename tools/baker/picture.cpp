/*
 * Wraps a cairo image surface for composing pages, adding noise and saving to PNG or JPEG. Paste
 * draws through cairo, while Dither and Save work on the raw pixels that Pixels exposes. Cairo
 * keeps colours multiplied by alpha, so Save converts them to the straight form that gdk-pixbuf
 * expects.
 */
#include "tools/baker/picture.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>

#include <gdk-pixbuf/gdk-pixbuf.h>

#include "tools/baker/error.h"

namespace baker {
namespace {

constexpr int kDitherLevels = 2;
constexpr const char* kJpegQuality = "93";
constexpr const char* kPngCompression = "2";

/// Premultiplied 0xAARRGGBB words. Cairo never pads rows of this format.
std::span<uint32_t> Pixels(cairo_surface_t* surface) {
    // Cairo must finish pending drawing before its memory is accessed directly.
    cairo_surface_flush(surface);
    const size_t count = size_t(cairo_image_surface_get_width(surface)) * cairo_image_surface_get_height(surface);
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)), count};
}

}  // namespace

// Cairo clears a new surface, so what nothing is pasted on stays transparent.
Picture::Picture(int width, int height) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

void Picture::Paste(const Picture& source, int x, int y, int extrusion) {
    const Canvas canvas = NewCanvas();
    cairo_set_source_surface(canvas.get(), source.surface_.get(), x, y);
    // Beyond its edges the source repeats its border pixels. With an extrusion of 4, a 10 by 10
    // picture fills 18 by 18, and texture filtering at its edge finds its own colours.
    cairo_pattern_set_extend(cairo_get_source(canvas.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(canvas.get(), x - extrusion, y - extrusion, source.Width() + 2 * extrusion,
                    source.Height() + 2 * extrusion);
    cairo_fill(canvas.get());
}

void Picture::Dither() {
    // The default seed makes the noise, and so the page, the same on each run.
    std::minstd_rand random;
    for (uint32_t& pixel : Pixels(surface_.get())) {
        // Gives -2 to 2. All three channels get the same offset, which changes brightness rather
        // than hue, and the clamp keeps a channel from spilling into its neighbour.
        const int noise = int(random() % (2 * kDitherLevels + 1)) - kDitherLevels;
        uint32_t dithered = 0xff000000;
        for (const int shift : {16, 8, 0}) dithered |= std::clamp(int(pixel >> shift & 0xff) + noise, 0, 255) << shift;
        pixel = dithered;
    }
    cairo_surface_mark_dirty(surface_.get());
}

void Picture::Save(const std::filesystem::path& file) const {
    const Owned<GdkPixbuf, g_object_unref> straight(gdk_pixbuf_new(GDK_COLORSPACE_RGB, true, 8, Width(), Height()));
    // Pixels of four bytes already meet gdk-pixbuf's row alignment, so one pointer can run through
    // all the rows.
    guchar* byte = gdk_pixbuf_get_pixels(straight.get());
    for (const uint32_t pixel : Pixels(surface_.get())) {
        const uint32_t alpha = pixel >> 24;
        // Half of alpha is added to round to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 =
        // 128. Alpha 0 is set apart to avoid dividing by zero.
        for (const int shift : {16, 8, 0}) *byte++ = alpha ? ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha : 0;
        *byte++ = alpha;
    }

    // Any extension other than ".jpg" is saved as PNG.
    const bool jpeg = file.extension() == ".jpg";
    if (!gdk_pixbuf_save(straight.get(), file.c_str(), jpeg ? "jpeg" : "png", nullptr, jpeg ? "quality" : "compression",
                         jpeg ? kJpegQuality : kPngCompression, nullptr)) {
        throw Error(file, "cannot be written");
    }
}

}  // namespace baker
