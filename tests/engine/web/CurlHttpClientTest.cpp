// HTTP GET against a local server: answers, error statuses, refused connections, addresses
// that are not web addresses, bodies past the limit and answers slower than the time limit.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/web/CreateCurlHttpClient.h"
#include "support/LocalWebServer.h"

namespace sup {
namespace {

// Polls every 2 ms until the request is done. The response is returned by value, so callers may
// pass a temporary request that ends with the statement.
HttpResponse Wait(HttpRequest& request) {
    while (!request.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return request.Response();
}

// Routes are added before Start(), so the server has them all by the time a test sends its first
// request.
struct Web : ::testing::Test {
    LocalWebServer web;
    std::unique_ptr<HttpClient> client = CreateCurlHttpClient();
    void SetUp() override {
        web.server.Get("/json/", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes the query parameter, which proves that the part of the address after the
            // question mark reaches the server.
            res.set_content("{\"country\":\"" + req.get_param_value("fields") + "\"}", "application/json");
        });
        web.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        web.server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            // 3 MiB, three times the 1 MiB limit (1 << 20) that the failing case sets.
            res.set_content(std::string(3 << 20, 'x'), "text/plain");
        });
        web.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            res.set_content("late", "text/plain");
        });
        web.server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
            // Points at a local file, so following it must end in an error and not in the file's
            // contents.
            res.set_redirect("file:///etc/passwd");
        });
        web.Start();
    }
};

TEST_F(Web, AnAnswerArrivesWithItsBody) {
    const HttpResponse answer = Wait(*client->Get(web.Address() + "/json/?fields=country"));
    EXPECT_TRUE(answer.ok) << answer.error;
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "{\"country\":\"country\"}");
}

TEST_F(Web, FailuresComeBackAsErrorsWithoutABody) {
    struct Case {
        std::string url;
        // Seconds first, then bytes: the slow case allows 0.3 s against an answer that takes 3 s.
        HttpLimits limits;
        std::string errorHas;
    } cases[] = {
        {web.Address() + "/missing", {}, "404"},
        {web.Address() + "/huge", {10, 1 << 20}, "longer than"},
        {web.Address() + "/slow", {0.3, 1 << 20}, ""},
        {web.Address() + "/redirect", {}, ""},
        {"http://127.0.0.1:1/", {}, ""},
        {"file:///etc/passwd", {}, "not a web address"},
        {"", {}, "not a web address"},
    };
    for (const Case& c : cases) {
        const HttpResponse answer = Wait(*client->Get(c.url, c.limits));
        EXPECT_FALSE(answer.ok) << c.url;
        EXPECT_TRUE(answer.body.empty()) << c.url;
        EXPECT_FALSE(answer.error.empty()) << c.url;
        // A find for an empty string succeeds at position 0, so a case without a wording relies on
        // the non-empty check above.
        EXPECT_NE(answer.error.find(c.errorHas), std::string::npos) << c.url << ": " << answer.error;
    }
}

}  // namespace
}  // namespace sup
