/*
 * Turns a title, a text and a delay in days into one message for the notification service. Without
 * that service the request is silently dropped.
 */
#include "services/NotificationSchedule.h"

#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/LocalNotifications.h"

namespace sup {

NotificationChannel NotificationSchedule::Channel() {
    NotificationChannel channel;
    channel.id = kChannelId;
    channel.name = "Default Channel";
    channel.description = "Generic notifications";
    channel.importance = 4;
    channel.canBypassDnd = false;
    channel.canShowBadge = true;
    channel.enableLights = true;
    channel.enableVibration = true;
    channel.lockScreenVisibility = 1;
    return channel;
}

// Passes hoursToFire on unchanged, so it counts days here too.
void NotificationSchedule::ScheduleNotification(const std::string& title, const std::string& massage,
                                                int badge, int hoursToFire, const std::string& data) {
    Schedule_Notification(title, massage, badge, hoursToFire, data);
}

void NotificationSchedule::Schedule_Notification(const std::string& title, const std::string& massage,
                                                 int badge, int hoursToFire, const std::string& data) {
    LocalNotifications* notifications = world().services().notifications;
    if (!notifications) return;
    // Registering comes before sending, so the channel the message names is already known to the
    // service.
    notifications->RegisterChannel(Channel());
    // Seconds in a day, 86400; a delay of 3 adds 259200 to Now(). The 64-bit type keeps long
    // delays from overflowing an int.
    constexpr std::int64_t kDay = 24 * 60 * 60;
    notifications->Send({kChannelId, title, massage,
                         notifications->Now() + static_cast<std::int64_t>(hoursToFire) * kDay, badge,
                         data});
}

}  // namespace sup
