#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/core/tasks/engine_thread.h"
#include "framework/core/view/view_utils.h"

/// Finding views and components by their class. A missing view has none.
namespace KDX::ViewUtils {

/// The registry's `T` of that name, or its first. Throws a `KDXException` without `view`.
template <class T>
Handle<T> GetView(const IView* view, std::string_view name = {}) {
    Log::Assert(view != nullptr, "{0}", "argument is null:{this=>_IView}");
    return MvcvmObjectManager::Instance().Get<T>(name);
}

/// `GetChildNotNull` a frame later, for a node that this frame is still to make.
template <class T>
Task<Handle<T>> GetChildNotNullAsync(Handle<IView> parentView, std::string name) {
    co_await EngineThread::WaitFrame(1);
    co_return &GetChildNotNull<T>(parentView, name);
}

/// On the parent's node and below it, hidden or not.
template <class T>
std::vector<T*> GetChildrenNotNull(const IView* parentView) {
    return GetComponentsInChildren<T>(parentView, true);
}

template <class T>
Task<std::vector<Handle<T>>> GetChildrenNotNullAsync(Handle<IView> parentView) {
    co_await EngineThread::WaitFrame(1);
    const std::vector<T*> found = GetChildrenNotNull<T>(parentView);
    co_return std::vector<Handle<T>>(found.begin(), found.end());
}

template <class T>
std::vector<T*> GetComponents(const IView* view) {
    return view ? view->Transform().GetComponents<T>() : std::vector<T*>();
}

template <class T>
T* GetComponentInChildren(const IView* view, bool includeInactive = false) {
    const std::vector<T*> found = GetComponentsInChildren<T>(view, includeInactive);
    return found.empty() ? nullptr : found.front();
}

/// From the view's own node upwards.
template <class T>
std::vector<T*> GetComponentsInParent(const IView* view, bool includeInactive = false) {
    std::vector<T*> found;
    for (const Node* node = view ? &view->Transform() : nullptr; node; node = node->Parent()) {
        if (includeInactive || node->IsActiveInHierarchy()) {
            std::ranges::copy(node->GetComponents<T>(), std::back_inserter(found));
        }
    }
    return found;
}

template <class T>
T* GetComponentInParent(const IView* view, bool includeInactive = false) {
    const std::vector<T*> found = GetComponentsInParent<T>(view, includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace KDX::ViewUtils
