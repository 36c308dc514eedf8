#include "framework/views/windows/window_of.h"

#include "framework/views/binding/data_binding.h"

namespace KDX {

REFLECT(UntypedDataWindow) {
    type.Base<Window>();
}

void UntypedDataWindow::SetData(std::shared_ptr<ViewDataBase> data) {
    // The data a window is given may be its caller's too, so the data it replaces is left as it is; what the window
    // holds when it goes expires with it. A window that has not started paints in its first update.
    if (link_.SetData(std::move(data), ViewDataLink::Former::Keep) && IsUIReady()) Window::OnUpdate();
}

void UntypedDataWindow::OnPain() {
    if (const auto data = link_.Data()) ViewUtils::AutoApplyDataToUI(*this, data.get());
}

void UntypedDataWindow::HandleCloseComplete() {
    if (const auto data = link_.Data()) data->RunOnDirt();
    Window::HandleCloseComplete();
}

void UntypedDataWindow::OnBeforeDestroy() {
    OnUnInitEvent.Raise();
    link_.Release();
    MvcmvObjectExtentions::SetExpired(*this, true);
}

}  // namespace KDX
