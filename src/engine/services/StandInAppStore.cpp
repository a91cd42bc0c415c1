/*
 * Stands in for the app store by answering from a configured list of installed apps and recording
 * the pages it is asked to open.
 */
#include <algorithm>

#include "platform/services/CreateStandInAppStore.h"
#include "platform/services/StandInControls.h"

namespace sup {

namespace {

class StandInAppStore final : public AppStore {
public:
    explicit StandInAppStore(const StandInControls& controls) : controls_(controls) {}

    bool HasLaunchIntent(const std::string& packageId) const override {
        // Looked up on each call, so a change to the controls counts at once.
        const auto& installed = controls_.installedApps;
        return std::find(installed.begin(), installed.end(), packageId) != installed.end();
    }
    void OpenDetailsPage(const std::string& packageId) override {
        // Only the link is recorded, with repeats kept in order.
        opened_.push_back(StoreDetailsLink(packageId));
    }
    std::vector<std::string> OpenedPages() const override { return opened_; }

private:
    // Held by reference, so the controls must outlive this object.
    const StandInControls& controls_;
    std::vector<std::string> opened_;
};

}  // namespace

std::unique_ptr<AppStore> CreateStandInAppStore(const StandInControls& controls) {
    return std::make_unique<StandInAppStore>(controls);
}

}  // namespace sup
