#include "framework/widgets/bindable/skew_image.h"

#include "platform/reflection/reflect.h"

namespace KDX {

REFLECT(SkewImage) {
    type.Base<Image>();
    type.Property("OffsetLeftButtom", &SkewImage::OffsetLeftButtom, &SkewImage::SetOffsetLeftButtom);
    type.Property("OffsetRightButtom", &SkewImage::OffsetRightButtom, &SkewImage::SetOffsetRightButtom);
    type.Property("OffsetLeftTop", &SkewImage::OffsetLeftTop, &SkewImage::SetOffsetLeftTop);
    type.Property("OffsetRightTop", &SkewImage::OffsetRightTop, &SkewImage::SetOffsetRightTop);
}

Vec3 SkewImage::GetOffsetVector(int vertex) const {
    switch (vertex) {
        case 0: return offsetLeftButtom_;
        case 1: return offsetLeftTop_;
        case 2: return offsetRightTop_;
        default: return offsetRightButtom_;
    }
}

void SkewImage::BuildQuads(std::vector<Quad>& quads, const Rect& rect) {
    Image::BuildQuads(quads, rect);
    int vertex = 0;
    for (Quad& quad : quads) {
        for (Vec2& corner : quad.corners) corner += Vec2(GetOffsetVector(vertex++));
    }
}

}  // namespace KDX
