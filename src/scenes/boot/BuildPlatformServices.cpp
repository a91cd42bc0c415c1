/*
 * Sets up the two objects that carry the platform-facing components: one holds the three
 * notification components, the other the review and tracking ones. Nothing is handed back to the
 * caller, so the components are reachable afterwards only through the world that owns their
 * objects.
 */
#include "scenes/boot/BuildPlatformServices.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "services/ATTAcess.h"
#include "services/NotificationEnabler.h"
#include "services/NotificationReciveChecking.h"
#include "services/NotificationSchedule.h"
#include "services/ReviewManagerHandle.h"

namespace sup {

void BuildPlatformServices(World& world) {
    GameObject& reminders = world.CreateObject("NotificationEnabler");
    reminders.AddComponent<NotificationSchedule>();
    reminders.AddComponent<NotificationReciveChecking>();
    reminders.AddComponent<NotificationEnabler>();

    GameObject& review = world.CreateObject("ReviewManager");
    world.KeepAcrossScenes(review);
    review.AddComponent<ReviewManagerHandle>();
    review.AddComponent<AndroidReviewManager>();
    review.AddComponent<ATTAcess>();
    review.AddComponent<AppTrackingTransparencyExample>();
}

}  // namespace sup
