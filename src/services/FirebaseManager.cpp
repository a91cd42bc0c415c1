#include "services/FirebaseManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace sup {

void FirebaseManager::Awake() {
    if (!gameObject().parent()) world().KeepAcrossScenes(gameObject());
}

// Claims at its start step and never removes a duplicate: the newest reporter wins.
void FirebaseManager::Start() {
    Instance = this;
    Analytics::current = *this;
}

// Counts the request (the automation state and tests read it).
void FirebaseManager::InitializeFireBase() {
    ++initializeRequests_;
}

// Keeps the event with the game time it came at.
void FirebaseManager::ReportEvent(std::string_view eventString) {
    reportedEvents_.emplace_back(eventString);
    reportedEventTimes_.push_back(time().time);
}

}  // namespace sup
