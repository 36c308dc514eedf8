/*
 * Schedules local reminders by the plan in the options, and reports received and tapped ones to
 * analytics. Init and ReInit start a set-up that asks for permission, schedules and then starts
 * push messaging; SetNotificationsEnabled renews the schedule alone. Both paths share
 * SetNotification, which waits for the options. Each drop of the schedule raises scheduleTurn_, so
 * a routine that was waiting with an older number schedules nothing.
 */
#include "sdk/reminders/notification_manager.h"

#include <array>

#include "platform/host/device.h"
#include "platform/tasks/waits.h"
#include "platform/text/strings.h"
#include "platform/time/wall_clock.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/base/utils.h"
#include "sdk/options/ad_config.h"
#include "sdk/reminders/qk_firebase_messaging.h"
#include "sdk/startup/host_analytics.h"

namespace QK {
namespace {

using standins::Notification;
using standins::NotificationCenter;

/// The values of "exe" in the option "notification".
enum Plan { kOneTime = 1, kDaily = 2, kTest = 9999 };

constexpr const char* kChannel = "default";
// The pause between two looks at whether the options are ready.
constexpr double kPollSeconds = 0.1;
constexpr std::string_view kDefaultHours = "24,72,120,360,480,600";
// Whole days in minutes: 1, 3, 5 and 7 days. The debug list below keeps the same numbers but as
// minutes.
constexpr std::string_view kDailyMinutes = "1440,4320,7200,10080";
constexpr std::string_view kDebugDailyMinutes = "1,3,5,7";
constexpr std::string_view kTestMinutes = "2,8";

constexpr std::array kBuiltInTexts{
    "Daily Challenge Awaits! 🏆",  "🕵 Can you solve today’s challenge in under 5 minutes? Test your strategy! ⏳✨",
    "🏔 100 Game Marathon Ahead!", "🎉 You’re so close to your milestone! 🏆🌟",
    "⏰ Time Attack Mode ⚡",
};

NotificationCenter& Center() {
    return standins::Service<NotificationCenter>();
}

std::vector<int> NumbersIn(std::string_view timeSpan) {
    std::vector<int> numbers;
    for (const std::string& piece : Utils::SplitStr(timeSpan)) {
        // A piece that is no number is skipped, so "24,x,72" gives 24 and 72.
        if (const std::optional<int> number = ParseInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

DateTime Tomorrow() {
    return Clock().Today().AddDays(1);
}

void Report(std::string_view what) {
    AnalyticsManager::Instance()->OnEvent("Notification", what, AnalyticsAbstract::Mode::Undefine);
}

}  // namespace

REFLECT(NotificationManager) {
    type.Base<Component>();
}

void NotificationManager::Init(NotificationSettingCallback checkNtfSetting) {
    ntfSetting_ = std::move(checkNtfSetting);
    Center().RegisterChannel({.id = kChannel, .name = "Notifications", .description = "Main notifications"});
    // Removed before it is added, so that a second Init does not report each notification twice.
    Center().received.Remove(*this);
    Center().received.Add(*this, OnNotificationsReceived);
    QKLog::IntegrationLog("Init...NotificationManager Ready");
    ReInit(false);
}

void NotificationManager::ReInit(bool isDebugOn) {
    // Has to come before the new routine: it stops the earlier set-up and raises the turn that
    // DoInit then reads.
    Clear();
    setUp_ = StartRoutine(DoInit(isDebugOn));
}

void NotificationManager::SetNotificationsEnabled(bool enabled) {
    kLog.Debug("NotificationManager SetNotificationsEnabled : {0}", enabled);
    // A set-up still waiting goes on to push messages, but schedules nothing of its own.
    DropSchedule();
    // Passes the turn just raised by DropSchedule, so this routine is the current one. It always
    // uses the normal daily times, not the debug ones.
    if (enabled) scheduling_ = StartRoutine(SetNotification(false, scheduleTurn_));
}

void NotificationManager::Clear() {
    // Only here is the set-up itself stopped, and with it the start of push messaging if that has
    // not been reached.
    setUp_.Stop();
    DropSchedule();
}

void NotificationManager::DropSchedule() {
    scheduling_.Stop();
    // Stopping scheduling_ does not reach a SetNotification that runs inside the set-up. The turn
    // does: if the set-up took 4 and this makes it 5, the comparison there fails and it leaves.
    ++scheduleTurn_;
    CancelAllScheduledNotifications();
}

void NotificationManager::CancelAllScheduledNotifications() {
    Center().CancelAllScheduled();
    // Takes away reminders that were already delivered, besides those still to come.
    Center().CancelAllDelivered();
}

void NotificationManager::CancelScheduledNotifications(int id) {
    Center().CancelScheduled(id);
}

Routine NotificationManager::DoInit(bool isDebugOn) {
    // Read before the wait for permission, so that a schedule dropped while the player decides
    // makes this number stale.
    const int turn = scheduleTurn_;
    const standins::PermissionStatus permission = co_await Center().RequestPermission();
    kIntegrationLog.Info("Permission result: {0}", NameOf(permission));
    // The permission result is only logged in this routine; IsNtfOn decides about scheduling. Push
    // messaging starts in either case, after the schedule is done.
    if (IsNtfOn()) co_await SetNotification(isDebugOn, turn);
    QKFirebaseMessaging::InitFirebaseMessage("");
}

Routine NotificationManager::SetNotification(bool isDebugOn, int turn) const {
    co_await WaitNextFrame();
    while (!AdConfig::Instance()->ready) co_await WaitSeconds(kPollSeconds);
    // Compared after the last wait. From here to the end nothing is awaited, so the schedule is
    // made in one go and cannot mix with a later one.
    if (turn != scheduleTurn_) co_return;

    const OptionMap opts = AdConfig::Instance()->GetOpts("notification");
    // Without "exe" the one-time plan applies; a number that is not in Plan schedules nothing.
    switch (AdConfig::GetOptAsInt(opts, "exe", kOneTime)) {
        case kOneTime: SetOneTimeNotification(AdConfig::GetOptAsString(opts, "timespan", "")); break;
        case kDaily:
            GetHostAnalytics().OnDailyRemindersBegin();
            SetRepeatNotification(isDebugOn ? kDebugDailyMinutes : kDailyMinutes);
            GetHostAnalytics().OnDailyRemindersScheduled();
            break;
        case kTest: TestSetOneTimeNotification(kTestMinutes); break;
        default: break;
    }
}

void NotificationManager::SetOneTimeNotification(std::string_view timeSpan) const {
    kLog.Debug("SetOneTimeNotification timeSpan:{0}", timeSpan);
    // The hours count from the start of tomorrow, not from now. Called on a Monday, 24 gives the
    // start of Wednesday and 72 the start of Friday.
    for (const int hours : NumbersIn(timeSpan.empty() ? kDefaultHours : timeSpan)) {
        Remind(Tomorrow().AddHours(hours), false);
    }
}

void NotificationManager::SetRepeatNotification(std::string_view timeSpan) const {
    kLog.Debug("SetRepeatNotification timeSpan:{0}", timeSpan);
    if (timeSpan.empty()) {
        kLog.Debug("SetOneTimeNotification dt:{0}", Tomorrow());
        // The fallback for an empty list: one daily reminder, first due when tomorrow starts.
        Remind(Tomorrow(), true);
    }
    // Counts from the present moment, so each reminder keeps the time of day of this call when its
    // offset is whole days. Every entry becomes a daily reminder of its own.
    for (const int minutes : NumbersIn(timeSpan)) Remind(Clock().Now().AddMinutes(minutes), true);
}

void NotificationManager::TestSetOneTimeNotification(std::string_view timeSpan) const {
    kLog.Debug("TestSetOneTimeNotification timeSpan:{0}", timeSpan);
    for (const int minutes : NumbersIn(timeSpan)) Remind(Clock().Now().AddMinutes(minutes), false);
}

void NotificationManager::Remind(DateTime time, bool daily) const {
    // The text is chosen now, when the reminder is scheduled, and separately for each one, so the
    // reminders of one plan can differ.
    SendNotification(Device().appName, GetNofictionText(), time, daily);
}

std::string NotificationManager::GetNofictionText() const {
    // The callback's text wins; a built-in one is drawn when there is no callback or its text is
    // empty.
    std::string text = ntfSetting_ ? ntfSetting_().nofictionText : std::string();
    if (text.empty()) text = kBuiltInTexts[Utils::GetRandomInt(kBuiltInTexts.size())];
    kLog.Debug("GetNofictionText:{0}", text);
    return text;
}

int NotificationManager::SendNotification(std::string title, std::string body, DateTime deliveryTime, bool reschedule,
                                          int badgeNumber) {
    kLog.Debug(">>>>>>>>>> SendNotification title:{0},body:{1},deliveryTime:{2},reschedule:{3}", title, body,
               deliveryTime, reschedule);
    return Center().Schedule({.channel = kChannel,
                              .title = std::move(title),
                              .text = std::move(body),
                              .fireTime = deliveryTime,
                              .repeatsDaily = reschedule,
                              .badge = badgeNumber});
}

void NotificationManager::OnAppPause(bool paused) {
    kLog.Debug("NotificationManager OnApplicationPause : {0}", paused);
    // Taps are looked up only when the app comes back, not when it goes to the background.
    if (paused) return;
    if (const std::optional<Notification> tapped = Center().LastTapped()) {
        OnNotificationClicked(*tapped);
        // Removes just the tapped notification; others that were delivered stay.
        Center().CancelDelivered(tapped->id);
    }
}

void NotificationManager::OnNotificationClicked(const Notification& notification) {
    kLog.Debug("OnNotificationsClicked id:{0} title:{1}, text:{2}", notification.id, notification.title,
               notification.text);
    Report("OnNotificationClicked");
}

void NotificationManager::OnNotificationsReceived(const Notification& notification) {
    kLog.Debug("OnNotificationsReceived id:{0} title:{1}, text:{2}", notification.id, notification.title,
               notification.text);
    Report("OnNotificationsReceived");
}

}  // namespace QK
