#include "framework/core/view/view_placement.h"

#include "framework/core/exceptions.h"
#include "platform/text/format.h"

namespace KDX::ViewUtils {
namespace {

void RequireParents(const IView& view, const IView& other) {
    if (view.Parent() && other.Parent()) return;
    throw KDXEngineException(Format("[{0}] or [{1}] parent is null.", view.ToString(), other.ToString()));
}

}  // namespace

Vec2 GetSize(const IView* view) {
    return view ? view->Transform().Size() : Vec2(0);
}

void SetSize(IView* view, Vec2 size) {
    if (view) view->Transform().SetSize(size);
}

void SetPosition(IView* view, const IView* target, Vec3 offset) {
    if (!view || !target) return;
    RequireParents(*view, *target);
    SetLocalPosition(view, view->Transform().Parent()->WorldToLocal(target->Transform().WorldPosition()), offset);
}

void SetLocalPosition(IView* view, Vec3 localPosition, Vec3 offset) {
    if (!view) return;
    RequireParents(*view, *view);
    view->Transform().SetLocalPosition(localPosition + offset);
}

void SetLocalPositionWithOffset(IView* view, Vec3 offset) {
    if (view) SetLocalPosition(view, view->Transform().LocalPosition(), offset);
}

}  // namespace KDX::ViewUtils
