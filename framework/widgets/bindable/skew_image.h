#pragma once

#include <vector>

#include "framework/prelude.h"
#include "platform/ui/graphics/image.h"

namespace KDX {

/// An image whose corners are moved. Meant for a plain picture: all slices but the first only shift.
class SkewImage : public Image {
public:
    static void Describe(TypeBuilder<SkewImage>& type);

    /// Clockwise from the bottom left; every index from 3 on is the bottom right.
    Vec3 GetOffsetVector(int vertex) const;

    Vec3 OffsetLeftButtom{0};
    Vec3 OffsetRightButtom{0};
    Vec3 OffsetLeftTop{0};
    Vec3 OffsetRightTop{0};

protected:
    void BuildQuads(std::vector<Quad>& quads, const Rect& rect) override;
};

}  // namespace KDX
