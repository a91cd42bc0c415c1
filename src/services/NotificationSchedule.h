#pragma once
// Plans one reminder on the game's notification channel.

#include <string>

#include "platform/core/Component.h"

namespace sup {

struct NotificationChannel;

class NotificationSchedule : public Component {
  public:
    static constexpr const char* kChannelId = "channel_id";

    // The channel every reminder goes out on; registered again before each one is planned.
    static NotificationChannel Channel();

    void ScheduleNotification(const std::string& title, const std::string& massage, int badge,
                              int hoursToFire, const std::string& data);
    // Fires `hoursToFire` days from now (the name is kept; the unit is days).
    void Schedule_Notification(const std::string& title, const std::string& massage, int badge,
                               int hoursToFire, const std::string& data);
};

}  // namespace sup
