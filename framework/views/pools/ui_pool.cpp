/*
 * Fills a pool over several frames and makes its items by copying one master node, which is loaded
 * once and kept inactive.
 */
#include "framework/views/pools/ui_pool.h"

#include <algorithm>
#include <cstdlib>

#include "framework/core/log/log.h"
#include "framework/core/tasks/engine_thread.h"
#include "framework/views/loading/view_loading.h"

namespace KDX {

std::string UntypedUIPool::PoolName() const {
    return Format("{0}${1}", GetType().FullName(), InstanceId());
}

Task<> UntypedUIPool::Run(const StepProgress& progress) {
    for (int i = 0; i < PreInitPoolItemCount(); ++i) {
        // The wait comes before an item, the first included: 5 items at 2 a frame wait before
        // items 0, 2 and 4. A load count of 0 becomes 1, which keeps the modulo valid.
        if (i % std::max(std::abs(LoadCountOnEveryFrame()), 1) == 0) co_await EngineThread::WaitFrame();
        AddFreeItem();
        progress.Report(static_cast<float>(i) / static_cast<float>(std::max(PreInitPoolItemCount(), 1)));
    }
}

Node& UntypedUIPool::CloneOrigin(const Type& viewType, Node* holder) {
    if (!origin_) {
        origin_ = ViewUtils::LoadView(viewType, UIViewPath(), false);
        Log::Assert(static_cast<bool>(origin_), "not found orgin uiview:{0}", UIViewPath());
        origin_->Transform().SetParent(holder);
        origin_->Transform().SetActive(false);
    }
    return origin_->Transform().Clone(nullptr);
}

}  // namespace KDX
