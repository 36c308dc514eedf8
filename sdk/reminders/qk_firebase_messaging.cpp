/*
 * Connects the push service once the cloud services are found available. The handlers are added
 * first, then permission, a topic if one is named, and the token are asked for without waiting for
 * any answer. The token goes on to QKAdjust, while an arriving message is logged and tested for
 * being an uninstall probe.
 */
#include "sdk/reminders/qk_firebase_messaging.h"

#include "platform/standins/cloud/push_service.h"
#include "sdk/attribution/qk_adjust.h"
#include "sdk/startup/ad_logic_manager.h"

namespace QK::QKFirebaseMessaging {
namespace {

using standins::PushMessage;
using standins::PushService;

// Takes `line` by value, so the coroutine has its own copy when the request ends, long after the
// caller's string has gone. The result is dropped, so even the token request logs no token.
template <class Result>
Task<> LogWhenDone(Task<Result> request, std::string line) {
    co_await request;
    kLog.Debug("QKFirebaseMessaging {0}", line);
}

// Whoever has the token can send to this device, so it stays out of the log.
void OnTokenReceived(const std::string& token) {
    QKLog::Debug("QKFirebaseMessaging Received Registration Token: ");
    QKAdjust::SetPushToken(token);
}

void OnMessageReceived(const PushMessage& message) {
    kLog.Debug("QKFirebaseMessaging Received a new message from: {0}", message.from);
    for (const auto& [key, value] : message.data) {
        kLog.Debug("QKFirebaseMessaging Received key: {0} ,value:{1}", key, value);
    }
    if (QKAdjust::IsUninstallDetectionPayload(message.data)) {
        QKLog::Debug("QKFirebaseMessaging IsUninstallDetectionPayload!");
    }
}

}  // namespace

void InitFirebaseMessage(const std::string& pushTopic) {
    const AdLogicManager& manager = *AdLogicManager::Instance();
    // The start-up routine has to set this flag before it calls here.
    if (!manager.FirebaseReady) return;

    auto& push = standins::Service<PushService>();
    push.tokenReceived.Add(manager, OnTokenReceived);
    push.messageReceived.Add(manager, OnMessageReceived);
    LogWhenDone(push.RequestPermission(), "SetNotification RequestPermissionAsync");
    if (!pushTopic.empty())
        LogWhenDone(push.Subscribe(pushTopic), "SetNotification SubscribeAsync topic: " + pushTopic);
    LogWhenDone(push.GetToken(), "token:");
}

}  // namespace QK::QKFirebaseMessaging
