/*
 * Modify applies a group's alpha and hit blocking to the UiState, while controls learn whether
 * they may react from AllowsInteraction.
 */
#include "platform/ui/canvas/canvas_group.h"

#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(CanvasGroup) {
    type.Base<UiComponent>();
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Field("interactable", &CanvasGroup::interactable_);
    type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_);
}

// Climbs parent by parent to the top. One enabled group that is not interactable is enough to
// refuse; disabled groups are passed over.
bool CanvasGroup::AllowsInteraction(const Node& node) {
    const auto* const group = node.GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable_) return false;
    return !node.Parent() || AllowsInteraction(*node.Parent());
}

void CanvasGroup::Modify(UiState& state) const {
    state.tint.a *= alpha_;
    if (!blocksRaycasts_) state.hittable = false;
}

}  // namespace platform
