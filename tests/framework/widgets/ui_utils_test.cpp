/*
 * Checks the small UI helpers for query strings, colours, the device's country and loading
 * pictures. Each test sets up its own runtime, and the country and picture tests work through the
 * shared Device() state, so a runtime has to exist first.
 */
#include "framework/widgets/utilities/ui_utils.h"

#include <gtest/gtest.h>

#include "platform/reflection/reflect.h"
#include "platform/ui/graphics/image.h"
#include "tests/support/test_runtime.h"

namespace KDX::UIUtils {
namespace {

TEST(UIUtils, ReadsQueriesAndColours) {
    test::TestRuntime app;
    // Of the repeated names the last well-formed one wins. The pair with two equals signs is
    // passed over, and the fragment is not part of the query.
    EXPECT_EQ(GetUrlParameter("http://host/?a=1&b&a=3&a=4=5#a=6", "a"), "3");
    EXPECT_EQ(GetUrlParameter("http://host/a=1", "a"), "");

    // Short forms double each digit, a missing alpha becomes FF, and text that cannot be read
    // gives white.
    for (const auto& [text, color] : std::map<std::string, std::string>{{"#F80", "#FF8800FF"},
                                                                        {"#F808", "#FF880088"},
                                                                        {"#102030", "#102030FF"},
                                                                        {"Teal", "#008080FF"},
                                                                        {"#12", "#FFFFFFFF"}}) {
        EXPECT_EQ(ColorWithHtmlStr(text).ToString(), color) << text;
    }
}

TEST(UIUtils, KnowsTheRestrictedCountriesOnAndroidOnly) {
    test::TestRuntime app({.locale = "de-DE"});
    EXPECT_TRUE(IsAdRestrictArea());
    Device().locale = "ja-JP";
    EXPECT_FALSE(IsAdRestrictArea());
    // Away from Android the country is empty.
    Device().system = OperatingSystem::Desktop;
    EXPECT_EQ(GetCountry(), "");
}

TEST(UIUtils, ShowsALocalPictureAndAlwaysCallsBack) {
    test::TestRuntime app;
    const auto file = Device().dataFolder / "picture.png";
    Bitmap({3, 2}).SavePng(file);
    Image& image = Node::Create("Picture").AddComponent<Image>();

    int finished = 0;
    image.StartRoutine(SetTexture(&image, file, [&] { ++finished; }));
    // A missing file must still call back, or the wait below would never see two. The picture
    // loaded from the good file has to survive the failed load.
    image.StartRoutine(SetTexture(&image, Device().dataFolder / "missing.png", [&] { ++finished; }));
    ASSERT_TRUE(app.WaitUntil([&] { return finished == 2; }));
    ASSERT_TRUE(image.GetSprite());
    EXPECT_EQ(image.GetSprite()->size, Vec2(3, 2));
}

}  // namespace
}  // namespace KDX::UIUtils
