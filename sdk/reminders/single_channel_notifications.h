#pragma once

#include <string>

#include "framework/core/scene_singleton.h"
#include "platform/standins/notifications/notification_center.h"
#include "sdk/prelude.h"

/// The plain way to schedule a reminder, on a channel of its own, for an app that has no remote options.
/// `QK::NotificationManager` is the full one.
class NotificationManager final : public Singleton<NotificationManager> {
public:
    static void Describe(platform::TypeBuilder<NotificationManager>& type);

    static void RequestAuthorization();
    static void ScheduledNotifications(std::string title, std::string msg, int scheduledHoure);
    static void OnAndroidNotificationReceived(const platform::standins::Notification& data);

private:
    void OnStart() override { RequestAuthorization(); }
};
