/*
 * Finds the caret for a point by vertical distance first, so a point beyond the end of a short
 * line stays on that line.
 */
#include "platform/rendering/text_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

std::size_t TextLayout::NearestCaret(Vec2 point) const {
    const auto distance = [point](const Rect& caret) {
        return std::pair(std::abs(caret.Center().y - point.y), std::abs(caret.x - point.x));
    };
    // On a tie the first caret wins; without carets the result is 0.
    return static_cast<std::size_t>(std::ranges::min_element(carets, {}, distance) - carets.begin());
}

}  // namespace platform
