#pragma once

#include <any>
#include <map>
#include <string>

#include "platform/base/event.h"

namespace platform {

struct Message {
    /// Null when there is no payload, or one of another type.
    template <class T>
    const T* DataAs() const {
        return std::any_cast<T>(&data);
    }

    std::string name;
    std::any data;
};

/// Messages by name, with a payload of any type. Delivery follows the rules of `Event`. For the main thread only.
class MessageDispatcher {
public:
    using Listener = Event<const Message&>::Listener;

    /// Listens until the subscription is dropped.
    Subscription Subscribe(const std::string& name, Listener listener);

    /// Listens for as long as `owner` lives.
    void AddListener(const std::string& name, const Object& owner, Listener listener);
    void RemoveListener(const std::string& name, const Object& owner);
    void ClearListeners();

    /// Without a delay, every listener has been called when this returns. With one, the message goes to those who
    /// listen when that much game time has passed.
    void Send(std::string name, std::any data = {}, double delaySeconds = 0);

    /// Delivers the delayed messages that fall due, the earliest first. A listener's exception is reported.
    void Advance(double seconds);

private:
    void Deliver(const Message& message) const;

    std::map<std::string, Event<const Message&>> events_;
    std::multimap<double, Message> delayedByTime_;
    double now_ = 0;
};

}  // namespace platform
