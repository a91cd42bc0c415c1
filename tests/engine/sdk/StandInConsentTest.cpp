// The consent stand-in: a first update finds consent required, the form asks and either answer
// obtains it; offline the update fails with a reason; a reset asks again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "StandInFixture.h"
#include "platform/services/ConsentService.h"

namespace sup::sdk_test {
namespace {

using ::testing::ElementsAre;

// Notes the step with ": done" when there is no error, and with the error's message when there is
// one. The step is copied into the callback, but calls is held by reference and must outlive it.
AdErrorCallback Noting(Calls& calls, std::string step) {
    return [&calls, step](std::optional<AdError> e) { calls.Note(step + (e ? ": " + e->message : std::string(": done"))); };
}

struct FormCase {
    const char* name;
    const char* button;
};

class StandInConsentForm : public StandInRun, public ::testing::WithParamInterface<FormCase> {};

TEST_P(StandInConsentForm, EitherAnswerObtainsConsent) {
    // The controls start out as Obtained, so the status is set back to Unknown here; the update
    // then turns it into Required.
    controls.consentStatus = "Unknown";
    ConsentService& consent = ads->consent();
    consent.Update({}, Noting(calls, "update"));
    Seconds(0.2f);
    EXPECT_EQ(consent.Status(), ConsentStatus::Required);
    EXPECT_FALSE(consent.CanRequestAds());
    consent.LoadAndShowConsentFormIfRequired(Noting(calls, "form"));
    Seconds(0.2f);
    EXPECT_EQ(ads->Showing(), "ConsentForm");
    GameObject* button = FindElement(world, GetParam().button);
    ASSERT_TRUE(button);
    button->GetComponent<Button>()->Click();
    Frames(2);
    EXPECT_EQ(ads->Showing(), "");
    // Obtained means that the question was answered, not that the answer was yes: both buttons
    // lead here and both allow ad requests. The answer is also written back to the controls.
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(controls.consentStatus, "Obtained");
    EXPECT_THAT(calls.All(), ElementsAre("update: done", "form: done"));
}

INSTANTIATE_TEST_SUITE_P(Cases, StandInConsentForm,
                         ::testing::Values(FormCase{"Consent", "ConsentFormConsent"},
                                           FormCase{"DoNotConsent", "ConsentFormDoNotConsent"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandInRun, ConsentUpdateOfflineFailsAndAFormNotRequiredIsNotShown) {
    controls.networkReachable = false;
    ConsentService& consent = ads->consent();
    consent.Update({}, Noting(calls, "update"));
    consent.LoadAndShowConsentFormIfRequired(Noting(calls, "form"));
    Seconds(0.2f);
    EXPECT_EQ(ads->Showing(), "");
    // The form call was made second but is answered first: the status is already Obtained, so
    // there is nothing to show and no error, while the failed update takes longer to report.
    EXPECT_THAT(calls.All(), ElementsAre("form: done", "update: Network error: the consent information could not be updated."));
}

TEST_F(StandInRun, ResetForgetsTheConsentAndPrivacyOptionsShowIt) {
    ConsentService& consent = ads->consent();
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    consent.ShowPrivacyOptionsForm(Noting(calls, "privacy"));
    EXPECT_EQ(ads->Showing(), "PrivacyOptionsForm");
    EXPECT_TRUE(ads->Dismiss());
    // Reset acts at once: no frame is stepped before the status is read.
    consent.Reset();
    EXPECT_EQ(consent.Status(), ConsentStatus::Unknown);
    Frames(2);
    EXPECT_THAT(calls.All(), ElementsAre("privacy: done"));
}

}  // namespace
}  // namespace sup::sdk_test
