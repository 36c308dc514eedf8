#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/rendering/material.h"
#include "platform/rendering/texture.h"

namespace platform {

/// Bottom left, top left, top right, bottom right.
using Corners = std::array<Vec2, 4>;

inline Corners CornersOf(const Rect& rect) {
    return {rect.Min(), {rect.x, rect.y + rect.height}, rect.Max(), {rect.x + rect.width, rect.y}};
}

/// The smallest rectangle around the corners.
Rect BoundsOf(const Corners& corners);

/// Either side of a quad is drawn. For a triangle, repeat a corner.
struct Quad {
    Corners corners{};  ///< In screen pixels, y up.
    Corners uvs = CornersOf({0, 0, 1, 1});
    Color color;
    TexturePtr texture;  ///< Null draws the plain colour.
    bool additive = false;
    std::optional<Rect> clip;  ///< In screen pixels.

    bool operator==(const Quad&) const = default;
};

/// One frame's picture, back to front. Two equal lists draw the same, so an unchanged frame can be skipped.
class DrawList {
public:
    struct Item {
        Quad quad;
        std::optional<std::size_t> material;  ///< An index into `Materials()`.

        bool operator==(const Item&) const = default;
    };

    /// Drops a quad that cannot be seen, or whose corners are not finite or absurdly far away.
    /// The material is copied as it is now.
    void Add(Quad quad, const Material* material = nullptr);

    /// Sends the finished picture through a material, which is copied as it is now.
    void SetScreenPass(const Material& material) { screenPass_ = material; }

    /// What shows where no quad does; black unless set.
    void SetBackground(Color color) { background_ = color; }

    /// Starts the next frame and keeps the storage.
    void Clear();

    std::span<const Item> Items() const { return items_; }
    std::span<const Material> Materials() const { return materials_; }
    const std::optional<Material>& ScreenPass() const { return screenPass_; }
    Color Background() const { return background_; }

    bool operator==(const DrawList&) const = default;

private:
    std::vector<Item> items_;
    std::vector<Material> materials_;
    std::optional<Material> screenPass_;
    Color background_ = kBlack;
};

/// Where `after` may look different from `before`, in screen pixels: empty when they are equal, and none when
/// anything may differ (another background, other materials or a screen pass, which reads the whole picture).
std::optional<Rect> ChangedArea(const DrawList& before, const DrawList& after);

}  // namespace platform
