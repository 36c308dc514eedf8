/*
 * Looks up views that a window loads at run time, from above and from below, with waiting and
 * immediate queries.
 */
#include "framework/views/loading/view_queries.h"

#include <gmock/gmock.h>

#include "framework/core/view/canvas_view.h"
#include "framework/views/windows/window_of.h"
#include "tests/framework/bundled_app.h"

namespace KDX {
namespace {

using namespace ViewUtils;
using testing::ElementsAre;

struct HostData : ViewDataBase {};
struct HostWin : WindowOf<HostData> {};

TEST(ViewQueries, FindWhatAWindowHasLoaded) {
    test::BundledApp app(bundles::Files{{"UIViews/Part.prefab", R"({"components": {"CanvasView": {}}})"}});
    auto& window = Node::Create("Host").AddComponent<HostWin>();
    EXPECT_EQ(app.Await(window.WaitUIReady()), &window);

    // Starts before the part exists, so it can finish only once the synchronous add below has
    // supplied it.
    const auto lookup = GetChildNotNullAsync<CanvasView>(&window, "Part");
    const auto first = window.AddSync<CanvasView>("Part.prefab", 0);
    EXPECT_EQ(app.Await(lookup), first);
    const auto second = app.Await(window.AddAsync<CanvasView>("Part.prefab"));

    // Hiding the first view separates the queries: the waiting one still lists both, while the
    // immediate one passes over it to the second.
    first->SetVisible(false);
    EXPECT_THAT(app.Await(GetChildrenNotNullAsync<CanvasView>(&window)), ElementsAre(first, second));
    EXPECT_EQ(GetComponentInChildren<CanvasView>(&window), second);
    EXPECT_EQ(GetComponentInParent<IView>(first), &window);
    // With true the search may return the hidden view itself; without it, the answer is the window
    // above.
    EXPECT_EQ(GetComponentInParent<IView>(first, true), first);
    EXPECT_EQ(GetView<HostWin>(first), &window);
    EXPECT_THROW(GetView<HostWin>(nullptr), KDXException);
}

}  // namespace
}  // namespace KDX
