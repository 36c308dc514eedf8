/*
 * Polls the radios below the node on each update and forces the one at the selected index on. A
 * radio that goes on, by click or by index, raises its event; the group's handler then switches
 * the others off, stores the new index and reports it. Selecting by value therefore only writes
 * the index and leaves the rest to an update.
 */
#include "framework/widgets/selection/radio_group.h"

#include <algorithm>

#include "framework/widgets/selection/list_item.h"
#include "platform/tasks/waits.h"

namespace KDX {

REFLECT(RadioGroup) {
    type.Base<HookedView<>, ISetUIValue>();
    type.Field("Seleceted", &RadioGroup::Seleceted);
    type.Event("OnSelectedChangedEvent", &RadioGroup::OnSelectedChangedEvent);
}

std::vector<Radio*> RadioGroup::RadioGroups() const {
    std::vector<Radio*> radios = GetNode().GetComponentsInChildren<Radio>();
    std::erase_if(radios, [](const Radio* radio) {
        const auto* const item = radio->GetNode().GetComponent<IListItem>();
        return item && item->IsTemplate;
    });
    return radios;
}

void RadioGroup::SetUIWithValue(const Value& value) {
    if (!value.IsNone()) StartRoutine(SelectLater(value.As<int>()));
}

void RadioGroup::OnStart() {
    Watch(RadioGroups());
    HookedView::OnStart();
}

void RadioGroup::OnUpdate() {
    const std::vector<Radio*> radios = RadioGroups();
    // First, so that a new radio that goes on below switches the others off.
    Watch(radios);
    // With three radios, 5 becomes 2 and -1 becomes 0. With none, the upper bound of -1 is applied
    // last and wins, which skips the access below.
    Seleceted = std::min(std::max(Seleceted, 0), static_cast<int>(radios.size()) - 1);
    if (Seleceted >= 0) radios[Seleceted]->SetOn(true);
}

void RadioGroup::Watch(const std::vector<Radio*>& radios) {
    if (std::ranges::equal(radios, watched_, {}, {}, &Handle<Radio>::Get)) return;

    // Old handlers go first, so a radio found in both lists is not subscribed twice.
    for (Radio* radio : watched_) {
        if (radio) radio->OnSelectedEvent.Remove(*this);
    }
    watched_.assign(radios.begin(), radios.end());
    for (Radio* radio : radios) radio->OnSelectedEvent.Add(*this, &RadioGroup::OnSelectedItem);
}

void RadioGroup::OnSelectedItem(Radio& selected) {
    const std::vector<Radio*> radios = RadioGroups();
    // The selected radio is already on, so its call returns early; those going off raise nothing.
    for (Radio* radio : radios) radio->SetOn(radio == &selected);

    const auto place = std::ranges::find(radios, &selected);
    Seleceted = place == radios.end() ? -1 : static_cast<int>(place - radios.begin());
    OnSelectedChangedEvent.Raise(Seleceted);
}

Routine RadioGroup::SelectLater(int index) {
    // Radios that the same repaint brings must be there first, or the index would be pulled into the old range.
    co_await WaitNextFrame();
    Seleceted = index;
}

}  // namespace KDX
