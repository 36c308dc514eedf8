#include "platform/rendering/draw_list.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// In pixels. Beyond this a float no longer tells the parts of a pixel apart.
constexpr float kFarthestCorner = 1e6F;
constexpr float kFaintestAlpha = 0.5F / 255;

/// False for NaN too.
bool IsInRange(Vec2 point) {
    return std::abs(point.x) <= kFarthestCorner && std::abs(point.y) <= kFarthestCorner;
}

bool IsVisible(const Quad& quad) {
    if (!(quad.color.a >= kFaintestAlpha)) return false;
    if (!std::ranges::all_of(quad.corners, IsInRange) || !std::ranges::all_of(quad.uvs, IsInRange)) return false;

    const Rect bounds = BoundsOf(quad.corners);
    return !bounds.IsEmpty() && (!quad.clip || (!quad.clip->IsEmpty() && bounds.Overlaps(*quad.clip)));
}

/// The pixels that a quad may paint.
Rect PaintedBy(const Quad& quad) {
    const Rect bounds = BoundsOf(quad.corners);
    return quad.clip ? bounds.Intersection(*quad.clip) : bounds;
}

}  // namespace

Rect BoundsOf(const Corners& corners) {
    const auto& [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {left, bottom, right - left, top - bottom};
}

void DrawList::Add(Quad quad, const Material* material) {
    if (!IsVisible(quad)) return;

    Item& item = items_.emplace_back(Item{std::move(quad)});
    if (!material) return;
    if (materials_.empty() || materials_.back() != *material) materials_.push_back(*material);
    item.material = materials_.size() - 1;
}

std::optional<Rect> ChangedArea(const DrawList& before, const DrawList& after) {
    if (before.Background() != after.Background() || before.ScreenPass() || after.ScreenPass() ||
        !std::ranges::equal(before.Materials(), after.Materials())) {
        return std::nullopt;
    }

    // Quads drawn in the same order on both sides paint the same pixels; anything between the equal start and the
    // equal end may have moved, appeared, gone or changed its place in the order.
    const std::span<const DrawList::Item> old = before.Items();
    const std::span<const DrawList::Item> now = after.Items();
    const std::size_t start = std::ranges::mismatch(old, now).in1 - old.begin();
    std::size_t end = 0;
    while (start + end < old.size() && start + end < now.size() &&
           old[old.size() - 1 - end] == now[now.size() - 1 - end]) {
        ++end;
    }

    Rect area;
    for (const auto& side : {old, now}) {
        for (const DrawList::Item& item : side.subspan(start, side.size() - end - start)) {
            area = area.Union(PaintedBy(item.quad));
        }
    }
    return area;
}

void DrawList::Clear() {
    items_.clear();
    materials_.clear();
    screenPass_.reset();
    background_ = kBlack;
}

}  // namespace platform
