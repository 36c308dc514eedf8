#pragma once

#include "platform/standins/notifications/notification_center.h"
#include "platform/tasks/task.h"

namespace platform::standins {

/// Hands a notification to the desktop's notification service, off the main thread. Without such a service it
/// only leaves a line on the console.
Task<> ShowOnDesktop(Notification notification);

}  // namespace platform::standins
