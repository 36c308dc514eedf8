/*
 * Checks how the application starts and exits with a root view, and how views are scaled to that
 * root or to their parent. The root's size is passed in through OnInit, so a test changes the
 * screen to fit by calling OnInit again with another view.
 */
#include "framework/views/application.h"

#include <gtest/gtest.h>

#include "framework/core/view/canvas_view.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/adapter_full_to_parent.h"
#include "framework/views/adapter_utils.h"
#include "tests/support/test_runtime.h"

namespace KDX {
namespace {

CanvasView& MakeView(Vec2 size, Node* parent = nullptr) {
    Node& node = Node::Create("Win", parent);
    node.SetSize(size);
    return node.AddComponent<CanvasView>();
}

TEST(Application, StartsTheLogAndTakesTheDesignSize) {
    test::TestRuntime app;
    AppSetting::Default().EnableLog = true;
    // The fractions are there to be dropped: 1080.9 has to come out as 1080 and 1920.2 as 1920.
    AppSetting::Default().Design = {1080.9F, 1920.2F};
    Application::Instance().OnInit(MakeView({1, 1}));

    EXPECT_TRUE(app.HasLogged("[ KDX INFO ] KDX GameFramework: V3.1.475"));
    EXPECT_TRUE(app.HasLogged("Device Screen:540X960"));
    EXPECT_FALSE(app.HasLogged(AppSetting::Default().EKBaseString()));
    EXPECT_EQ(AdapterUtils::DesignW(), 1080);
    EXPECT_EQ(AdapterUtils::DesignH(), 1920);

    Application::Instance().OnExit();
    EXPECT_FALSE(Application::Instance().IsAlive());
    EXPECT_TRUE(app.HasLogged("KDX GameApp exit."));
}

TEST(AdapterUtils, FitsOnlyAWindowOfTheDesignSize) {
    test::TestRuntime app;
    AppSetting::Default().EnableLog = true;
    Application::Instance().OnInit(MakeView({1080, 2400}));

    const CanvasView& designed = MakeView({720, 1280});
    // The width sets the scale, 1080 / 720 = 1.5, and the height is stretched to fill the root at
    // that scale: 2400 / 1.5 = 1600.
    AdapterUtils::SetAdaptive(designed);
    EXPECT_EQ(designed.Transform().LocalScale(), Vec3(1.5F));
    EXPECT_EQ(designed.Transform().Size(), Vec2(720, 1600));

    const CanvasView& tooWide = MakeView({722, 1280});
    // Two units too wide is enough to be refused: the scale stays 1 and the log names the view and
    // its size.
    AdapterUtils::SetAdaptive(tooWide);
    EXPECT_EQ(tooWide.Transform().LocalScale(), Vec3(1));
    EXPECT_TRUE(app.HasLogged("Win 设计尺寸必须为720 X 1280 ,缩放大小必须为1,但是当前为:722 X 1280"));

    // A root without any size gives no usable ratio, so the view must keep its own size.
    Application::Instance().OnInit(MakeView({0, 0}));
    const CanvasView& underNothing = MakeView({720, 1280});
    AdapterUtils::SetAdaptive(underNothing);
    EXPECT_EQ(underNothing.Transform().Size(), Vec2(720, 1280));
}

TEST(AdapterFullToParent, GrowsToCoverAndNeverShrinks) {
    test::TestRuntime app;
    Node& parent = MakeView({300, 200}).Transform();
    Node& node = MakeView({100, 100}, &parent).Transform();
    // The parent is 3 times as wide and 2 times as high, and the larger ratio, 3, covers both
    // directions. The later parent of 50 by 50 would need only 0.5, but the scale stays at 3.
    node.AddComponent<AdapterFullToParent>();
    app.Step();
    parent.SetSize({50, 50});
    app.Step();
    EXPECT_EQ(node.LocalScale(), Vec3(3));

    node.SetLocalScale({0.1F, 0.2F, 1});
    app.Step();
    EXPECT_EQ(app.TakeExceptions().size(), 1U);
}

}  // namespace
}  // namespace KDX
