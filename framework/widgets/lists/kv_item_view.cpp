/*
 * Holds one shared pair and paints it at once when a different pair arrives. After that, an update
 * paints only if the dirty flag has been raised again.
 */
#include "framework/widgets/lists/kv_item_view.h"

#include "framework/views/binding/data_binding.h"

namespace KDX {

REFLECT(KVItemView) {
    type.Base<Component, IView, ISetUIValue>();
}

void KVItemView::SetUIWithValue(const Value& value) {
    using Pair = std::shared_ptr<UIViewKVData>;
    if (!value.Is<Pair>() || value.As<Pair>() == viewData_) return;
    viewData_ = value.As<Pair>();
    IsDirt = true;
    RepaintIfDirty();
}

void KVItemView::OnDestroy() {
    BeforeDestroy();
    alive_ = false;
}

void KVItemView::OnPain() {
    if (viewData_) OnPain(*viewData_);
}

void KVItemView::OnPain(UIViewKVData& record) {
    ViewUtils::AutoApplyDataToUI(*this, &record);
}

void KVItemView::RepaintIfDirty() {
    // Lowered before painting, so a flag raised during the paint lasts until the next update.
    if (alive_ && std::exchange(IsDirt, false)) OnPain();
}

}  // namespace KDX
