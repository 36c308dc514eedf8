#include "framework/core/view/view_interface.h"

#include "framework/core/view/view_utils.h"

namespace KDX {

IView* IView::Parent() const {
    return ViewUtils::GetParent(this);
}

void IView::SetParent(IView* parent) {
    ViewUtils::SetParent(this, parent);
}

bool IView::Visible() const {
    return ViewUtils::GetVisble(this);
}

void IView::SetVisible(bool visible) {
    ViewUtils::SetVisble(this, visible);
}

IView* IView::GetChild(std::string_view name) {
    return ViewUtils::GetChild(this, name);
}

}  // namespace KDX
