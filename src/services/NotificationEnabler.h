#pragma once
// The reminders: each time it is enabled, notes whether a reminder opened the game, then
// replaces every planned reminder with a fresh series. Kept across scene loads; one instance.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sup {

class NotificationSchedule;
class NotificationReciveChecking;

class NotificationEnabler : public Component {
  public:
    static constexpr const char* kReminderText =
        "🕴 📞 Uncle is calling again! Come back to manage your gas station! ⛽👶";
    static constexpr int kReminderCount = 11;

    static inline Ref<NotificationEnabler> instance;

    Ref<NotificationSchedule> notificationSchedule;
    Ref<NotificationReciveChecking> _NotificationReciveChecking;
    std::vector<std::string> notificationString;
    // Days from now of the reminders, one per reminder; at least 11 entries.
    std::vector<int> daySequence{1, 2, 3, 5, 7, 10, 14, 21, 30, 45, 60};
    // The title of every reminder.
    std::string productName = "Superette";

    // Cancels every reminder and plans the series again.
    void NotificationSent();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    bool ISGamePause = false;
};

}  // namespace sup
