#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/subscription.h"
#include "platform/reflection/type.h"
#include "platform/tasks/routine.h"

namespace platform {

class Node;
class UiComponent;

/// A call that a template hangs on a component's event. Unlike a listener added by code, it is cloned.
struct Binding {
    const EventInfo* event = nullptr;
    Handle<Object> target;
    const Method* method = nullptr;
    /// When empty, the method gets the event's own arguments.
    std::vector<Value> arguments;
};

/// A piece of a node's behaviour or looks. Made by `Node::AddComponent`, a template or cloning, and owned by
/// its node. The node is not known yet in the constructor: set up in `OnCreate`.
///
/// An exception that escapes a hook is reported and the frame goes on.
class Component : public virtual Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return running_; }

    /// Takes this component off its node at the end of the frame. The node stays.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It goes on while the node is inactive, and dies with this component.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    void Bind(Binding binding);
    const std::vector<Binding>& Bindings() const { return bindings_; }

    /// The node's name, then the type in parentheses.
    std::string ToString() const override;

    /// Spares the walks of every frame a `dynamic_cast`.
    virtual UiComponent* AsUiComponent() { return nullptr; }

protected:
    /// Once, when the node is first active in the hierarchy, enabled or not. A template's whole tree exists by
    /// then, and parents come before their children.
    virtual void OnCreate() {}
    /// Whenever `IsActiveAndEnabled` turns true.
    virtual void OnEnable() {}
    /// Once, before the first update, and never inside the call that enabled the component.
    virtual void OnStart() {}
    /// An override must not call these two defaults: what runs them is not called again.
    virtual void OnUpdate() { lacksUpdate_ = true; }
    /// After all updates, waits and motion of the frame.
    virtual void OnLateUpdate() { lacksLateUpdate_ = true; }
    /// Between frames, for created components on active nodes of the app's layer; also, while the app is paused, for
    /// one whose node has joined the app (a pause) or left it (a resume).
    virtual void OnAppPause(bool /*paused*/) {}
    /// After the last pause and before anything is destroyed.
    virtual void OnAppQuit() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. The node, its children and all handles are still good.
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class Scene;

    void Create();
    /// Runs the enable or disable hook if one is due.
    void SyncRunning();
    void RunDestroyHooks();
    void Expire();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool listed_ = false;  // In the scene's lists of running components.
    // Its class has no hook of that kind, so the scene's walk over thousands of components leaves it out.
    bool lacksUpdate_ = false;
    bool lacksLateUpdate_ = false;
    bool heardPause_ = false;  // Of the app's pause, and no resume since.
    std::vector<std::shared_ptr<RoutineRun>> routines_;
    std::vector<Binding> bindings_;
};

}  // namespace platform
