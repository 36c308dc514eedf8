/*
 * Drives a component through its life: created once its node is active, then enabled and disabled
 * as its own flag and its node's state change, and destroyed last. `SyncRunning` compares the
 * wanted state with the current one and calls a hook only on a difference, so callers may run it
 * after any change. Routines and bound event calls are kept with the component as well.
 */
#include "platform/scene/component.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/scene.h"

namespace platform {

REFLECT(Component) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled).Private();
}

void Component::SetEnabled(bool enabled) {
    if (enabled != enabled_) Scene::NoteShapeChange();
    enabled_ = enabled;
    SyncRunning();
}

void Component::DestroyComponent() {
    CurrentScene().ScheduleDestruction(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_) return {};

    std::erase_if(routines_, [](const auto& run) { return !run->IsRunning(); });
    // Its steps and waits, and so its pace, are those of its node's layer, wherever the node moves.
    const auto run = std::make_shared<RoutineRun>(std::move(routine), [component = Handle<Component>(this)] {
        // The handle turns null once the component is gone, and the app's layer stands in.
        return component ? component->GetNode().GetLayer() : Layer::App;
    });
    routines_.push_back(run);
    run->Start();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (const auto& run : std::exchange(routines_, {})) run->Stop();
}

void Component::Bind(Binding binding) {
    if (!binding.target) return;

    if (binding.arguments.empty()) {
        binding.event->Connect(*this, *binding.target, *binding.method).Detach();
    } else if (binding.arguments.size() == binding.method->parameters.size()) {
        // Fixed arguments replace the event's own; the lambda holds its own copy, because
        // `binding` is moved away below.
        const auto call = [binding](std::span<const Value>) {
            if (binding.target) binding.method->Invoke(*binding.target, binding.arguments);
        };
        binding.event->subscribe(*this, call).Detach();
    } else {
        throw std::invalid_argument(binding.method->name + " takes another number of arguments");
    }
    bindings_.push_back(std::move(binding));
}

std::string Component::ToString() const {
    return fmt::format("{} ({})", node_->Name(), GetType().FullName());
}

void Component::Create() {
    if (created_ || destroyed_ || !node_->IsActiveInHierarchy()) return;
    created_ = true;
    console::RunGuarded([this] { OnCreate(); });
}

void Component::SyncRunning() {
    const bool shouldRun = created_ && !destroyed_ && enabled_ && node_->IsActiveInHierarchy();
    // The state is stored before the hook runs, so an `OnEnable` that disables the component again
    // gets its `OnDisable` from the nested call.
    if (std::exchange(running_, shouldRun) == shouldRun) return;

    if (shouldRun) {
        CurrentScene().NoteRunning(*this);
    } else {
        CurrentScene().NoteStopped();
    }
    console::RunGuarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::RunDestroyHooks() {
    if (std::exchange(destroyed_, true)) return;
    // With the flag set, `SyncRunning` can only stop the component, so `OnDisable` comes before
    // `OnDestroy`.
    SyncRunning();
    if (created_) console::RunGuarded([this] { OnDestroy(); });
    StopAllRoutines();
}

void Component::Expire() {
    destroyed_ = true;
    if (std::exchange(running_, false)) CurrentScene().NoteStopped();
    ExpireHandles();
}

}  // namespace platform
