/*
 * Routes messages by name to the listeners in events_, at once or when enough game time has
 * passed. Send queues a delayed message under its due time; only Advance moves now_ and takes
 * messages from that queue.
 */
#include "platform/messaging/message_dispatcher.h"

#include "platform/base/console.h"
#include "platform/time/frame_clock.h"

namespace platform {

Subscription MessageDispatcher::Subscribe(const std::string& name, Listener listener) {
    return events_[name].Subscribe(std::move(listener));
}

void MessageDispatcher::AddListener(const std::string& name, const Object& owner, Listener listener) {
    events_[name].Add(owner, std::move(listener));
}

void MessageDispatcher::RemoveListener(const std::string& name, const Object& owner) {
    events_[name].Remove(owner);
}

void MessageDispatcher::ClearListeners() {
    for (auto& [name, event] : events_) event.Clear();
}

void MessageDispatcher::Send(std::string name, std::any data, double delaySeconds) {
    Message message{std::move(name), std::move(data)};
    // A zero or negative delay delivers at once. With now_ at 10, a delay of 2 falls due just
    // before 12.
    if (delaySeconds > 0) {
        // Due a little early, so that a delay of exactly n frames' time is not a frame late by rounding.
        delayedByTime_.emplace(now_ + delaySeconds - FrameClock::Tolerance(delaySeconds), std::move(message));
    } else {
        Deliver(message);
    }
}

void MessageDispatcher::Advance(double seconds) {
    now_ += seconds;
    while (!delayedByTime_.empty() && delayedByTime_.begin()->first <= now_) {
        // Taken out before delivery, so a listener may send further delayed messages while the
        // loop runs.
        const auto due = delayedByTime_.extract(delayedByTime_.begin());
        console::RunGuarded([&] { Deliver(due.mapped()); });
    }
}

void MessageDispatcher::Deliver(const Message& message) const {
    if (const auto found = events_.find(message.name); found != events_.end()) found->second.Raise(message);
}

}  // namespace platform
