/*
 * Builds a scene of widgets from a JSON template and captures it twice, first untouched and then
 * after its list, switch, slider and text field have been used by simulated input.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/motion/tweens.h"
#include "platform/templates/template.h"
#include "tests/support/harness.h"

namespace test {
namespace {

using namespace platform;

void ShowTheEnginesWidgets() {
    const Json json = Json::parse(std::ifstream(SourceFolder() / "tests/screenshots/showcase.json"));
    Node& star = *Template(Assets(), "Showcase", json).Instantiate().FindDescendant("Star");
    // A target of -360 degrees is the starting orientation again, so only a turn counted along the
    // axes makes the star move.
    TweenRotation(star, {0, 0, -360}, 3, Turn::ByLocalAxes);
}

TEST(Showcase, AtRestAndInUse) {
    Harness player(ShowTheEnginesWidgets, {.screen = DeviceScreen({540, 1140})});
    player.Screenshot("engine/showcase");

    player.Scroll(player.Find("List"), -2);
    player.Tap("Switch");
    player.Tap("Slider");
    player.Wait(0.5);
    player.Tap("Field");
    player.Type("Zazevovu");
    player.Screenshot("engine/showcase_in_use");
    EXPECT_TRUE(player.CanTap(player.Find("Russian")));
}

}  // namespace
}  // namespace test
