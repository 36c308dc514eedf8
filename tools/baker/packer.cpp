/*
 * Packs sprites onto pages in horizontal shelves. Each sprite is first widened to a padded cell,
 * and the total area of the cells sets one shelf width for all pages. Pack then fills the shelves
 * from the tallest sprite down, opening a new page when the next shelf would not fit. Sprites must
 * have passed FitsOnPage beforehand.
 */
#include "tools/baker/packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace baker {
namespace {

Size CellFor(Size sprite) {
    // Rounds up to the grid and adds padding on both sides: 13 becomes 16 + 8 = 24. As every cell
    // is a multiple of kPadding, each sprite starts on the grid.
    const auto padded = [](int side) { return (side + kPadding - 1) / kPadding * kPadding + 2 * kPadding; };
    return {padded(sprite.width), padded(sprite.height)};
}

/// A width that makes a single page about square.
int ShelfWidth(std::span<const Size> sprites) {
    double area = 0;
    int widest = 0;
    for (const Size sprite : sprites) {
        const Size cell = CellFor(sprite);
        area += cell.width * cell.height;
        widest = std::max(widest, cell.width);
    }
    constexpr double kSlack = 1.15;
    // The slack allows for the gaps that shelves leave. 100 cells of 100 by 100 have a root of
    // 1000 and get shelves of about 1150, or 11 cells. The clamp needs widest to be no more than
    // kMaxPageSide, which FitsOnPage ensures.
    return std::clamp(int(std::sqrt(area) * kSlack), widest, kMaxPageSide);
}

}  // namespace

bool FitsOnPage(Size sprite) {
    const Size cell = CellFor(sprite);
    return cell.width <= kMaxPageSide && cell.height <= kMaxPageSide;
}

Packing Pack(std::span<const Size> sprites) {
    std::vector<size_t> order(sprites.size());
    std::iota(order.begin(), order.end(), 0);
    // The index breaks ties between equal heights, so the same input always gives the same layout.
    std::ranges::sort(order, {}, [&](size_t index) { return std::pair(-sprites[index].height, index); });

    const int shelf_width = ShelfWidth(sprites);
    Packing packing{.places = std::vector<Place>(sprites.size())};
    int x = 0;
    int y = 0;
    for (const size_t index : order) {
        const Size cell = CellFor(sprites[index]);
        // This cannot happen at x = 0, because a shelf is at least as wide as the widest cell. A
        // page therefore exists by the time its height is read.
        if (x + cell.width > shelf_width) {
            x = 0;
            y = packing.pages.back().height;
        }
        // Later cells on a shelf are no taller than its first, so a new page only ever starts
        // together with a new shelf, when x is 0.
        if (packing.pages.empty() || y + cell.height > kMaxPageSide) {
            packing.pages.emplace_back();
            y = 0;
        }
        packing.places[index] = {int(packing.pages.size()) - 1, x + kPadding, y + kPadding};
        x += cell.width;

        Size& page = packing.pages.back();
        // The page grows to what is used, and its height is also where the next shelf begins.
        page = {std::max(page.width, x), std::max(page.height, y + cell.height)};
    }
    return packing;
}

}  // namespace baker
