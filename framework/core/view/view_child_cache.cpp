/*
 * Maps a parent's instance id and a child name to a handle. An expired child counts as a miss and
 * keeps its entry until Put refills it; a whole family goes when Check finds its parent expired.
 */
#include "framework/core/view/view_child_cache.h"

#include "framework/core/objects/mvcvm_object_extentions.h"
#include "framework/views/application.h"

namespace KDX {

using MvcmvObjectExtentions::IsExpired;

ViewChildCache::ViewChildCache() {
    Application::Instance().OnLoopEvent.Add(*this, &ViewChildCache::Check);
}

IView* ViewChildCache::Get(const IView& view, std::string_view name) const {
    const auto family = cache_.find(view.InstanceId());
    if (family == cache_.end() || view.Expired()) return nullptr;

    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto child = family->second.children.find(name);
    return child == family->second.children.end() || IsExpired(child->second) ? nullptr : child->second.Get();
}

void ViewChildCache::Put(IView& view, std::string_view name, IView& child) {
    Family& family = cache_[view.InstanceId()];
    // Check judges the family by this handle.
    family.parent = &view;
    Handle<IView>& entry = family.children[std::string(name)];
    if (IsExpired(entry)) entry = &child;
}

void ViewChildCache::Check() {
    std::erase_if(cache_, [](const auto& entry) { return IsExpired(entry.second.parent); });
}

}  // namespace KDX
