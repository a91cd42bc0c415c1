// The country lookup of the whole game against a local lookup service: a fresh game looks the
// country up at its start and again once the analytics SDK is ready, each lookup sending the tier
// and then the tier with the country's name run together; started again, with its country
// stored, the game looks it up only after the SDK is ready.

#include <string>
#include <vector>

#include "platform/core/Services.h"
#include "platform/services/AnalyticsService.h"
#include "services/EventsGame.h"
#include "support/LocalWebServer.h"

namespace sup::test {
namespace {

struct CountryCase {
    const char* country;
    std::vector<std::string> sent;  // by one lookup
};

TEST_F(EventsGame, EachCountryLookupSendsTheTierAndTheCountry) {
    const CountryCase cases[] = {
        {"United States", {"B_C_T1", "B_C_T1_UnitedStates"}},
        {"Bosnia and Herzegovina", {"B_C_T2", "B_C_T2_BosniaandHerzegovina"}},
        {"Trinidad and Tobago", {"B_C_T3", "B_C_T3_TrinidadandTobago"}},
        {"Untied States", {"B_C_T4", "B_C_T4_UntiedStates"}},
    };
    for (const CountryCase& c : cases) {
        SCOPED_TRACE(c.country);
        LocalWebServer web;
        const std::string answer = std::string(R"({"country":")") + c.country + "\"}";
        web.server.Get("/json/", [&answer](const httplib::Request&, httplib::Response& response) {
            response.set_content(answer, "application/json");
        });
        web.Start();
        std::vector<std::string> twice = c.sent;
        twice.insert(twice.end(), c.sent.begin(), c.sent.end());
        for (const std::vector<std::string>* expected :
             std::initializer_list<const std::vector<std::string>*>{&twice, &c.sent}) {
            if (expected == &twice)
                Boot(R"({"ads": {"dontshowAdInTesting": true}, "countryLookupUrl": ")" +
                     web.Address() + "\"}");
            else
                Restart();
            ASSERT_FALSE(HasFatalFailure());
            const AnalyticsService& sdk = *host->services().analytics;
            Until([&] { return sdk.LoggedEvents().size() >= expected->size(); }, 30);
            Seconds(3);  // and nothing more follows
            EXPECT_EQ(sdk.LoggedEvents(), *expected);
        }
        host.reset();
    }
}

}  // namespace
}  // namespace sup::test
