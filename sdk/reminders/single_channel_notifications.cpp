/*
 * Schedules a one-off reminder a number of hours ahead, on one fixed channel, and clears a
 * notification once it has been received. Permission is asked for on start if it is not yet held.
 */
#include "sdk/reminders/single_channel_notifications.h"

#include "platform/base/console.h"
#include "platform/time/wall_clock.h"

using namespace platform;

namespace {

constexpr const char* kChannel = "default_channel";
constexpr const char* kIcon = "app_icon";
constexpr int kHighImportance = 4;

standins::NotificationCenter& Center() {
    return standins::Service<standins::NotificationCenter>();
}

}  // namespace

REFLECT(NotificationManager) {
    type.Base<Component>();
}

void NotificationManager::RequestAuthorization() {
    if (!Center().HasPermission()) Center().RequestPermission();
}

void NotificationManager::ScheduledNotifications(std::string title, std::string msg, int scheduledHoure) {
    // The channel is registered ahead of each reminder, since Android shows nothing on a channel
    // it does not know.
    Center().RegisterChannel({kChannel, "Default Channel", "Generic notifications", kHighImportance});
    // The hours count from the moment of the call: 12 at 21:30 gives 09:30 the next day.
    Center().Schedule({.channel = kChannel,
                       .title = std::move(title),
                       .text = std::move(msg),
                       .fireTime = Clock().Now().AddHours(scheduledHoure),
                       .smallIcon = kIcon,
                       .largeIcon = kIcon});
}

void NotificationManager::OnAndroidNotificationReceived(const standins::Notification& data) {
    console::Info("Notification received: " + data.title);
    if (!data.intentData.empty()) console::Info("Notification intent data: " + data.intentData);
    // The same id is cancelled twice, once as a pending schedule and once as a delivered
    // notification.
    Center().CancelScheduled(data.id);
    Center().CancelDelivered(data.id);
}
