/*
 * Stores listeners in a shared list of slots and delivers to a snapshot of it, so no lock is held
 * while a listener runs. Removal has two steps: a slot is flagged, which a delivery under way
 * notices, and then erased from the list. Subscriptions, owners and `Clear` all end a listener
 * through this path.
 */
#include "platform/base/event.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace platform {

struct EventBase::Slot {
    // Type-erased; `Event` casts it back to its own `Listener` type.
    std::shared_ptr<const void> listener;
    std::uint64_t ownerId = 0;  // Zero without an owner.
    std::weak_ptr<const void> ownerLifetime;
    // Atomic because deliveries read it without the lock.
    std::atomic<bool> removed = false;

    bool IsLive() const { return !removed && (ownerId == 0 || !ownerLifetime.expired()); }
};

struct EventBase::Slots {
    std::mutex mutex;
    std::vector<std::shared_ptr<Slot>> list;

    std::vector<std::shared_ptr<Slot>> Snapshot() {
        const std::scoped_lock lock(mutex);
        return list;
    }

    /// Drops the matching slots and the dead ones.
    void RemoveIf(const std::function<bool(const Slot&)>& matches) {
        // The snapshot lets the listeners die outside the lock: their captures may unsubscribe in turn.
        const auto snapshot = Snapshot();
        // Matching runs on the snapshot, outside the lock. Slots added after it was taken are not
        // tested and stay in the list.
        for (const auto& slot : snapshot) {
            if (matches(*slot)) slot->removed = true;
        }
        const std::scoped_lock lock(mutex);
        std::erase_if(list, [](const auto& slot) { return !slot->IsLive(); });
    }
};

EventBase::EventBase() : slots_(std::make_shared<Slots>()) {}

EventBase::~EventBase() = default;

void EventBase::Remove(const Object& owner) {
    // Ids start at 1, so this does not touch slots without an owner, whose id is 0.
    slots_->RemoveIf([id = owner.InstanceId()](const Slot& slot) { return slot.ownerId == id; });
}

void EventBase::Clear() {
    slots_->RemoveIf([](const Slot&) { return true; });
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(slots_->Snapshot(), [](const auto& slot) { return slot->IsLive(); });
}

Subscription EventBase::Attach(std::shared_ptr<const void> listener, const Object* owner) {
    // Sheds the listeners of dead owners, which nothing else removes.
    slots_->RemoveIf([](const Slot&) { return false; });

    const auto slot = std::make_shared<Slot>();
    slot->listener = std::move(listener);
    if (owner) {
        slot->ownerId = owner->InstanceId();
        slot->ownerLifetime = owner->Lifetime();
    }
    {
        const std::scoped_lock lock(slots_->mutex);
        slots_->list.push_back(slot);
    }
    // Both pointers are weak: the subscription keeps neither the event nor the listener alive, and
    // cancelling after either is gone does nothing.
    return Subscription([weakSlots = std::weak_ptr(slots_), weakSlot = std::weak_ptr(slot)] {
        const auto slots = weakSlots.lock();
        const auto target = weakSlot.lock();
        if (slots && target) slots->RemoveIf([&](const Slot& other) { return &other == target.get(); });
    });
}

void EventBase::CallEach(const Caller& call) const {
    const auto slots = slots_;  // A listener may destroy the event.
    for (const auto& slot : slots->Snapshot()) {
        // Checked at each slot's turn, so if the first listener removes the second, the second is
        // skipped. The snapshot still holds a listener that removes itself while running.
        if (slot->IsLive()) call(slot->listener.get());
    }
}

}  // namespace platform
