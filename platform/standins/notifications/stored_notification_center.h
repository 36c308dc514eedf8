#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/standins/fault.h"
#include "platform/standins/notifications/notification_center.h"

namespace platform::standins {

/// Keeps its schedule in notifications.json in the data folder, and delivers what falls due while the app runs.
/// The host passes `received` on to the desktop.
class StoredNotificationCenter final : public NotificationCenter {
public:
    /// Of the permission request. Without the permission, what falls due is dropped.
    Fault fault = Fault::None;

    StoredNotificationCenter();

    void RegisterChannel(NotificationChannel channel) override;
    bool HasPermission() const override { return granted_; }
    Task<PermissionStatus> RequestPermission() override;
    int Schedule(Notification notification) override;
    void CancelScheduled(int id) override;
    void CancelAllScheduled() override;
    void CancelDelivered(int id) override;
    void CancelAllDelivered() override;
    std::optional<Notification> LastTapped() const override;

    const std::vector<Notification>& Scheduled() const { return scheduled_; }
    const std::vector<Notification>& Delivered() const { return delivered_; }

    /// The user taps a delivered notification.
    void Tap(int id) { tappedId_ = id; }

    /// Happens by itself once a second of frames; the host calls it too while no frames run.
    void DeliverDue();

private:
    Task<> Watch();
    void Load();
    void Store() const;

    std::filesystem::path file_;
    std::map<std::string, NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
    std::vector<Notification> delivered_;
    std::optional<int> tappedId_;
    int lastId_ = 0;
    bool granted_ = false;
};

}  // namespace platform::standins
