#pragma once

#include <span>
#include <vector>

namespace baker {

inline constexpr int kMaxPageSide = 4096;

/// Pixels kept around each sprite, and the grid that sprites start on: one texel of the second mip level.
inline constexpr int kPadding = 4;

struct Size {
    int width = 0;
    int height = 0;
};

struct Place {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct Packing {
    std::vector<Size> pages;
    /// One for each sprite, in the order given.
    std::vector<Place> places;
};

bool FitsOnPage(Size sprite);

/// Lays the sprites on shelves, tallest first, on pages no larger than they need be. Each must fit on a page.
Packing Pack(std::span<const Size> sprites);

}  // namespace baker
