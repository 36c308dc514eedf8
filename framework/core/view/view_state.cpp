#include "framework/core/view/view_state.h"

#include "framework/core/view/view_children.h"
#include "framework/core/view/view_tree.h"
#include "platform/motion/animator.h"

namespace KDX::ViewUtils {

bool GetVisble(const IView* view) {
    return view && view->Transform().IsActive();
}

void SetVisble(IView* view, bool visible) {
    if (view && GetVisble(view) != visible) view->Transform().SetActive(visible);
}

bool GetVisible(IView* view, std::string_view name) {
    return GetChildNotNull<IView>(view, name).Visible();
}

void SetVisble(IView* view, std::string_view name, bool visible) {
    GetChildNotNull<IView>(view, name).SetVisible(visible);
}

void SetValue(IView* view, const Value& value) {
    if (auto* const receiver = dynamic_cast<ISetUIValue*>(view)) receiver->SetUIWithValue(value);
}

void PlayAnimation(IView* view, std::string_view name, int layer) {
    if (auto* const animator = GetComponent<Animator>(view)) animator->Play(name, layer);
}

}  // namespace KDX::ViewUtils
