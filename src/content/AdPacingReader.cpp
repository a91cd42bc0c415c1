/*
 * Reads the three pacing fields, then checks the one rule that spans two of them. Failures go to
 * the reader and the record is returned either way.
 */
#include "content/AdPacingReader.h"

#include <string>

namespace sup {

namespace {

// The interruptive ad's warning counts down its last three seconds.
constexpr int kMinTimeForAd = 5;
constexpr int kDay = 86400;

}  // namespace

AdPacing ReadAdPacing(const Json& root, ContentReader& in) {
    AdPacing pacing;
    pacing.isTimeBaseAd = in.Bool(root, "", "isTimeBaseAd");
    pacing.timeForAd = in.Int(root, "", "timeForAd", IntRange{kMinTimeForAd, kDay});
    pacing.durrantionOfLoadAd = in.Int(root, "", "durrantionOfLoadAd", IntRange{0, kDay});
    // A timeForAd of 0 is outside its range anyway, so it gets no second failure here. With 60, a
    // load wait of 59 passes and 60 fails.
    if (pacing.timeForAd > 0 && pacing.durrantionOfLoadAd >= pacing.timeForAd) {
        in.Fail("durrantionOfLoadAd", "must be below timeForAd (" +
                                          std::to_string(pacing.timeForAd) +
                                          "): the loop loads before it shows");
    }
    return pacing;
}

}  // namespace sup
