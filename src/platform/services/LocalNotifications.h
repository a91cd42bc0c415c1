#pragma once
// The device's local notifications as the reminders see them: channels, notifications planned
// for a fire time, cancelling, and the notification the app was opened from.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sup {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 4 is high
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;  // 1 is public
};

struct PlannedNotification {
    std::string channelId;
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;  // seconds since the epoch
    int badge = 0;
    std::string intentData;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const PlannedNotification& notification) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAll() = 0;
    // The intent data of the notification the app was opened from; none when opened otherwise.
    virtual std::optional<std::string> LastOpenedIntentData() const = 0;
    // The device's clock, in seconds since the epoch.
    virtual std::int64_t Now() const = 0;

    virtual std::vector<PlannedNotification> Planned() const = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
};

}  // namespace sup
