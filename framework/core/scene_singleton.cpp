#include "framework/core/scene_singleton.h"

#include <fmt/format.h>

#include "framework/prelude.h"
#include "platform/base/console.h"
#include "platform/scene/scene.h"

namespace KDX::detail {

Component* SceneSingletonSlot::FindOrCreate(const Type& type) {
    if (applicationIsQuitting_) {
        console::Warning(fmt::format(
            "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
            type.FullName()));
        return nullptr;
    }
    const std::scoped_lock lock(lock_);
    if (instance_) return instance_;

    std::vector<Component*> found = CurrentScene().FindComponents<Component>();
    std::erase_if(found, [&](const Component* component) { return !type.IsInstance(*component); });

    if (found.empty()) {
        // Dormant, so that the instance is known by the time its creation hook asks for it.
        DormantTree tree("(singleton) " + type.FullName(), nullptr);
        instance_ = &tree.Root().AddComponent(type);
        const Node& node = tree.Wake();
        console::Info(fmt::format(
            "[Singleton] An instance of {} is needed in the scene, so '{}' was created with PersistAcrossScenes.",
            type.FullName(), node.ToString()));
        return instance_;
    }

    instance_ = found.front();
    if (found.size() > 1) {
        console::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopenning the scene might fix it.");
    } else {
        console::Info("[Singleton] Using instance already created: " + instance_->GetNode().Name());
    }
    return instance_;
}

}  // namespace KDX::detail
