/*
 * Checks the portrait default and the letterbox arithmetic.
 */
#include "platform/host/display.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Display, DefaultsToPortrait) {
    const Display display({.offscreen = true});
    const PixelSize size = display.ScreenSize();
    EXPECT_EQ(size.width * 16, size.height * 9);
    EXPECT_NEAR(size.height, display.DesktopSize().height * 0.9, 16);
}

TEST(Letterbox, MapsWindowPointsToTheScreen) {
    const Letterbox wide{.screen = {540, 960}, .window = {1000, 480}};
    // The height limits the scale to 480 / 960 = 0.5, which leaves (1000 - 270) / 2 = 365 at each
    // side.
    EXPECT_EQ(wide.Viewport(), (Rect{365, 0, 270, 480}));
    EXPECT_EQ(wide.ToScreen({500, 120}), Vec2(270, 240));
}

}  // namespace
}  // namespace platform
