/*
 * Shows a notification through libnotify on a worker thread, so that a slow desktop service does
 * not hold up the caller. Show takes one notification at a time and tells whether the desktop
 * accepted it.
 */
#include "platform/standins/notifications/desktop_notifier.h"

#include <mutex>

#include <libnotify/notify.h>

#include "platform/base/console.h"
#include "platform/host/device.h"
#include "platform/tasks/waits.h"

namespace platform::standins {
namespace {

constexpr const char* kIcon = "applications-games";

bool Show(const std::string& appName, const Notification& notification) {
    // The library's state belongs to the process.
    static std::mutex library;
    const std::scoped_lock lock(library);
    // Initialised by the first call only, so the name given then stays for the process. A failed
    // start is tried again next time.
    if (!notify_is_initted() && !notify_init(appName.c_str())) return false;

    const std::unique_ptr<NotifyNotification, decltype(&g_object_unref)> bubble(
        notify_notification_new(notification.title.c_str(), notification.text.c_str(), kIcon), g_object_unref);
    return notify_notification_show(bubble.get(), nullptr);
}

}  // namespace

Task<> ShowOnDesktop(Notification notification) {
    // Read before the switch, while still on the caller's thread.
    const std::string appName = Device().appName;
    co_await SwitchToWorker();
    if (!Show(appName, notification)) console::Info("The desktop did not take the notification: " + notification.text);
}

}  // namespace platform::standins
