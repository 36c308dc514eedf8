/*
 * Runs the preload steps against one shared progress object, in an app whose bundle contents are
 * given inline. Each step is handed that object, the number of steps and its own index, and moves
 * the progress only within its own share. The tests follow steps from loading through completion
 * to unloading, and check what a failed step leaves behind.
 */
#include <gmock/gmock.h>

#include "framework/core/tasks/engine_thread.h"
#include "framework/core/view/canvas_view.h"
#include "framework/data/localization/i18_tables.h"
#include "framework/data/preload/json_configure_pre_loader.h"
#include "framework/data/preload/load_func.h"
#include "framework/data/preload/load_resouces.h"
#include "framework/data/preload/pre_load_view.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

struct ShopWin : CanvasView {};

struct Preload : testing::Test {
    // ShopWin includes Kit/Panel, which in turn includes Base/Node, so its two dependencies are
    // found only by following the chain past the first include.
    test::BundledApp app{{
        {"Configure/json/en.json", R"([{"Id":1,"Key":"hi","Value":"Hello"}])"},
        {"UIViews/Windows/ShopWin.prefab", R"({"include": "UIViews/Kit/Panel"})"},
        {"UIViews/Kit/Panel.prefab", R"({"include": "UIViews/Base/Node"})"},
        {"UIViews/Base/Node.prefab", "{}"},
    }};
    std::shared_ptr<LoadingWinData> data = Make<LoadingWinData>();
};

TEST_F(Preload, TheLastStepCompletesTheProgressWhateverTheCount) {
    for (int count = 1; count <= 100; ++count) {
        data->Percent = 0;
        // The last step, done in full, has to reach the end for each count: with 3 steps that is
        // (2 + 1) / 3. Percent is reset first because a lower report doesn't take it back, as the
        // check after the loop shows.
        data->SetPercent(1, count, count - 1);
        EXPECT_TRUE(data->IsComplate()) << count;
    }
    data->SetPercent(0, 2, 0);
    EXPECT_EQ(data->LoadingText(), "Loading (100.0%)");
}

TEST_F(Preload, StepsShareTheProgressAndItsEndIsToldOnce) {
    int completions = 0;
    const Subscription listener = data->OnLoadComplateEvent.Subscribe([&] { ++completions; });
    const std::vector<std::shared_ptr<IPreLoad>> steps{
        std::make_shared<LoadResouces>("assets.kdxgameapp.gamedynamicres.configure.json"),
        std::make_shared<JsonConfigurePreLoader<I18Array>>()->SetName("en"),
        std::make_shared<LoadResouces>("missing"),
        std::make_shared<LoadFunc>(nullptr),
    };
    for (int index = 0; index < 4; ++index) {
        // Step 1 of 4 ends at (1 + 1) / 4 = 0.5. The missing resource and the null function
        // complete as well, so neither holds up the progress.
        app.Await(steps[index]->LoadAsync(data, 4, index));
        EXPECT_TRUE(steps[index]->IsComplate());
        EXPECT_FLOAT_EQ(data->Percent, static_cast<float>(index + 1) / 4);
    }
    app.Step();
    // Neither pausing after the end nor another frame may raise the completion event again.
    data->SetPause(true);
    app.Step();
    EXPECT_EQ(completions, 1);

    const auto table = MvcvmObjectManager::Instance().Get<I18Array>("en");
    ASSERT_TRUE(table);
    steps[1]->UnLoad();
    EXPECT_TRUE(table->Expired());
}

TEST_F(Preload, AWindowsBundlesAreLoadedButTheWindowIsNotBuilt) {
    EXPECT_EQ(PreLoadView<ShopWin>::GetWindowsDepAbNames().size(), 2U);
    std::set<float> shown;
    // A set keeps each distinct percentage once, however often the event repeats it.
    const Subscription listener = data->OnDataChangedEvent.Subscribe([&] { shown.insert(data->Percent); });

    app.Await(std::make_shared<PreLoadView<ShopWin>>()->LoadAsync(data, 1, 0));
    app.Step();
    EXPECT_THAT(shown, testing::ElementsAre(0.5F, 1));
    EXPECT_EQ(app.Logged("异步加载AB"), 3);
    EXPECT_EQ(CurrentScene().Roots().size(), 1U);
}

// Ends on a pool thread, so the step receives its result away from the engine thread.
Task<Handle<Node>> EndOnAWorker(Handle<Node> node) {
    co_await EngineThread::SwitchToThreadPool();
    co_return node;
}

TEST_F(Preload, UnloadingDestroysWhatAFunctionYielded) {
    const Handle node = &Node::Create("Loaded");
    const auto step = std::make_shared<AsyncLoadFunc<Node>>([&] { return EndOnAWorker(node); });
    app.Await(step->LoadAsync(data, 1, 0));
    step->UnLoad();
    // A second unload must be harmless, though the node was already given up by the first.
    step->UnLoad();
    app.Step();
    EXPECT_FALSE(node);
}

TEST_F(Preload, AStepThatThrowsFailsAndNeverCompletes) {
    const std::vector<std::shared_ptr<IPreLoad>> steps{
        std::make_shared<JsonConfigurePreLoader<I18Array>>()->SetName("missing"),
        std::make_shared<LoadFunc>([]() -> Handle<Object> { throw KDXException("broken"); }),
    };
    for (const auto& step : steps) {
        // The task is not awaited, so its exception ends up in the app's list instead of being
        // thrown here. Taking the list empties it for the next step.
        step->LoadAsync(data, 1, 0);
        app.Step(3);
        EXPECT_EQ(step->GetError(), Error::LOAD_FAIL);
        EXPECT_FALSE(step->IsComplate());
        EXPECT_EQ(app.TakeExceptions().size(), 1U);
    }
    EXPECT_EQ(data->Percent, 0);
}

}  // namespace
}  // namespace KDX
