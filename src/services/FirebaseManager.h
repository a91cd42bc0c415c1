#pragma once
// The analytics reporter: lives on an object of the loading scene that survives scene loads,
// and forwards named events to the analytics SDK once its dependency check has answered
// "Available". Every sender tests that Instance exists first.

#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "common/Analytics.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sup {

class AnalyticsService;

class FirebaseManager : public Component, public Analytics {
  public:
    static inline Ref<FirebaseManager> Instance;

    bool isFireBaseInitailized = false;

    // Asked by the boot screen 3 s after it starts.
    void InitializeFireBase() override;
    // A parameterless event; the name carries everything. Before the SDK is ready the event is
    // dropped (never queued) and one more dependency check starts.
    void ReportEvent(std::string_view eventString) override;
    // Starts a dependency check; its answer is taken on the main loop.
    void InitFireBase();
    // Starts a country lookup on this object's Locating.
    void ReportTrieData();

    // What reached the reporter so far, oldest first, sent or dropped (the automation state and
    // tests read it).
    const std::vector<std::string>& reportedEvents() const { return reportedEvents_; }
    // The scaled game time each of those was reported at, same order.
    const std::vector<double>& reportedEventTimes() const { return reportedEventTimes_; }
    // Whether each of those went to the SDK, same order.
    const std::vector<bool>& reportedEventsSent() const { return reportedEventsSent_; }
    int initializeRequests() const { return initializeRequests_; }
    int checksPending() const { return static_cast<int>(pendingChecks_.size()); }

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    AnalyticsService* Sdk() const;

    std::vector<std::string> reportedEvents_;
    std::vector<double> reportedEventTimes_;
    std::vector<bool> reportedEventsSent_;
    struct PendingCheck {
        std::future<std::string> answer;
        std::int64_t frame = 0;  // the frame it began on
    };
    std::vector<PendingCheck> pendingChecks_;
    int initializeRequests_ = 0;
};

}  // namespace sup
