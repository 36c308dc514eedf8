#pragma once

#include <string_view>

#include "game/prelude.h"
#include "game/services/messages/msg_type.h"
#include "platform/messaging/message_dispatcher.h"
#include "platform/reflection/value.h"

/// The game's message bus. A post has reached every listener of its name when it returns.
namespace game::EventManager {

/// Listens for as long as `owner` lives.
void AddListener(std::string_view name, const Object& owner, MessageDispatcher::Listener handler);

/// The same for a method of `owner`, which takes the message or nothing.
template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
void AddListener(std::string_view name, Owner& owner, Method method) {
    AddListener(name, owner, [&owner, method]([[maybe_unused]] const Message& message) {
        if constexpr (std::is_invocable_v<Method, Owner&>) {
            (owner.*method)();
        } else {
            (owner.*method)(message);
        }
    });
}

/// For a method that takes the payload itself. A message without a payload of that type is ignored.
template <class Owner, class Data>
void AddDataListener(std::string_view name, Owner& owner, void (Owner::*method)(Data)) {
    AddListener(name, owner, [&owner, method](const Message& message) {
        if (const auto* const data = message.DataAs<std::remove_cvref_t<Data>>()) (owner.*method)(*data);
    });
}

void RemoveListener(std::string_view name, const Object& owner);
void ClearListeners();

void PostMessage(std::string_view name);

namespace detail {
void PostMessageData(std::string_view name, std::any data, const Value& shownAs);
}

/// Listeners read the payload with `Message::DataAs<T>()`, under exactly this type.
template <class T>
void PostMessageData(std::string_view name, const T& data) {
    detail::PostMessageData(name, data, data);
}

/// With an empty payload.
inline void PostMessageData(std::string_view name, std::nullptr_t) {
    detail::PostMessageData(name, {}, {});
}

}  // namespace game::EventManager
