/*
 * Passes named messages on to the platform's dispatcher, logging registrations, removals and posts
 * on the way.
 */
#include "game/services/messages/event_manager.h"

#include "platform/host/services.h"
#include "sdk/base/qk_log.h"

namespace game::EventManager {

void AddListener(std::string_view name, const Object& owner, MessageDispatcher::Listener handler) {
    kLog.Debug("AddListener : {0}", name);
    Messages().AddListener(std::string(name), owner, std::move(handler));
}

void RemoveListener(std::string_view name, const Object& owner) {
    kLog.Debug("RemoveListener : {0}", name);
    Messages().RemoveListener(std::string(name), owner);
}

void ClearListeners() {
    Messages().ClearListeners();
}

void PostMessage(std::string_view name) {
    kLog.Debug("PostMessage : {0}", name);
    Messages().Send(std::string(name));
}

void detail::PostMessageData(std::string_view name, std::any data, const Value& shownAs) {
    // Checked first, so that the payload is not turned into text on each post when debug logging
    // is off.
    if (QKLog::IsAllow(QKLog::Enable_Debug)) kLog.Debug("PostMessage : {0} , data : {1}", name, shownAs.ToString());
    // Listeners receive only the payload itself; the reflected value serves the log line alone.
    Messages().Send(std::string(name), std::move(data));
}

}  // namespace game::EventManager
