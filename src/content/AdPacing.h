#pragma once
// Interstitial pacing settings of data/adpacing.json: the interruptive countdown and the
// optional time-based loop.

namespace sup {

struct AdPacing {
    bool isTimeBaseAd = false;
    int timeForAd = 0;           // seconds of the interruptive countdown and of the loop
    int durrantionOfLoadAd = 0;  // seconds the loop waits before it loads
};

}  // namespace sup
