// The completion rule of the catalogue request, on the game's clock with a request whose end
// the test decides: the answer is looked at after each real second, at most six times, so an
// answer ready at once arrives after one second, one ready at 3.5 s after four, and a request
// still running after the sixth check is dropped and ends in an error; a paused game changes
// nothing.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/web/HttpClient.h"
#include "services/WebRequests.h"
#include "support/Steps.h"

namespace sup {
namespace {

// The state shared by the test and the request it scripts: the test sets `done` and `response`,
// and the request reports back through `dropped`.
struct Exchange {
    bool done = false;
    bool dropped = false;
    HttpResponse response;
};

class ScriptedRequest final : public HttpRequest {
  public:
    explicit ScriptedRequest(std::shared_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
    // Destruction before the end is what cancelling looks like from the client's side, so that is
    // when `dropped` is set. A finished request leaves it false.
    ~ScriptedRequest() override {
        if (!exchange_->done) exchange_->dropped = true;
    }
    bool Done() const override { return exchange_->done; }
    const HttpResponse& Response() const override { return exchange_->response; }

  private:
    std::shared_ptr<Exchange> exchange_;
};

class ScriptedClient final : public HttpClient {
  public:
    // The exchange the next Get hands out. A test that wants a fresh one must replace it before
    // asking.
    std::shared_ptr<Exchange> next = std::make_shared<Exchange>();
    std::unique_ptr<HttpRequest> Get(const std::string&, HttpLimits) override {
        return std::make_unique<ScriptedRequest>(next);
    }
};

// The client is declared before the services and the world, so it is destroyed after them and
// outlives the requests made through it.
struct Completion : ::testing::Test {
    ScriptedClient client;
    std::shared_ptr<Services> services = std::make_shared<Services>();
    World world;
    WebRequests* web = nullptr;
    // Empty until one of the two callbacks runs, which makes it the sign that an answer came, good
    // or bad.
    std::optional<double> answeredAt;
    std::string body, error;

    void SetUp() override {
        services->web = &client;
        world.SetServices(services);
        web = &world.CreateObject("web").AddComponent<WebRequests>();
        test::StepFrames(world, 1);
    }
    void Ask() {
        // The error callback comes first and the success callback second. Both note the unscaled
        // time, so a paused game does not distort the measurement.
        web->Get(
            "http://127.0.0.1/catalogue.json",
            [this](const std::string& e) {
                error = e;
                answeredAt = world.time().unscaledTime;
            },
            [this](const std::string& b) {
                body = b;
                answeredAt = world.time().unscaledTime;
            });
    }
    // Only valid once an answer has come, since it reads `answeredAt` without checking it.
    double Since(double start) const { return *answeredAt - start; }
};

TEST_F(Completion, TheAnswerIsLookedAtEachSecondSixTimes) {
    // An answer is noticed at the first whole second at or after it is ready: 3.5 s is missed by
    // the checks at 1, 2 and 3 and found at 4. 5.9 s still makes the sixth check, while 6.1 s
    // comes too late and gives an error at 6.0 s.
    const struct {
        const char* name;
        std::optional<double> readyAfter;  // none: never
        double answeredAfter;
        bool ok;
    } cases[] = {{"ready at once", 0.0, 1.0, true},
                 {"ready at 3.5 s", 3.5, 4.0, true},
                 {"ready at 5.9 s", 5.9, 6.0, true},
                 {"ready at 6.1 s", 6.1, 6.0, false},
                 {"never ready", std::nullopt, 6.0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        client.next = std::make_shared<Exchange>();
        // Shares ownership of the exchange, so `dropped` can still be read after the request
        // itself has been destroyed.
        const std::shared_ptr<Exchange> exchange = client.next;
        exchange->response = {true, 200, "", "[]"};
        answeredAt.reset();
        body.clear();
        error.clear();
        const double start = world.time().unscaledTime;
        // Marked done before the request is even made, to show that a ready answer still waits for
        // the first check at 1 s.
        if (c.readyAfter && *c.readyAfter == 0) exchange->done = true;
        Ask();
        // Paused for the whole wait: a check that ran on scaled time would never come, and the
        // case would fail at the 10-s limit.
        world.SetTimeScale(0);
        ASSERT_TRUE(test::StepUntil(
            world,
            [&] {
                // The predicate also plays the server, finishing the exchange once its time has
                // come. For 6.1 s the wait ends at 6.0 s, so it is never finished and counts as
                // dropped.
                if (c.readyAfter && world.time().unscaledTime - start >= *c.readyAfter) exchange->done = true;
                return answeredAt.has_value();
            },
            10));
        // The world is shared by all the cases, so the scale is put back before the next one
        // starts.
        world.SetTimeScale(1);
        EXPECT_NEAR(Since(start), c.answeredAfter, 0.02);
        if (c.ok) {
            EXPECT_EQ(body, "[]");
            EXPECT_TRUE(error.empty());
        } else {
            EXPECT_EQ(error, WebRequests::kNotDoneError);
            EXPECT_TRUE(exchange->dropped) << "a request given up is cancelled";
        }
    }
}

// A finished request can still be a failure: the response's own error text reaches the error
// callback, and the success callback stays silent.
TEST_F(Completion, AFailedAnswerGivesItsErrorText) {
    client.next->done = true;
    client.next->response = {false, 503, "HTTP status 503", ""};
    Ask();
    ASSERT_TRUE(test::StepUntil(world, [&] { return answeredAt.has_value(); }, 3));
    EXPECT_EQ(error, "HTTP status 503");
    EXPECT_TRUE(body.empty());
}

// Stopping after 2 s must drop the request at once. The 6 s that follow take the clock to 8 s,
// past the sixth check, to prove that neither callback comes late.
TEST_F(Completion, StoppingTheUtilityDropsItsTransfers) {
    Ask();
    test::StepSeconds(world, 2);
    web->StopAllCoroutines();
    EXPECT_TRUE(client.next->dropped);
    test::StepSeconds(world, 6);
    EXPECT_FALSE(answeredAt.has_value());
}

}  // namespace
}  // namespace sup
