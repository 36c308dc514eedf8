/*
 * Keeps the members of a group and answers questions about them, while the switching itself is
 * done by `Toggle::Set`. Handles that have become null are left out on reading and swept away when
 * the next toggle joins.
 */
#include "platform/ui/controls/toggle_group.h"

#include <algorithm>

#include "platform/reflection/reflect.h"
#include "platform/ui/controls/toggle.h"

namespace platform {

REFLECT(ToggleGroup) {
    type.Base<Component>();
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

// The caller gets a list of its own, so toggles may join or leave while it is being walked.
std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles(toggles_.begin(), toggles_.end());
    std::erase(toggles, nullptr);
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    const std::vector<Toggle*> toggles = Toggles();
    const auto active = std::ranges::find_if(toggles, &Toggle::IsOn);
    return active == toggles.end() ? nullptr : *active;
}

void ToggleGroup::Add(Toggle& toggle) {
    std::erase(toggles_, nullptr);
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Remove(const Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

// Refuses only when no other toggle is on.
bool ToggleGroup::MaySwitchOff(const Toggle& toggle) const {
    return allowSwitchOff_ ||
           std::ranges::any_of(Toggles(), [&](const Toggle* other) { return other != &toggle && other->IsOn(); });
}

}  // namespace platform
