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

// Still to come with the analytics work: the dependency check and the ready flag behind this request.
void FirebaseManager::InitializeFireBase() {
    ++initializeRequests_;
}

// Still to come with the analytics work: the sink and the drop-until-ready rule; the name is kept here.
void FirebaseManager::ReportEvent(std::string_view eventString) {
    reportedEvents_.emplace_back(eventString);
    reportedEventTimes_.push_back(time().time);
}

}  // namespace sup
