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

    Vec3 OffsetLeftButtom() const { return offsetLeftButtom_; }
    void SetOffsetLeftButtom(Vec3 offset) { AssignAndMark(offsetLeftButtom_, offset); }
    Vec3 OffsetRightButtom() const { return offsetRightButtom_; }
    void SetOffsetRightButtom(Vec3 offset) { AssignAndMark(offsetRightButtom_, offset); }
    Vec3 OffsetLeftTop() const { return offsetLeftTop_; }
    void SetOffsetLeftTop(Vec3 offset) { AssignAndMark(offsetLeftTop_, offset); }
    Vec3 OffsetRightTop() const { return offsetRightTop_; }
    void SetOffsetRightTop(Vec3 offset) { AssignAndMark(offsetRightTop_, offset); }

protected:
    void BuildQuads(std::vector<Quad>& quads, const Rect& rect) override;

private:
    Vec3 offsetLeftButtom_{0};
    Vec3 offsetRightButtom_{0};
    Vec3 offsetLeftTop_{0};
    Vec3 offsetRightTop_{0};
};

}  // namespace KDX
