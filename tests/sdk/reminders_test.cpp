/*
 * Tests which reminders sit in the stored notification center after start-ups, restarts, option
 * changes and passing time. `Start` writes the option, hands over the setting and launches the
 * SDK; the tests then read `Center()` or move the clock to make reminders fall due. Several tests
 * restart the app in between, so they also check what one run leaves to the next. The last one
 * raises push events instead and looks at the attribution journal and the log.
 */
#include <gmock/gmock.h>

#include "platform/standins/attribution/journal_attribution.h"
#include "platform/standins/cloud/local_push_service.h"
#include "platform/standins/notifications/stored_notification_center.h"
#include "sdk/reminders/notification_manager.h"
#include "sdk/reminders/single_channel_notifications.h"
#include "sdk/startup/ad_logic_manager.h"
#include "tests/sdk/sdk_harness.h"

namespace QK {
namespace {

using namespace testing;
using standins::Notification;

class Reminders : public Test, public test::SdkHarness {
protected:
    static standins::StoredNotificationCenter& Center() { return PerRun<standins::StoredNotificationCenter>(); }

    void Start(const std::string& option, QKNotificationSetting setting = {true, "Come back"}) {
        SetOptions({{"notification", option}});
        // The callback holds its own copy of the setting, so it stays valid after `Start` has
        // returned.
        AdLogicManager::Instance()->InitNotification(false, [setting] { return setting; });
        Launch();
        Wait(0.5);
    }

    static std::vector<double> HoursAfterMidnight() {
        std::vector<double> hours;
        for (const Notification& each : Center().Scheduled()) {
            // Hours count from the coming midnight: a reminder for 05:00 tomorrow gives 5, and one
            // for the midnight after that gives 24.
            hours.push_back((each.fireTime - Clock().Today().AddDays(1)).TotalHours());
        }
        return hours;
    }
};

TEST_F(Reminders, EachRunReplacesTheStoredSchedule) {
    Start("");
    Restart();
    // An empty option falls back to six times, and the list is read after the restart, so it comes
    // from storage.
    EXPECT_THAT(HoursAfterMidnight(), ElementsAre(24, 72, 120, 360, 480, 600));
    EXPECT_EQ(Center().Scheduled().at(0).title, "Zazevovu");
    EXPECT_EQ(Center().Scheduled().at(0).text, "Come back");

    Start("exe=1;timespan=5", {true, ""});
    // The one new entry has replaced all six of the earlier run.
    EXPECT_THAT(HoursAfterMidnight(), ElementsAre(5));
    EXPECT_THAT(Center().Scheduled().at(0).text, Not(IsEmpty()));
    // The entry that is no number is passed over, while 7 and 10 join the 5 already there.
    NotificationManager::Instance()->SetOneTimeNotification("7,x,10");
    EXPECT_THAT(HoursAfterMidnight(), ElementsAre(5, 7, 10));

    Restart();
    Start("", {false, ""});
    // A start with the setting off also clears what the run before had stored.
    EXPECT_THAT(Center().Scheduled(), IsEmpty());
}

TEST_F(Reminders, ThePlainReminderIsStoredWhole) {
    ::NotificationManager::ScheduledNotifications("Title", "Text", 24);
    const DateTime due = GetClock().Now().AddHours(24);

    // A crash skips the pause that a normal quit makes first, so the reminder must have been
    // stored without its help.
    Restart(Ending::Crash);

    ASSERT_THAT(Center().Scheduled(), SizeIs(1));
    const Notification& stored = Center().Scheduled()[0];
    EXPECT_NEAR((stored.fireTime - due).TotalSeconds(), 0, 1);
    EXPECT_EQ(stored.channel, "default_channel");
    EXPECT_EQ(stored.smallIcon, "app_icon");
}

TEST_F(Reminders, SettingUpAgainDoublesNothing) {
    Start("exe=2");
    NotificationManager::Instance()->ReInit(false);
    NotificationManager::Instance()->ReInit(true);
    Wait(0.5);
    ASSERT_THAT(Center().Scheduled(), SizeIs(4));
    // The tolerance of 0.1 minutes leaves six seconds for the waits since the schedule was made.
    EXPECT_NEAR((Center().Scheduled()[0].fireTime - Clock().Now()).TotalMinutes(), 1, 0.1);
}

// The start-up starts push messages once, and the reminders' set-up once more when it ends.
TEST_F(Reminders, SwitchingDuringTheSetUpSchedulesOnceAndTheSetUpStillEnds) {
    for (const bool enabled : {false, true}) {
        // The loop runs twice, so each round compares with the count at its own beginning.
        const int tokenRequests = CountLogged("QKFirebaseMessaging token:");
        SetOptions({{"notification", "exe=1"}});
        AdLogicManager::Instance()->InitNotification(false, [] { return QKNotificationSetting{true, "Come back"}; });
        Launch();
        // The switch comes straight after `Launch`, before the test lets any time pass for the
        // set-up.
        NotificationManager::Instance()->SetNotificationsEnabled(enabled);
        Wait(0.5);
        EXPECT_THAT(Center().Scheduled(), SizeIs(enabled ? 6 : 0)) << enabled;
        EXPECT_EQ(CountLogged("QKFirebaseMessaging token:") - tokenRequests, 2) << enabled;
        Restart();
    }
}

TEST_F(Reminders, ADueReminderIsDeliveredOnceAndItsTapReportedOnce) {
    Start("exe=2");
    GetClock().Advance(TimeSpan::FromHours(60));
    Wait(3);
    ASSERT_THAT(Center().Delivered(), SizeIs(1));
    // With 60 hours gone, 12 more put the next reminder about 72 hours after the start.
    EXPECT_NEAR((Center().Scheduled()[0].fireTime - Clock().Now()).TotalHours(), 12, 0.1);

    Center().Tap(Center().Delivered()[0].id);
    StayAway({});
    // A second trip to the background would reveal a tap that is reported again.
    StayAway({});
    EXPECT_THAT(Events("Notification"), ElementsAre(Json{{"Notification", "OnNotificationsReceived"}},
                                                    Json{{"Notification", "OnNotificationClicked"}}));
}

TEST_F(Reminders, WithoutPermissionNothingIsDelivered) {
    Center().fault = standins::Fault::Fail;
    Start("exe=9999");
    // The failing center still keeps the schedule; what the test rules out is the delivery, after
    // ten minutes on the clock.
    EXPECT_THAT(Center().Scheduled(), SizeIs(2));
    GetClock().Advance(TimeSpan::FromMinutes(10));
    Wait(2);
    EXPECT_THAT(Center().Delivered(), IsEmpty());
}

TEST_F(Reminders, ThePushTokenReachesAttributionButNotTheLog) {
    Start("exe=0");
    auto& push = PerRun<standins::LocalPushService>();
    push.tokenReceived.Raise("device-token");
    // The extra pair "x" is enough for the message not to count as an uninstall payload. The same
    // message without it does.
    push.messageReceived.Raise({"server", {{"adjust_purpose", "uninstall detection"}, {"x", "1"}}});
    EXPECT_FALSE(HasLogged("IsUninstallDetectionPayload!"));
    push.messageReceived.Raise({"server", {{"adjust_purpose", "uninstall detection"}}});

    EXPECT_TRUE(HasLogged("IsUninstallDetectionPayload!"));
    EXPECT_EQ(PerRun<standins::JournalAttribution>().journal.Read().back()["kind"], "push_token");
    EXPECT_FALSE(HasLogged("device-token"));
}

}  // namespace
}  // namespace QK
