/*
 * Runs the life of a view that shows data through a logic object. Creation links the two, a dirty
 * flag gathers changes until the late update repaints, and work that needs data waits in routines
 * until there is some. Destruction releases the link and expires the view.
 */
#include "framework/views/view.h"

#include "framework/core/tasks/view_thead_extentions.h"
#include "framework/core/view/view_tree.h"
#include "framework/views/binding/event_wiring.h"

namespace KDX {

REFLECT(UntypedView) {
    type.Base<HookedView<>, IViewUIReady>();
}

Task<> UntypedView::WaitViewDataReady() {
    return ViewTheadExtentions::WaitUtil(this, [this] { return Ready(); });
}

void UntypedView::OnRepain() {
    // Cleared before painting, so that a change made by OnPain itself asks for another repaint
    // instead of being lost.
    if (std::exchange(isUIDirt_, false)) OnPain();
}

void UntypedView::AddAsync(IView* child) {
    ViewUtils::AddAsync(this, child);
}

bool UntypedView::AddChildSync(IView* child) {
    return ViewUtils::AddChildSync(this, child);
}

void UntypedView::Remove(IView* child) {
    ViewUtils::RemoveChild(this, child);
}

void UntypedView::OnCreate() {
    const auto logic = GetLogic();
    // Data set before creation is kept; MakeData runs only without it.
    link_.SetData(Ready() ? link_.Data() : MakeData(), ViewDataLink::Former::Expire);
    logic->SetView(this);
    HookedView::OnCreate();
}

void UntypedView::OnEnable() {
    StartRoutine(NotifyEnabled());
}

void UntypedView::OnBeforePain() {
    ViewUtils::InitViewProperty(*this);
    StartRoutine(WireEvents());
}

void UntypedView::OnBeforeDestroy() {
    // First, because GetLogic then returns null and cannot make a new logic for the released link.
    isAlive_ = false;
    link_.Release();
    SetExpired(true);
}

void UntypedView::OnDestroy() {
    isUIDirt_ = false;
    BeforeDestroy();
    HookedView::OnDestroy();
}

std::shared_ptr<UntypedViewLogic> UntypedView::GetLogic() {
    if (!Alive()) return nullptr;
    if (!link_.GetLogic()) link_.SetLogic(MakeLogic());
    return link_.GetLogic();
}

Routine UntypedView::NotifyEnabled() {
    co_await WaitViewDataReady();
    if (Alive()) OnEnableForceSetAnimatorStateHandler();
}

Routine UntypedView::WireEvents() {
    co_await WaitViewDataReady();
    if (Alive()) ViewUtils::RegisterUIEventsAsync(this);
}

}  // namespace KDX
