/*
 * Ties a logic to its view's data: changes of the data reach `OnDataChanged`, and the data expires
 * when the logic is destroyed.
 */
#include "framework/views/logic/view_logic.h"

#include "framework/core/log/log.h"

namespace KDX {

REFLECT(UntypedViewLogic) {
    type.Base<Logic>();
}

void UntypedViewLogic::SetData(std::shared_ptr<ViewDataBase> data) {
    if (data == viewData_) return;
    viewData_ = std::move(data);
    dataChanges_ = viewData_ ? viewData_->OnDataChangedEvent.Subscribe([this] { OnDataChanged(); }) : Subscription();
}

void UntypedViewLogic::OnBeforeDestroy() {
    // Comes before `SetData(nullptr)`, which clears the pointer that this needs.
    if (viewData_) MvcmvObjectExtentions::SetExpired(*viewData_, true);
    SetData(nullptr);
    view_ = nullptr;
    Logic::OnBeforeDestroy();
}

void UntypedViewLogic::ExpectView(const IView* view, const Type& type) {
    // A null view fails too, so a caller may dereference the view afterwards.
    if (view && type.IsInstance(*view)) return;
    throw KDXException(Format("{0} to {1} fail", view ? view->ToString() : "", type.FullName()));
}

}  // namespace KDX
