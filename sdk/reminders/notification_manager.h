#pragma once

#include <string>
#include <string_view>

#include "framework/core/scene_singleton.h"
#include "platform/standins/notifications/notification_center.h"
#include "sdk/prelude.h"
#include "sdk/reminders/qk_notification_setting.h"

namespace QK {

/// Schedules the reminders that invite the player back, as the option "notification" says. Every run starts the
/// schedule afresh, so a player who keeps playing is never reminded.
class NotificationManager final : public Singleton<NotificationManager> {
public:
    static void Describe(TypeBuilder<NotificationManager>& type);

    static void CancelAllScheduledNotifications();
    static void CancelScheduledNotifications(int id);
    /// With `reschedule` it repeats daily. Returns its id.
    static int SendNotification(std::string title, std::string body, DateTime deliveryTime, bool reschedule,
                                int badgeNumber = 0);

    void Init(NotificationSettingCallback checkNtfSetting);
    /// Schedules again; `isDebugOn` makes daily reminders begin within minutes.
    void ReInit(bool isDebugOn);
    void SetNotificationsEnabled(bool enabled);

    bool IsNtfOn() const { return !ntfSetting_ || ntfSetting_().on; }
    std::string GetNofictionText() const;

    // Each takes whole numbers between commas, and passes over anything else.

    /// Hours after the coming midnight; empty means the default series.
    void SetOneTimeNotification(std::string_view timeSpan) const;
    /// Minutes from now, each then repeating daily; empty means the coming midnight.
    void SetRepeatNotification(std::string_view timeSpan) const;
    /// Minutes from now.
    void TestSetOneTimeNotification(std::string_view timeSpan) const;

private:
    static void OnNotificationClicked(const standins::Notification& notification);
    static void OnNotificationsReceived(const standins::Notification& notification);

    void OnAppPause(bool paused) override;

    /// Drops the schedule, and the set-up that may still be waiting to make one.
    void Clear();
    /// Drops the schedule, and keeps any scheduling still waiting from making one.
    void DropSchedule();
    Routine DoInit(bool isDebugOn);
    /// Schedules nothing once the schedule has been dropped after `turn`.
    Routine SetNotification(bool isDebugOn, int turn) const;
    void Remind(DateTime time, bool daily) const;

    NotificationSettingCallback ntfSetting_;
    RoutineHandle setUp_;
    RoutineHandle scheduling_;
    /// Moves on whenever the schedule is dropped; a scheduling begun before then makes none.
    int scheduleTurn_ = 0;
};

}  // namespace QK
