/*
 * Pins down the plane geometry helpers with hand-computed results and moves one view along a
 * parabola. The circle and segment checks are pure calls. The random points and the flight need a
 * test runtime, whose clock the flight test advances by hand before it runs the application loop.
 */
#include "framework/widgets/geometry/geometry.h"

#include <gmock/gmock.h>

#include "framework/core/exceptions.h"
#include "framework/core/view/canvas_view.h"
#include "framework/views/application.h"
#include "framework/widgets/geometry/parabola_2d.h"
#include "framework/widgets/geometry/vector_utils.h"
#include "tests/support/test_runtime.h"

namespace KDX {
namespace {

using namespace Algorithm2D;

// Compares by distance, so it serves two and three dimensions, and both sides must have the same
// type.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3F;
}

TEST(Geometry, Circles) {
    // Point 1 of 4 lies at 360 / 4 = 90 degrees, so the radius of 2 is added to y: 2 + 2 = 4. The
    // z of the centre is dropped.
    const auto [point, angle] = Geometry::GetPointOnCircle({1, 2, 5}, 2, 4, 1);
    EXPECT_THAT(point, IsNear(Vec3(1, 4, 0)));
    EXPECT_FLOAT_EQ(angle, 90);

    // Circles that just touch count as crossing: 1 + 0.5 equals the distance of 1.5.
    EXPECT_TRUE(Geometry::IsCross({0, 0, 0}, 1, {1.5F, 0, 0}, 0.5F));
    EXPECT_FALSE(Geometry::IsCross({0, 0, 0}, 1, {1.5F, 0, 0}, 0.4F));
}

TEST(Geometry, SegmentsAgainstTheUnitCircle) {
    const struct {
        Vec2 start, end;
        int count;
    } cases[] = {{{-2, 0}, {0, 0}, 1},   {{-2, 0}, {2, 0}, 2}, {{-3, 0}, {-2, 0}, 0},
                 {{0.5F, 0}, {5, 0}, 0}, {{-2, 2}, {2, 2}, 0}, {{2, 0}, {3, 0}, 0}};
    for (const auto& [start, end, count] : cases) {
        EXPECT_EQ(Geometry::LineSegmentIntersectCircle(start, end, {0, 0}, 1).count, count) << start.x << " " << end.x;
    }
    EXPECT_THAT(Geometry::Ray2DIntersectCircle({-2, 0}, {9, 0}, {0, 0}, 1)->intersection2, IsNear(Vec2(1, 0)));
}

TEST(VectorUtils, DrawsInTheCornersOfARingAndMeasuresClockwise) {
    test::TestRuntime app;
    const Rect outer{-3, -3, 6, 6};
    const Rect inner{-2, -2, 4, 4};
    std::set<std::pair<bool, bool>> corners;
    for (int draw = 0; draw < 64; ++draw) {
        const Vec3 point = VectorUtils::RandomV3XY(outer, inner, 7);
        // Each coordinate keeps between 2 and 3 from zero, so points fall in the four corner
        // squares and not in the strips between them.
        EXPECT_NEAR(std::abs(point.x), 2.5, 0.5);
        EXPECT_NEAR(std::abs(point.y), 2.5, 0.5);
        corners.emplace(point.x > 0, point.y > 0);
    }
    // With equal chances, 64 draws miss a corner less than once in ten million runs.
    EXPECT_EQ(corners.size(), 4U);
    EXPECT_THROW(VectorUtils::RandomV3XY(inner, outer), KDXException);

    // Angles run clockwise from the x axis: straight down is 90, plus the 10 passed in. Along the
    // axis itself the result is 360, not 0.
    EXPECT_THAT(VectorUtils::ToRataion({0, -1, 0}, 10), IsNear(Vec3(0, 0, 100)));
    EXPECT_THAT(VectorUtils::ToRataion({1, 0, 0}), IsNear(Vec3(0, 0, 360)));
}

TEST(Parabola2D, MovesItsViewWhilePlaying) {
    test::TestRuntime app;
    Node& table = Node::Create("Table");
    table.AddComponent<CanvasView>();
    Node& card = Node::Create("Card", &table);
    card.SetLocalPosition({1, 1, 0});
    Parabola2D flight({10, 10}, 90, {0, -4}, &card.AddComponent<CanvasView>());
    const auto positionAfter = [&](double seconds) {
        // The clock has to move before the loop runs, since the loop is what applies the elapsed
        // time to the view.
        app.GetClock().Advance(TimeSpan::FromSeconds(seconds));
        Application::Instance().OnLoop();
        return card.LocalPosition();
    };

    // Time that passes before Play does not count towards the flight.
    EXPECT_THAT(positionAfter(1), IsNear(Vec3(1, 1, 0)));
    flight.Play();
    // From y = 1 with speed 10 upwards and gravity -4: 1 + 10 * 2 - 2 * 2 * 2 = 13.
    EXPECT_THAT(positionAfter(2), IsNear(Vec3(1, 13, 0)));
    flight.Stop();
    EXPECT_THAT(positionAfter(2), IsNear(Vec3(1, 13, 0)));
    flight.Play();
    // Play starts over from the first position instead of resuming: one second gives 1 + 10 - 2 =
    // 9.
    EXPECT_THAT(positionAfter(1), IsNear(Vec3(1, 9, 0)));
}

}  // namespace
}  // namespace KDX
