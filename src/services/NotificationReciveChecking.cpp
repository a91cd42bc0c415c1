/*
 * Clears the reminders, records in Preferences which kind opened the game, and passes its data to
 * the subscribers. The subscriber list is shared by all instances, so code can subscribe without
 * having the component.
 */
#include "services/NotificationReciveChecking.h"

#include <map>
#include <utility>

#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/Preferences.h"

namespace sup {
namespace {

// Ids only go up and are not reused, so a stale id can't remove a later subscriber. The map's
// order makes callbacks run in the order they subscribed.
struct Subscribers {
    int nextId = 1;
    std::map<int, NotificationReciveChecking::Callback> callbacks;
};

Subscribers& NotificationReciveCheckingCallBack() {
    // Built on first use, so subscribing works however early it happens.
    static Subscribers subscribers;
    return subscribers;
}

}  // namespace

int NotificationReciveChecking::SubscribeNotificationReciveCheckingCallBack(Callback callback) {
    Subscribers& s = NotificationReciveCheckingCallBack();
    const int id = s.nextId++;
    s.callbacks.emplace(id, std::move(callback));
    return id;
}

void NotificationReciveChecking::UnsubscribeNotificationReciveCheckingCallBack(int id) {
    NotificationReciveCheckingCallBack().callbacks.erase(id);
}

void NotificationReciveChecking::CheckForTrigger() {
    LocalNotifications* notifications = world().services().notifications;
    if (!notifications) return;
    notifications->CancelAllDisplayed();
    notifications->CancelAllScheduled();
    notifications->CancelAll();
    const std::optional<std::string> data = notifications->LastOpenedIntentData();
    // No data means no reminder opened the game: no flag is set and nobody is called.
    if (!data) return;
    Preferences* preferences = world().services().preferences;
    if (preferences) {
        if (*data == "rewarded")
            preferences->SetInt("rewardednotification", 1);
        else if (*data == "rewarded1")
            preferences->SetInt("rewardednotification1", 1);
        else if (*data == "general1")
            preferences->SetInt("generalnotification1", 1);
        // Set for any data, including "general", which matches none of the names above.
        preferences->SetInt(kOpenedGameThroughNotification, 1);
    }
    const auto callbacks = NotificationReciveCheckingCallBack().callbacks;  // a callback may unsubscribe
    // Walks the copy, so a subscriber removed during this round is still called in it.
    for (const auto& [id, callback] : callbacks) callback(*data);
}

}  // namespace sup
