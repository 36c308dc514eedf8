#pragma once

#include <functional>
#include <string>

namespace QK {

struct QKNotificationSetting {
    /// Whether the player wants reminders.
    bool on = false;
    /// When empty, one of the SDK's own texts is taken.
    std::string nofictionText;
};

/// Asked anew for each reminder, so the game can vary the text.
using NotificationSettingCallback = std::function<QKNotificationSetting()>;

}  // namespace QK
