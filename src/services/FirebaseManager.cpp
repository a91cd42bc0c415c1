#include "services/FirebaseManager.h"

#include <chrono>


#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/services/AnalyticsService.h"
#include "services/Locating.h"

namespace sup {

void FirebaseManager::Awake() {
    if (!gameObject().parent()) world().KeepAcrossScenes(gameObject());
}

// Claims at its start step and never removes a duplicate: the newest reporter wins.
void FirebaseManager::Start() {
    Instance = this;
    Analytics::current = *this;
}

AnalyticsService* FirebaseManager::Sdk() const { return world().services().analytics; }

void FirebaseManager::InitializeFireBase() {
    ++initializeRequests_;
    InitFireBase();
}

void FirebaseManager::InitFireBase() {
    AnalyticsService* sdk = Sdk();
    if (!sdk) return;
    pendingChecks_.push_back({sdk->CheckAndFixDependencies(), time().frameCount});
}

// The checks answer on the SDK's thread; their answers are taken here, on the main loop, because
// an available SDK starts the country lookup routine. An answer is taken no sooner than the frame
// after its check began, so a check answered at once is seen on the same frame in every run.
void FirebaseManager::Update() {
    const std::int64_t frame = time().frameCount;
    std::vector<std::string> answers;
    for (std::size_t i = 0; i < pendingChecks_.size();) {
        PendingCheck& check = pendingChecks_[i];
        const bool ready = check.answer.valid() &&
                           check.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (check.frame >= frame || (check.answer.valid() && !ready)) {
            ++i;
            continue;
        }
        answers.push_back(check.answer.valid() ? check.answer.get() : std::string("Unavailable"));
        pendingChecks_.erase(pendingChecks_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const std::string& status : answers) {
        if (status == "Available") {
            isFireBaseInitailized = true;
            ReportTrieData();
        } else {
            log::Error("Could not resolve all Firebase dependencies: " + status);
        }
    }
}

void FirebaseManager::ReportTrieData() {
    if (Locating* locating = gameObject().GetComponent<Locating>()) locating->GetCountryData();
}

void FirebaseManager::ReportEvent(std::string_view eventString) {
    reportedEvents_.emplace_back(eventString);
    reportedEventTimes_.push_back(time().time);
    AnalyticsService* sdk = Sdk();
    const bool send = isFireBaseInitailized && sdk;
    reportedEventsSent_.push_back(send);
    if (send)
        sdk->LogEvent(eventString);
    else
        InitFireBase();
}

}  // namespace sup
