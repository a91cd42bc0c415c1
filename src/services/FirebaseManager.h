#pragma once
// The analytics reporter: lives on an object of the loading scene that survives scene loads,
// and forwards named events. Every sender tests that Instance exists first.

#include <string>
#include <string_view>
#include <vector>

#include "common/Analytics.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sup {

class FirebaseManager : public Component, public Analytics {
  public:
    static inline Ref<FirebaseManager> Instance;

    bool isFireBaseInitailized = false;

    // Asked by the boot screen 3 s after it starts.
    void InitializeFireBase() override;
    // A parameterless event; the name carries everything.
    void ReportEvent(std::string_view eventString) override;

    // What reached the reporter so far, oldest first (the automation state and tests read it).
    const std::vector<std::string>& reportedEvents() const { return reportedEvents_; }
    // The scaled game time each of those was reported at, same order.
    const std::vector<double>& reportedEventTimes() const { return reportedEventTimes_; }
    int initializeRequests() const { return initializeRequests_; }

    void Awake() override;
    void Start() override;

  private:
    std::vector<std::string> reportedEvents_;
    std::vector<double> reportedEventTimes_;
    int initializeRequests_ = 0;
};

}  // namespace sup
