/*
 * Keeps the schedule in a JSON file, so that it outlives the run, and delivers what has come due.
 * The constructor loads the file and starts Watch, which calls DeliverDue about once a second;
 * changes to the schedule are written at once. Channels, permission and delivered notifications
 * live in memory only, so the app has to register its channels and ask for permission in each run.
 * Listeners hear of a delivery through the received event.
 */
#include "platform/standins/notifications/stored_notification_center.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/base/json.h"
#include "platform/host/device.h"
#include "platform/reflection/json_text.h"
#include "platform/resources/files.h"
#include "platform/time/wall_clock.h"

namespace platform::standins {
namespace {

constexpr double kWatchSeconds = 1;
// Writing and reading share this pattern. It has no fractions of a second, so a reloaded time can
// be slightly earlier than the one scheduled.
constexpr std::string_view kTimePattern = "yyyy-MM-dd HH:mm:ss";

auto HasId(int id) {
    return [id](const Notification& notification) { return notification.id == id; };
}

Json ToRecord(const Notification& notification) {
    return {{"id", notification.id},
            {"channel", notification.channel},
            {"title", notification.title},
            {"text", notification.text},
            {"fireTime", notification.fireTime.ToString(kTimePattern)},
            {"repeatsDaily", notification.repeatsDaily},
            {"badge", notification.badge},
            {"smallIcon", notification.smallIcon},
            {"largeIcon", notification.largeIcon},
            {"intentData", notification.intentData}};
}

/// Throws for a damaged record.
Notification FromRecord(const Json& record) {
    // Fields read with at are required and throw when missing; those read with value may be absent
    // and get a default.
    return {.id = record.at("id"),
            .channel = record.at("channel"),
            .title = record.at("title"),
            .text = record.at("text"),
            .fireTime = DateTime::ParseExact(record.at("fireTime").get<std::string>(), kTimePattern).value(),
            .repeatsDaily = record.at("repeatsDaily"),
            .badge = record.value("badge", 0),
            .smallIcon = record.value("smallIcon", ""),
            .largeIcon = record.value("largeIcon", ""),
            .intentData = record.value("intentData", "")};
}

}  // namespace

NotificationCenter& NotificationCenter::StandIn() {
    return PerRun<StoredNotificationCenter>();
}

StoredNotificationCenter::StoredNotificationCenter() : file_(Device().dataFolder / "notifications.json") {
    // The schedule is in place before the watch begins, so notifications that fell due between
    // runs come with its first round.
    Load();
    Watch();
}

void StoredNotificationCenter::RegisterChannel(NotificationChannel channel) {
    const std::string id = channel.id;
    // Registering an id again replaces the channel.
    channels_[id] = std::move(channel);
}

Task<PermissionStatus> StoredNotificationCenter::RequestPermission() {
    co_await WaitForAnswer(fault);
    // The latest answer counts: a faulty one takes back a permission given earlier.
    granted_ = fault == Fault::None;
    co_return granted_ ? PermissionStatus::Granted : PermissionStatus::Denied;
}

int StoredNotificationCenter::Schedule(Notification notification) {
    // An id set by the caller is overwritten. Load has raised the counter to the highest id it
    // read, so new ids do not clash with those.
    notification.id = ++lastId_;
    scheduled_.push_back(std::move(notification));
    Store();
    return lastId_;
}

void StoredNotificationCenter::CancelScheduled(int id) {
    // The file is written only when something was removed.
    if (std::erase_if(scheduled_, HasId(id)) > 0) Store();
}

void StoredNotificationCenter::CancelAllScheduled() {
    if (!std::exchange(scheduled_, {}).empty()) Store();
}

void StoredNotificationCenter::CancelDelivered(int id) {
    std::erase_if(delivered_, HasId(id));
    if (tappedId_ == id) tappedId_.reset();
}

void StoredNotificationCenter::CancelAllDelivered() {
    delivered_.clear();
    tappedId_.reset();
}

std::optional<Notification> StoredNotificationCenter::LastTapped() const {
    if (!tappedId_) return std::nullopt;
    // The tapped id may no longer be among the delivered ones, and then there is no answer.
    const auto found = std::ranges::find_if(delivered_, HasId(*tappedId_));
    return found == delivered_.end() ? std::nullopt : std::optional(*found);
}

void StoredNotificationCenter::DeliverDue() {
    const DateTime now = Clock().Now();
    const auto isDue = [now](const Notification& notification) { return notification.fireTime <= now; };

    std::vector<Notification> due;
    for (Notification& notification : scheduled_) {
        if (!isDue(notification)) continue;
        // Copied before the time moves on, so listeners see the time at which it was due.
        due.push_back(notification);
        // However many days were missed, it comes once.
        DateTime& next = notification.fireTime;
        // Due on the 1st at 09:00 and seen on the 3rd at 10:00, two whole days have passed; adding
        // 3 gives the 4th at 09:00, the first time still ahead.
        if (notification.repeatsDaily) next = next.AddDays((now - next).Days() + 1);
    }
    if (due.empty()) return;
    // Daily ones now lie in the future, so this removes just those that come once.
    std::erase_if(scheduled_, isDue);
    // Written before the listeners run, so a run that ends in one of them does not deliver the
    // same again. They may also schedule or cancel, as the loop below goes over copies.
    Store();

    for (const Notification& notification : due) {
        // Without permission or a registered channel it is lost, not put off: it has already left
        // the schedule or moved to its next day.
        if (!granted_ || !channels_.contains(notification.channel)) continue;
        // A daily notification keeps its id, so the new delivery replaces yesterday's and clears a
        // tap on it.
        CancelDelivered(notification.id);
        delivered_.push_back(notification);
        console::RunGuarded([&] { received.Raise(notification); });
    }
}

Task<> StoredNotificationCenter::Watch() {
    while (true) {
        co_await WaitUnscaledSeconds(kWatchSeconds);
        DeliverDue();
    }
}

void StoredNotificationCenter::Load() {
    const std::optional<std::string> text = ReadFile(file_);
    if (!text) return;
    try {
        for (const Json& record : ParseJson(*text)) {
            // Records are taken one by one, so those ahead of a damaged one stay scheduled; the
            // rest are skipped.
            scheduled_.push_back(FromRecord(record));
            lastId_ = std::max(lastId_, scheduled_.back().id);
        }
    } catch (const std::exception&) {
        console::Warning("The schedule of notifications is damaged: " + file_.string());
    }
}

void StoredNotificationCenter::Store() const {
    Json records = Json::array();
    for (const Notification& notification : scheduled_) records.push_back(ToRecord(notification));
    // Invalid UTF-8 in a text is replaced, where the default handler would throw and the schedule
    // would not be written.
    if (!WriteFileAtomically(file_, records.dump(2, ' ', false, Json::error_handler_t::replace))) {
        console::Warning("Cannot write " + file_.string());
    }
}

}  // namespace platform::standins
