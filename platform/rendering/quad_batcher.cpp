#include "platform/rendering/quad_batcher.h"

#include <algorithm>

namespace platform {
namespace {

/// Texels to the pixel. Up to here plain bilinear sampling is both sharper and cheaper than mipmaps.
constexpr float kReductionForMipmaps = 2.3F;

/// How many batches back a quad looks for its kind.
constexpr std::size_t kLookBack = 12;

bool Encloses(const Rect& outer, const Rect& inner) {
    constexpr float kSlack = 0.01F;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool IsUpright(const Corners& c) {
    return c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
}

bool IsOpaque(const Quad& quad) {
    return quad.color.a >= 1 && !quad.additive && (!quad.texture || quad.texture->IsOpaque());
}

/// Both sides count, or a card would blur while it turns over.
bool IsReduced(const Quad& quad, float deviceScale) {
    if (!quad.texture || !quad.texture->Options().mipmaps) return false;
    const Vec2 size(quad.texture->Size().width, quad.texture->Size().height);
    const auto isReducedTowards = [&](std::size_t corner) {
        const float texels = glm::length((quad.uvs[corner] - quad.uvs[0]) * size);
        return texels > glm::distance(quad.corners[corner], quad.corners[0]) * deviceScale * kReductionForMipmaps;
    };
    return isReducedTowards(1) && isReducedTowards(3);
}

/// With premultiplied colours, adding is blending with no alpha, so additive quads batch with the rest.
Rgba VertexColor(const Quad& quad) {
    const float alpha = Clamp01(quad.color.a);
    return Rgba::From((quad.color * alpha).WithAlpha(quad.additive ? 0 : alpha));
}

}  // namespace

QuadBatcher::QuadBatcher(const DrawList& list, const Letterbox& letterbox, const std::optional<Rect>& area)
    : screen_(Rect::FromMinMax({}, letterbox.ScreenSize())),
      area_(area ? area->Intersection(screen_) : screen_),
      deviceScale_(letterbox.Scale()) {
    for (const auto& [quad, material] : list.Items()) Add(quad, material ? &list.Materials()[*material] : nullptr);
}

void QuadBatcher::Add(const Quad& quad, const Material* material) {
    // Overlaps outside the area do not order anything that is painted.
    const Rect bounds = BoundsOf(quad.corners).Intersection(area_);
    if (bounds.IsEmpty() || (quad.clip && quad.clip->Intersection(bounds).IsEmpty())) return;

    State state{.texture = quad.texture,
                .material = material,
                .clip = quad.clip && !Encloses(*quad.clip, bounds) ? quad.clip : std::nullopt,
                .opaque = !material && IsOpaque(quad),
                .reduced = IsReduced(quad, deviceScale_)};
    if (state.opaque && !state.clip && IsUpright(quad.corners) && Encloses(bounds, area_)) {
        batches_.clear();
        coversArea_ = true;
    }

    Batch& batch = BatchFor(std::move(state), bounds);
    batch.quadBounds.push_back(bounds);
    const Rgba color = VertexColor(quad);
    const Vec2 toViewport = 2.0F / screen_.Size();
    for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
        batch.triangles.push_back({quad.corners[corner] * toViewport - 1.0F, quad.uvs[corner], color});
    }
}

QuadBatcher::Batch& QuadBatcher::BatchFor(State state, const Rect& bounds) {
    const auto last = batches_.rbegin() + static_cast<std::ptrdiff_t>(std::min(batches_.size(), kLookBack));
    for (auto batch = batches_.rbegin(); batch != last; ++batch) {
        if (batch->state == state) return *batch;
        if (std::ranges::any_of(batch->quadBounds, [&](const Rect& other) { return other.Overlaps(bounds); })) break;
    }
    return batches_.emplace_back(Batch{std::move(state)});
}

}  // namespace platform
