/*
 * Gives every list the same snapshot, change event and expiry, built on the virtual `Count` and
 * `Item`.
 */
#include "framework/views/data/view_data_list.h"

namespace KDX {

REFLECT(IViewDataList) {
    type.Name("KDX.Engine.UI.IViewDataList");
    type.Base<IMvcvmObject, IRunOnDirt>();
}

std::vector<IViewDataList::ItemPtr> IViewDataList::GetItems() const {
    std::vector<ItemPtr> items;
    items.reserve(Count());
    for (int i = 0; i < Count(); ++i) items.push_back(Item(i));
    return items;
}

void IViewDataList::RunOnDirt() {
    // The mark is cleared before the event goes out, so a change that a listener makes meanwhile
    // is kept for a later run.
    if (std::exchange(isChanged_, false)) OnEventChangedEvent.Raise();
}

void IViewDataList::SetExpired(bool expired) {
    SharedObject::SetExpired(expired);
    if (!expired) return;
    for (const ItemPtr& item : GetItems()) {
        if (item) MvcmvObjectExtentions::SetExpired(*item, true);
    }
}

}  // namespace KDX
