/*
 * Turns PNG and JPEG bytes into tightly packed RGBA rows and back, and flips or halves such
 * pictures. Decoding first reads the stated size straight from the header, so that an oversized
 * picture is refused before SDL_image allocates anything for it. Saving and halving lend the pixel
 * storage to SDL surfaces without copying it, so the storage must outlive them.
 */
#include "platform/rendering/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/base/c_resource.h"
#include "platform/base/math.h"

namespace platform {
namespace {

using Surface = CResource<SDL_Surface, SDL_FreeSurface>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

int BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    // The cast to unsigned keeps a byte such as 0xFF from sign-extending over the bytes before it.
    // For example, 0x01 0x90 gives 1 * 256 + 144 = 400.
    for (const char byte : bytes.substr(at, length)) value = value << 8U | static_cast<std::uint8_t>(byte);
    return static_cast<int>(value);
}

std::optional<PixelSize> PngSize(std::string_view png) {
    // The signature takes 8 bytes and the first chunk's length and type 8 more; width and height
    // follow at 16 and 20.
    if (png.size() < 24) return std::nullopt;
    return PixelSize{BigEndian(png, 16, 4), BigEndian(png, 20, 4)};
}

/// Walks the segments (0xFF, a marker, a length) up to the start of the frame.
std::optional<PixelSize> JpegSize(std::string_view jpeg) {
    constexpr int kBaselineFrame = 0xFFC0;
    constexpr int kProgressiveFrame = 0xFFC2;
    // A segment's length counts its own two bytes but not the marker's, hence the 2 added: a
    // segment at 2 with length 16 leads to 20. The 9 bytes required reach to the end of a frame's
    // width.
    for (std::size_t at = kJpegSignature.size(); at + 9 <= jpeg.size(); at += 2 + BigEndian(jpeg, at + 2, 2)) {
        const int marker = BigEndian(jpeg, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // The height comes before the width in a frame, after the marker, the length and one
            // byte of precision.
            return PixelSize{BigEndian(jpeg, at + 7, 2), BigEndian(jpeg, at + 5, 2)};
        }
    }
    return std::nullopt;
}

/// SDL_image would do this on first use, but not safely from several threads.
void LoadCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

Rgba Rgba::From(Color color) {
    // Clamping comes first so that the result fits a byte. 0.5 becomes 127.5 and rounds to 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Rgba::ToColor() const {
    return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
}

// The index of the row just past the last is the pixel count: 4 by 3 gives 3 * 4 + 0 = 12.
// `IndexOf` reads `size_`, which must therefore stay declared before `pixels_`.
Bitmap::Bitmap(PixelSize size) : size_(size), pixels_(IndexOf(0, size.height)) {}

Bitmap::Bitmap(PixelSize size, Rgba fill) : size_(size), pixels_(IndexOf(0, size.height), fill) {}

bool Bitmap::IsJpeg(std::string_view encoded) {
    return encoded.starts_with(kJpegSignature);
}

std::optional<PixelSize> Bitmap::PeekSize(std::string_view encoded) {
    std::optional<PixelSize> size;
    if (encoded.starts_with(kPngSignature)) size = PngSize(encoded);
    if (IsJpeg(encoded)) size = JpegSize(encoded);

    // A four-byte side above the range of int arrives negative and fails here as well.
    const auto fits = [](int side) { return side > 0 && side <= kLongestSide; };
    return size && fits(size->width) && fits(size->height) ? size : std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) {
    const std::optional<PixelSize> size = PeekSize(encoded);
    if (!size) return std::nullopt;

    LoadCodecs();
    // SDL_TRUE hands the stream to SDL_image, which closes it even on failure. The encoded bytes
    // are read in place.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion makes a new surface before `reset` frees the old one; should it fail, the
        // null is caught below.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // The copy below relies on the decoded size being the one the header stated.
    if (!surface || PixelSize{surface->w, surface->h} != size) return std::nullopt;

    Bitmap bitmap(*size);
    const auto* const rows = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < size->height; ++y) {
        // Copied row by row, because the surface's pitch may include padding after each row.
        std::memcpy(&bitmap.At(0, y), rows + y * surface->pitch, size->width * sizeof(Rgba));
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    if (file.has_parent_path()) create_directories(file.parent_path());

    LoadCodecs();
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.data()), Width(), Height(), 32,
                                                          Width() * 4, SDL_PIXELFORMAT_RGBA32));
    if (!view || IMG_SavePNG(view.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

void Bitmap::FlipVertically() {
    std::vector<Rgba> spare(Width());
    const std::size_t rowBytes = spare.size() * sizeof(Rgba);
    // The middle row of an odd height stays put: with 5 rows, 0 swaps with 4 and 1 with 3. An
    // empty picture swaps nothing.
    for (int top = 0, bottom = Height() - 1; top < bottom; ++top, --bottom) {
        std::memcpy(spare.data(), &At(0, top), rowBytes);
        std::memcpy(&At(0, top), &At(0, bottom), rowBytes);
        std::memcpy(&At(0, bottom), spare.data(), rowBytes);
    }
}

Bitmap Bitmap::Halved() const {
    // A 5 by 1 picture becomes 2 by 1.
    Bitmap half({std::max(1, Width() / 2), std::max(1, Height() / 2)});
    // With no pixels to sample, the result stays one transparent pixel.
    if (pixels_.empty()) return half;
    const auto view = [](const Bitmap& bitmap) {
        // SDL only reads from the source; it asks for a mutable pointer all the same.
        return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.Pixels().data()), bitmap.Width(),
                                                          bitmap.Height(), 32, bitmap.Width() * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    };
    const Surface from = view(*this);
    // This surface lies over the pixels of `half`, so the stretch writes straight into the result.
    const Surface to = view(half);
    if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) {
        throw std::runtime_error(fmt::format("Cannot reduce a picture: {}", SDL_GetError()));
    }
    return half;
}

}  // namespace platform
