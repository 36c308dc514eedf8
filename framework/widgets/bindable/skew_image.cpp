#include "framework/widgets/bindable/skew_image.h"

#include "platform/reflection/reflect.h"

namespace KDX {

REFLECT(SkewImage) {
    type.Base<Image>();
    type.Field("OffsetLeftButtom", &SkewImage::OffsetLeftButtom);
    type.Field("OffsetRightButtom", &SkewImage::OffsetRightButtom);
    type.Field("OffsetLeftTop", &SkewImage::OffsetLeftTop);
    type.Field("OffsetRightTop", &SkewImage::OffsetRightTop);
}

Vec3 SkewImage::GetOffsetVector(int vertex) const {
    switch (vertex) {
        case 0: return OffsetLeftButtom;
        case 1: return OffsetLeftTop;
        case 2: return OffsetRightTop;
        default: return OffsetRightButtom;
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
