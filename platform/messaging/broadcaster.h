#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/base/event.h"

namespace platform {

/// The name of a broadcast with the types of its arguments. Declare each once, for senders and listeners alike:
///
///     inline constexpr Topic<std::string, double> kPaid{"Paid"};
template <class... Args>
struct Topic {
    using Listeners = Event<const Args&...>;

    std::string_view name;
};

/// Broadcasts by name, with typed arguments. Delivery follows the rules of `Event`. Using one name with two lists of
/// types throws `std::logic_error`. For the main thread only.
class Broadcaster {
public:
    /// Listens until the subscription is dropped.
    template <class... Args>
    Subscription Subscribe(Topic<Args...> topic, Topic<Args...>::Listeners::Listener listener) {
        return ListenersOf(topic).Subscribe(std::move(listener));
    }

    /// Listens, with a function or a method of `owner`, for as long as `owner` lives.
    template <class... Args, class Owner, class Listener>
    void AddListener(Topic<Args...> topic, Owner& owner, Listener listener) {
        ListenersOf(topic).Add(owner, std::move(listener));
    }

    template <class... Args>
    void RemoveListener(Topic<Args...> topic, const Object& owner) {
        ListenersOf(topic).Remove(owner);
    }

    template <class... Args>
    void Broadcast(Topic<Args...> topic, const std::type_identity_t<Args>&... arguments) {
        ListenersOf(topic).Raise(arguments...);
    }

private:
    template <class... Args>
    Topic<Args...>::Listeners& ListenersOf(Topic<Args...> topic) {
        using Listeners = Topic<Args...>::Listeners;
        auto& [name, event] = *events_.try_emplace(std::string(topic.name), std::in_place_type<Listeners>).first;
        auto* const listeners = std::any_cast<Listeners>(&event);
        if (!listeners) throw std::logic_error("The broadcast " + name + " is in use with other arguments");
        return *listeners;
    }

    std::map<std::string, std::any> events_;
};

}  // namespace platform
