#pragma once
// The desktop stand-in of the ads service and its consent service. Ads load after the latency
// of the stand-in controls (real seconds of the world's clock), fail when the network is down or
// nothing fills, and show as a full-screen in-game ad with a close button; a rewarded ad grants
// its reward once shown for the controls' reward time. The consent form, the privacy options form
// and the ad inspector are full-screen forms too. Callbacks run on a thread of the stand-in:
// those due in a frame are handed to it at the end of the frame and have all run before the next
// frame starts, so a run is the same on every machine.

#include <memory>
#include <string>

#include "platform/services/MobileAds.h"

namespace sup {

class World;
struct StandInControls;

class MobileAdsStandIn : public MobileAds {
  public:
    // What is shown full-screen now: an ad format's name, "ConsentForm", "PrivacyOptionsForm",
    // "AdInspector", or empty.
    virtual std::string Showing() const = 0;
    // Closes what is shown as its first button would (an ad closes, the consent form consents);
    // false when nothing is shown.
    virtual bool Dismiss() = 0;
    // The app went to the background or came back.
    virtual void ChangeAppState(AppState state) = 0;
    // Ads shown so far, by format.
    virtual int ShownCount(AdFormat format) const = 0;
};

// Reads the controls on the main thread whenever it needs them, and writes the consent status
// there when a form is answered. Both must outlive it.
std::unique_ptr<MobileAdsStandIn> CreateMobileAdsStandIn(World& world, StandInControls& controls);

}  // namespace sup
