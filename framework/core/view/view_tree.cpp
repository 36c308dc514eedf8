#include "framework/core/view/view_tree.h"

#include "framework/core/objects/mvcvm_object_extentions.h"
#include "framework/core/tasks/engine_thread.h"

namespace KDX::ViewUtils {

using MvcmvObjectExtentions::IsExpired;

IView* GetParent(const IView* view) {
    const Node* const parent = view ? view->Transform().Parent() : nullptr;
    return parent ? parent->GetComponent<IView>() : nullptr;
}

void SetParent(IView* view, IView* parent, bool worldPositionStays) {
    if (!view) return;
    view->Transform().SetParent(parent ? &parent->Transform() : nullptr,
                                worldPositionStays ? Keep::World : Keep::Local);
}

bool AddChildSync(IView* parent, IView* view) {
    if (!IsAlive(parent) || !IsAlive(view)) return false;
    if (view->Parent() != parent) view->SetParent(parent);
    return true;
}

Task<> AddAsync(Handle<IView> parent, Handle<IView> view, std::optional<int> siblingIndex) {
    if (!view) {
        Log::Error("add child async fail.child view is null.parent:{0}", parent ? parent->UIViewName() : "");
        co_return;
    }
    while (!IsExpired(parent) && !IsExpired(view)) {
        if (AddChildSync(parent, view)) {
            if (siblingIndex) view->Transform().SetSiblingIndex(*siblingIndex);
            co_return;
        }
        co_await EngineThread::WaitFrame();
    }
}

IView* RemoveChild(IView* parentView, IView* view, bool autoDestroy) {
    if (!parentView || !view || !view->Transform().IsAtOrBelow(parentView->Transform())) return nullptr;

    view->Transform().SetParent(nullptr);
    if (!autoDestroy) return view;
    view->Transform().Destroy();
    return nullptr;
}

void RemoveAllChild(IView* parentView, bool autoDestroy) {
    if (!parentView) return;
    for (Node* child : parentView->Transform().Children()) autoDestroy ? child->Destroy() : child->SetParent(nullptr);
}

void Destroy(IView* view) {
    if (IsAlive(view)) MvcmvObjectExtentions::SetExpired(*view, true);
}

}  // namespace KDX::ViewUtils
