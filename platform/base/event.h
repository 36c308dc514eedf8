#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/object.h"
#include "platform/base/subscription.h"

namespace platform {

/// The bookkeeping of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase();
    /// Copying an event copies no listeners.
    EventBase(const EventBase&) : EventBase() {}
    EventBase& operator=(const EventBase&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    ~EventBase();

    /// Removes every listener that was added for `owner`.
    void Remove(const Object& owner);
    void Clear();
    bool HasListeners() const;

protected:
    using Caller = std::function<void(const void* listener)>;

    Subscription Attach(std::shared_ptr<const void> listener, const Object* owner);
    void CallEach(const Caller& call) const;

private:
    struct Slot;
    struct Slots;
    std::shared_ptr<Slots> slots_;
};

/// A list of listeners, called at once and in the order of their subscription. Listeners may raise the
/// event again, change the list or destroy the event: one removed meanwhile is not called, and one added
/// meanwhile waits for the next time. A listener's exception ends the delivery and reaches the caller.
template <class... Args>
class Event : public EventBase {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens until the subscription is dropped.
    Subscription Subscribe(Listener listener) {
        return Attach(std::make_shared<Listener>(std::move(listener)), nullptr);
    }

    /// Listens for as long as `owner` lives, so the listener may capture a plain pointer to it.
    void Add(const Object& owner, Listener listener) {
        Attach(std::make_shared<Listener>(std::move(listener)), &owner).Detach();
    }

    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) {
        Add(owner, Listener([&owner, method](Args... arguments) { (owner.*method)(arguments...); }));
    }

    void Raise(Args... arguments) const {
        CallEach([&](const void* listener) { (*static_cast<const Listener*>(listener))(arguments...); });
    }
};

}  // namespace platform
