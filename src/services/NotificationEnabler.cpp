/*
 * Rebuilds the reminder series whenever the claimed instance is enabled. Awake finds the two
 * helper components on the same object, OnEnable lets one of them read the opening reminder, and
 * NotificationSent then plans the new series through the other.
 */
#include "services/NotificationEnabler.h"

#include <algorithm>

#include "common/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/LocalNotifications.h"
#include "services/NotificationReciveChecking.h"
#include "services/NotificationSchedule.h"

namespace sup {

void NotificationEnabler::Awake() {
    notificationSchedule = gameObject().GetComponent<NotificationSchedule>();
    _NotificationReciveChecking = gameObject().GetComponent<NotificationReciveChecking>();
    if (!gameObject().parent()) world().KeepAcrossScenes(gameObject());
    ClaimInstance(instance, *this);
}

void NotificationEnabler::OnEnable() {
    // A duplicate that did not become the instance must not touch the reminders.
    if (instance.get() != this) return;
    // Must come before NotificationSent: CheckForTrigger cancels everything scheduled and would
    // wipe out the new series.
    if (_NotificationReciveChecking) _NotificationReciveChecking->CheckForTrigger();
    NotificationSent();
}

void NotificationEnabler::Update() { ISGamePause = false; }

void NotificationEnabler::NotificationSent() {
    if (LocalNotifications* notifications = world().services().notifications) {
        notifications->CancelAllDisplayed();
        notifications->CancelAllScheduled();
        notifications->CancelAll();
    }
    if (!notificationSchedule) return;
    // The smaller of the two counts keeps the index inside daySequence if it is set shorter than
    // kReminderCount.
    const int planned = std::min<int>(kReminderCount, static_cast<int>(daySequence.size()));
    for (int i = 0; i < planned; ++i)
        notificationSchedule->Schedule_Notification(productName, kReminderText, i + 1,
                                                    daySequence[static_cast<std::size_t>(i)], "general");
}

}  // namespace sup
