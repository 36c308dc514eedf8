/*
 * Drives a pool of coin views by hand and as a preload step. Views handed out take their data and
 * give it up on return, and the preload step fills the pool a few items per frame while reporting
 * progress. Stepping the app by hand makes each of those frames visible.
 */
#include <gmock/gmock.h>

#include "framework/core/exceptions.h"
#include "framework/core/view/canvas_view.h"
#include "framework/data/preload/loading_win_data.h"
#include "framework/views/application.h"
#include "framework/views/pools/ui_pool.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

struct CoinData : ViewDataBase {};

struct CoinView : CanvasView, IPoolItem<CoinData> {
    static void Describe(TypeBuilder<CoinView>& type);

    std::shared_ptr<CoinData> ViewData() const override { return data; }
    void SetViewData(std::shared_ptr<CoinData> value) override { data = std::move(value); }
    void OnGetFromPoolOrNew(const std::shared_ptr<CoinData>& /*data*/) override { SetVisible(true); }
    // Dropping the data here keeps a free view from holding on to the data of its last use.
    void OnPutToPool() override { data.reset(); }

    std::shared_ptr<CoinData> data;
};

REFLECT(CoinView) {
    type.Base<CanvasView>();
}

struct CoinPool : UIPool<CoinPool, CoinView, CoinData> {
    std::string UIViewPath() const override { return path; }
    // Five items at two per frame need three frames: 2, 4, then 5.
    int PreInitPoolItemCount() const override { return 5; }
    int LoadCountOnEveryFrame() const override { return perFrame; }
    std::string path = "Coin.prefab";
    int perFrame = 2;
};

class Pools : public testing::Test {
protected:
    test::BundledApp app{{{"UIViews/Coin.prefab", R"({"components": {"CoinView": {}, "Image": {}}})"}}};
    CoinPool& coins = CoinPool::Instance();
};

TEST_F(Pools, ItemsComeBackOldestFirstUntilTheExit) {
    auto& pool = coins.Pool();
    const auto data = Make<CoinData>();
    const auto items = pool.Get({data, data, data});
    EXPECT_FALSE(app.CanTap(items[0]->Transform())) << "what the pool holds is out of play";

    pool.Put(items);
    // Returning a view twice is logged and otherwise ignored; a second entry would hand the same
    // view to two users.
    pool.Put(items[1]);
    EXPECT_EQ(app.Logged("重复回收对象:"), 1);
    items[0]->Transform().DestroyImmediately();
    // Items come back in the order they were put. The first was destroyed while free, so it is
    // passed over and items[1] is next, leaving only items[2].
    EXPECT_EQ(&pool.Get(data), items[1]);
    EXPECT_EQ(items[1]->ViewData(), data);
    EXPECT_EQ(pool.FreeCount(), 1);

    // Detached, so that it doesn't depend on its parent's end. Putting it back after the exit has
    // to destroy it instead of storing it.
    items[1]->SetParent(nullptr);
    Application::Instance().OnExit();
    pool.Put(items[1]);
    app.Step();
    EXPECT_FALSE(items[1] || items[2]);
}

TEST_F(Pools, ThePreloadStepSpreadsItsWorkOverFrames) {
    const auto progress = Make<LoadingWinData>();
    coins.AsStep()->LoadAsync(progress, 1, 0);
    // While batches are running the progress is one item behind the count: (2 - 1) / 5 = 0.2 and
    // (4 - 1) / 5 = 0.6. It reaches 1 with the fifth item, yet the step isn't complete at that
    // moment.
    for (const auto& [count, percent] : {std::pair(2, 0.2F), std::pair(4, 0.6F), std::pair(5, 1.0F)}) {
        EXPECT_FALSE(coins.IsComplate());
        app.Step();
        EXPECT_EQ(coins.FreeObjectCount(), count);
        EXPECT_FLOAT_EQ(progress->Percent, percent);
    }
    EXPECT_FALSE(coins.IsComplate());

    coins.UnLoad();
    // A batch size of 0 must not stall the loading. Five free items, not ten, show that nothing
    // from the first run is counted twice.
    coins.perFrame = 0;
    app.Await(coins.LoadAsync(progress, 1, 0));
    EXPECT_EQ(coins.FreeObjectCount(), 5);
}

TEST_F(Pools, AMissingTemplateFailsThePreloadStep) {
    coins.path = "Lost.prefab";
    EXPECT_THROW(app.Await(coins.LoadAsync(Make<LoadingWinData>(), 1, 0)), KDXEngineException);
    EXPECT_EQ(coins.GetError(), Error::LOAD_FAIL);
    EXPECT_FALSE(coins.IsComplate());
}

}  // namespace
}  // namespace KDX
