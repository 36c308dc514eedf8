#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "framework/core/singleton.h"
#include "framework/core/view/view_interface.h"

namespace KDX {

/// What the child lookups have found so far. It never gives out an expired view. For the main thread only.
class ViewChildCache : public Core::Singleton<ViewChildCache>, public virtual Object {
public:
    ViewChildCache();

    IView* Get(const IView& view, std::string_view name) const;
    /// A live entry is never overwritten.
    void Put(IView& view, std::string_view name, IView& child);
    /// Forgets the parents that have expired. Runs in every application loop.
    void Check();

private:
    struct Family {
        Handle<IView> parent;
        std::map<std::string, Handle<IView>, std::less<>> children;
    };

    std::unordered_map<std::uint64_t, Family> cache_;  // By the parent's instance id.
};

}  // namespace KDX
