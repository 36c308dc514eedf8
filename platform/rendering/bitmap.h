#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// One pixel as it lies in memory. Trivial, so that millions are cleared and copied at the speed of bytes.
struct Rgba {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;
    std::uint8_t a;

    static Rgba From(Color color);
    Color ToColor() const;

    bool operator==(const Rgba&) const = default;
};

/// A picture in memory, as in a file: straight alpha, the top row first.
class Bitmap {
public:
    /// Pictures come from the network too; a longer side than this is refused.
    static constexpr int kLongestSide = 8192;

    Bitmap() = default;

    /// Transparent.
    explicit Bitmap(PixelSize size);
    Bitmap(PixelSize size, Rgba fill);

    /// Reads a PNG or JPEG; none for anything else.
    static std::optional<Bitmap> Decode(std::string_view encoded);

    /// The size that the header of a PNG or JPEG states.
    static std::optional<PixelSize> PeekSize(std::string_view encoded);

    static bool IsJpeg(std::string_view encoded);

    /// Creates the folders. Throws on failure.
    void SavePng(const std::filesystem::path& file) const;

    PixelSize Size() const { return size_; }
    int Width() const { return size_.width; }
    int Height() const { return size_.height; }

    /// `y` counts from the top.
    Rgba& At(int x, int y) { return pixels_[IndexOf(x, y)]; }
    const Rgba& At(int x, int y) const { return pixels_[IndexOf(x, y)]; }

    std::span<Rgba> Pixels() { return pixels_; }
    std::span<const Rgba> Pixels() const { return pixels_; }

    void FlipVertically();

    /// Half as wide and half as high, rounded down but at least 1, filtered as a GL samples its next mip level.
    /// Throws std::runtime_error should SDL fail.
    Bitmap Halved() const;

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * size_.width + x; }

    PixelSize size_;
    std::vector<Rgba> pixels_;
};

}  // namespace platform
