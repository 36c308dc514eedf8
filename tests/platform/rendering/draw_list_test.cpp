#include "platform/rendering/draw_list.h"

#include <limits>

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(DrawList, DropsWhatCannotBeSeen) {
    using Limits = std::numeric_limits<float>;
    DrawList list;
    list.Add({.corners = CornersOf({Limits::max(), 0, 10, 10})});
    list.Add({.corners = CornersOf({0, Limits::quiet_NaN(), 10, 10})});
    list.Add({.corners = CornersOf({5, 5, 0, 0})});
    list.Add({.corners = CornersOf({0, 0, 10, 10}), .color = kClear});
    list.Add({.corners = CornersOf({0, 0, 10, 10}), .clip = Rect{10, 0, 5, 5}});
    EXPECT_TRUE(list.Items().empty());
}

TEST(DrawList, DiffersWhenOnlyAMaterialParameterDoes) {
    Material material(std::make_shared<Shader>());
    const auto draw = [&](float time) {
        material.SetFloat("time", time);
        DrawList list;
        list.Add({.corners = CornersOf({0, 0, 10, 10})}, &material);
        return list;
    };
    EXPECT_EQ(draw(1), draw(1));
    EXPECT_NE(draw(1), draw(2));
}

}  // namespace
}  // namespace platform
