/*
 * Turns a sprite, or a plain colour without one, into quads in the node's space. `BuildQuads`
 * first settles the drawn area and the part of the texture from the fit, then hands them to a
 * sector, a nine-slice or a single quad, according to the fill and the border. The helpers work in
 * fractions of a rectangle, so the same cut applies alike to positions and to texture coordinates.
 */
#include "platform/ui/graphics/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/reflection/reflect.h"
#include "platform/ui/layout/layout.h"

namespace platform {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.Min() + rect.Size() * fraction;
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return Rect::FromMinMax(PointIn(rect, fractions.Min()), PointIn(rect, fractions.Max()));
}

/// The largest part of a box, in fractions of it, that has the proportions of `shape`.
Rect LargestPart(Vec2 box, Vec2 shape, Vec2 alignment) {
    // A 200 by 100 box and a 50 by 50 shape give scales of 4 and 2, so the part is (0.5, 1) of the
    // box. An alignment of 0.5 then puts its corner at (0.25, 0).
    const Vec2 scales = box / shape;
    const Vec2 size = std::min(scales.x, scales.y) / scales;
    const Vec2 corner = (1.0F - size) * alignment;
    return Rect::FromMinMax(corner, corner + size);
}

/// The four lines that cut a length into three. Margins that do not fit shrink alike.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
    // With a length of 30 and margins of 20 and 40 the squeeze is 0.5, so the cuts from 0 lie at
    // 0, 10, 10 and 30 and the middle part vanishes.
    const float squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

/// Where a ray from the centre of the unit square leaves it, at so many turns clockwise from the top.
Vec2 RimPoint(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 ray(std::sin(angle), std::cos(angle));
    // Dividing by the longer component stretches the ray to the square's edge: an eighth of a turn
    // gives (1, 1), the top right corner.
    return 0.5F + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

}  // namespace

std::vector<std::string_view> EnumNames(ImageFit /*unused*/) {
    return {"stretch", "contain", "cover"};
}

std::vector<std::string_view> EnumNames(ImageFill /*unused*/) {
    return {"none", "fromLeft", "fromRight", "fromBottom", "fromTop", "clockwise", "anticlockwise"};
}

REFLECT(Image) {
    type.Base<Graphic>();
    type.Field("sprite", &Image::sprite_);
    type.Field("fit", &Image::fit_);
    type.Field("sliced", &Image::sliced_);
    type.Field("borderScale", &Image::borderScale_);
    type.Field("fill", &Image::fill_);
    // Goes through the setter, which keeps the amount within 0 to 1 and turns NaN into 0.
    type.Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    type.Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
    if (sprite_) GetNode().SetSize(sprite_->size);
}

SizeHint Image::GetSizeHint(Axis axis) {
    if (!sprite_) return {};

    const Border& border = sprite_->border;
    const Vec2 margins = Vec2(border.left + border.right, border.bottom + border.top) * borderScale_;
    // A sliced sprite asks only for its margins, because its middle may shrink to nothing.
    return {.preferred = (IsSliced() ? margins : sprite_->size)[IndexOf(axis)]};
}

void Image::BuildQuads(std::vector<Quad>& quads, const Rect& rect) {
    if (rect.IsEmpty()) return;

    Rect area = rect;
    Rect uv = sprite_ ? sprite_->uv : kWhole;
    if (sprite_ && fit_ == ImageFit::Contain) {
        area = PartOf(rect, LargestPart(rect.Size(), sprite_->size, GetNode().Pivot()));
    } else if (sprite_ && fit_ == ImageFit::Cover) {
        // The roles are swapped here: the area stays whole and the sprite is cut to its shape. A
        // 200 by 100 sprite in a square shows the middle half of its width.
        uv = PartOf(uv, LargestPart(sprite_->size, rect.Size(), Vec2(0.5F)));
    }

    // Tested before slicing, so a turning fill stretches the border with the rest.
    if (fill_ == ImageFill::Clockwise || fill_ == ImageFill::Anticlockwise) {
        AddSector(quads, area, uv);
    } else if (const Rect part = FilledPart(); IsSliced()) {
        AddSlices(quads, PartOf(area, part));
    } else {
        AddQuad(quads, CornersOf(PartOf(area, part)), CornersOf(PartOf(uv, part)));
    }
}

bool Image::IsSliced() const {
    // `AddSlices` reads the sprite without a test of its own and relies on this one.
    return sliced_ && fit_ == ImageFit::Stretch && sprite_ && sprite_->border != Border{};
}

Rect Image::FilledPart() const {
    switch (fill_) {
        case ImageFill::FromLeft: return {0, 0, fillAmount_, 1};
        case ImageFill::FromRight: return {1 - fillAmount_, 0, fillAmount_, 1};
        case ImageFill::FromBottom: return {0, 0, 1, fillAmount_};
        case ImageFill::FromTop: return {0, 1 - fillAmount_, 1, fillAmount_};
        // Serves `None` alone, as `BuildQuads` deals with the turning fills before it asks.
        default: return kWhole;
    }
}

void Image::AddSlices(std::vector<Quad>& quads, const Rect& rect) const {
    const Border& border = sprite_->border;
    const Rect& uv = sprite_->uv;
    // Borders are in the sprite's units. If 100 units span 0.5 of the texture, a border of 10
    // takes 0.05 of it. The border scale stays out of this, since it changes only the drawn size.
    const Vec2 uvPerUnit = uv.Size() / sprite_->size;
    const auto x = Cuts(rect.x, rect.width, border.left * borderScale_, border.right * borderScale_);
    const auto y = Cuts(rect.y, rect.height, border.bottom * borderScale_, border.top * borderScale_);
    const auto u = Cuts(uv.x, uv.width, border.left * uvPerUnit.x, border.right * uvPerUnit.x);
    const auto v = Cuts(uv.y, uv.height, border.bottom * uvPerUnit.y, border.top * uvPerUnit.y);

    // Neighbours take their common corners from the same numbers, so no crack can open between them.
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Corners{Vec2(xs[column], ys[row]), Vec2(xs[column], ys[row + 1]),
                               Vec2(xs[column + 1], ys[row + 1]), Vec2(xs[column + 1], ys[row])};
            };
            // Skips cells without area, such as those of a missing border or a squeezed middle.
            if (x[column] < x[column + 1] && y[row] < y[row + 1]) AddQuad(quads, cell(x, y), cell(u, v));
        }
    }
}

void Image::AddSector(std::vector<Quad>& quads, const Rect& rect, const Rect& uv) const {
    // Within an eighth of a turn the rim is straight, so one triangle covers it.
    constexpr float kEighth = 0.125F;
    const float direction = fill_ == ImageFill::Clockwise ? 1 : -1;
    // An amount of 0.3 gives three triangles, ending at 0.125, 0.25 and 0.3 of a turn; an amount
    // of 0 gives none.
    for (int eighth = 0; eighth * kEighth < fillAmount_; ++eighth) {
        const Vec2 first = RimPoint(direction * eighth * kEighth);
        const Vec2 last = RimPoint(direction * std::min((eighth + 1) * kEighth, fillAmount_));
        // The centre stands at both ends, which folds the quad into a triangle.
        const auto triangle = [&](const Rect& whole) {
            return Corners{whole.Center(), PointIn(whole, first), PointIn(whole, last), whole.Center()};
        };
        AddQuad(quads, triangle(rect), triangle(uv));
    }
}

void Image::AddQuad(std::vector<Quad>& quads, const Corners& corners, const Corners& uvs) const {
    quads.push_back({.corners = corners, .uvs = uvs, .texture = sprite_ ? sprite_->texture : nullptr});
}

}  // namespace platform
