/*
 * Lets the toggles drive the pages. A toggle's change shows or hides its page at once; going on
 * also starts a routine that waits until the page is ready, then stores the selection and raises
 * the event. Selecting by index takes the same path through the toggle, but stores the index
 * beforehand.
 */
#include "framework/widgets/selection/tab_controller.h"

#include <algorithm>

#include "framework/core/log/log.h"
#include "framework/core/view/canvas_view.h"
#include "framework/views/view_ui_ready.h"
#include "platform/tasks/waits.h"

namespace KDX {
namespace {

// Gives a page node without a view a CanvasView, so there is always something to show or hide.
IView& PageViewOf(const TabData& tab) {
    IView* const view = tab.TabPannel->GetComponent<IView>();
    return view ? *view : tab.TabPannel->AddComponent<CanvasView>();
}

bool IsPageReady(const TabData& tab) {
    const auto* const page = tab.TabPannel->GetComponent<IViewUIReady>();
    return !page || page->Ready();
}

}  // namespace

REFLECT(TabData) {
    type.Field("toggle", &TabData::Toggle);
    type.Field("tabPannel", &TabData::TabPannel);
}

REFLECT(TabController) {
    type.Base<HookedView<>>();
    type.Field("TabData", &TabController::tabs_);
    type.Field("mDefaultSelected", &TabController::selected_);
    type.Event("OnTabSelectChangedEvent", &TabController::OnTabSelectChangedEvent);
}

void TabController::SetSelectedIndex(int index) {
    // Without tabs the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow.
    if (tabs_.empty()) return;
    const int clamped = std::clamp(index, 0, Count() - 1);
    if (clamped == selected_) return;
    // Stored before the toggle is switched, so that the routine this starts finds the index
    // already selected and does not switch it again.
    selected_ = clamped;
    tabs_[selected_].Toggle->SetIsOn(true);
}

void TabController::SetSelectedInvorkForRegisterEvent() {
    if (!tabs_.empty()) OnSelectedGroupChanged(std::clamp(selected_, 0, Count() - 1), true);
}

void TabController::BeforeDestroy() {
    isAlive_ = false;
    HookedView::BeforeDestroy();
}

void TabController::OnCreate() {
    HookedView::OnCreate();
    // Only matters for an index out of range: with three tabs, 7 becomes 2, while 1 returns
    // unchanged.
    SetSelectedIndex(selected_);
    for (int i = 0; i < Count(); ++i) {
        tabs_[i].Index = i;
        tabs_[i].TabPannel->SetActive(false);
    }
}

void TabController::OnBeforePain() {
    if (auto* const group = GetNode().GetComponent<ToggleGroup>()) group->SetAllowSwitchOff(false);
    InitTabContoller();
}

void TabController::OnDestroy() {
    BeforeDestroy();
    HookedView::OnDestroy();
}

void TabController::SetShowStatus(const TabData& tab, bool show) {
    PageViewOf(tab).SetVisible(show);
}

void TabController::InitTabContoller() {
    Log::Assert(!tabs_.empty(), "TabData is null");
    // The toggles get their first state before the loop below adds its handlers, so those do not
    // answer it.
    for (int i = 0; i < Count(); ++i) {
        tabs_[i].Index = i;
        tabs_[i].Toggle->SetIsOn(i == selected_);
    }
    for (const TabData& tab : tabs_) {
        tab.Toggle->onValueChanged.Add(*this,
                                       [this, index = tab.Index](bool on) { OnSelectedGroupChanged(index, on); });
        PageViewOf(tab).Transform().SetActive(tab.Index == selected_);
    }
}

void TabController::OnSelectedGroupChanged(int index, bool show) {
    SetShowStatus(tabs_[index], show);
    if (show) StartRoutine(ReportWhenReady(index));
}

Routine TabController::ReportWhenReady(int index) {
    // If tab 1 waits as choice 1 and tab 2 is then chosen as choice 2, the first routine wakes,
    // sees the mismatch and ends without reporting.
    const int choice = ++choices_;
    while (!IsPageReady(tabs_[index])) {
        co_await WaitNextFrame();
        if (choice != choices_) co_return;
    }
    SetSelectedIndex(index);
    tabs_[index].Index = index;  // A controller that was never shown has not numbered its tabs.
    OnTabSelectChangedEvent.Raise(tabs_[index]);
}

}  // namespace KDX
