/*
 * Carries a change of view data to its listeners and cleans up at its end. SetDirt only sets a
 * mark; RunOnDirt clears it, raises the change event and then calls ApplyDataHandler. Before
 * destruction the object stops following other data and expires its cached lists and those in its
 * described members.
 */
#include "framework/views/data/view_data_base.h"

#include "framework/core/log/log.h"
#include "framework/views/binding/data_binding.h"
#include "framework/views/data/view_data_list.h"

namespace KDX {

// The base describes no member, so that binding looks for no node on its account.
REFLECT(ViewDataBase) {
    type.Name("KDX.Engine.UI.ViewDataBase");
    type.Base<IMvcvmObject, IRunOnDirt, InitAfterGameResLoaded>();
    type.Event("OnDataChangedEvent", &ViewDataBase::OnDataChangedEvent).Mark<DisibleDataEventAttribute>();
}

void ViewDataBase::SetDirt() {
    MvcmvObjectExtentions::SetDirt(*this, true);
}

void ViewDataBase::RunOnDirt() {
    // Cleared first, so that a listener's own change is not lost.
    MvcmvObjectExtentions::SetDirt(*this, false);
    RunOnDataDirt();
}

void ViewDataBase::RunOnDataDirt() {
    OnDataChangedEvent.Raise();
    ApplyDataHandler();
}

void ViewDataBase::Monitor(const std::shared_ptr<DataBase>& data) {
    if (!monitored_.Add(data.get())) Log::Error("data is null or exists,ignore.");
}

void ViewDataBase::MonitorViewData(const std::shared_ptr<ViewDataBase>& data) {
    if (!monitored_.Add(data.get())) Log::Error("view data is null or exists,ignore.");
}

void ViewDataBase::KeepHandler(const Object& view, Subscription handler) {
    viewHandlers_.emplace(view.InstanceId(), std::move(handler));
}

void ViewDataBase::InitAfterResLoaded() {
    // Set before OnInit, so that an override already finds it true.
    isInited_ = true;
    OnInit();
}

void ViewDataBase::OnBeforeDestroy() {
    monitored_.Clear();
    // The cache is taken away before its lists expire, so GetOrAddWithCache returns null from here
    // on instead of building another list.
    for (const auto& [key, list] : std::exchange(jsonArrayListCache_, std::nullopt).value_or(ListCache())) {
        if (list) MvcmvObjectExtentions::SetExpired(*list, true);
    }
    ViewUtils::DestroyListArrayFields(*this);
}

}  // namespace KDX
