#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/event.h"
#include "platform/standins/service.h"
#include "platform/tasks/task.h"
#include "platform/time/date_time.h"

namespace platform::standins {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    /// Given by the centre.
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    /// Local time.
    DateTime fireTime;
    bool repeatsDaily = false;
    int badge = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string intentData;
};

enum class PermissionStatus { Granted, Denied };

inline std::string_view NameOf(PermissionStatus status) {
    return status == PermissionStatus::Granted ? "Granted" : "Denied";
}

/// The device's local notifications. For the main thread only.
class NotificationCenter {
public:
    static NotificationCenter& StandIn();
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(NotificationChannel channel) = 0;
    virtual bool HasPermission() const = 0;
    virtual Task<PermissionStatus> RequestPermission() = 0;

    /// Returns the notification's id.
    virtual int Schedule(Notification notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelDelivered(int id) = 0;
    virtual void CancelAllDelivered() = 0;

    /// The notification that the user tapped last, until it is cancelled.
    virtual std::optional<Notification> LastTapped() const = 0;

    /// A notification was delivered while the app runs.
    Event<const Notification&> received;
};

}  // namespace platform::standins
