// The web addresses of the settings file: read when they are strings, an unknown key or a
// value of the wrong kind refused with the key named and nothing taken.

#include <gtest/gtest.h>

#include <string>

#include "app/WebSettings.h"

namespace sup {
namespace {

TEST(WebSettings, AddressesAreReadAndBadKeysRefusedByName) {
    // "ads" and "sdk" are known keys and pass, while countryLookupURL is refused: it differs from
    // countryLookupUrl by letter case alone.
    const struct {
        const char* text;
        bool accepted;
        const char* errorHas;
    } cases[] = {
        {R"({})", true, ""},
        {R"({"URL_Android":"http://127.0.0.1:8080/a.json","URL_IOS":"http://127.0.0.1:8080/i.json",
            "countryLookupUrl":"http://127.0.0.1:9090"})", true, ""},
        {R"({"ads":{},"sdk":{}})", true, ""},
        {R"({"countryLookupURL":"http://127.0.0.1"})", false, "countryLookupURL"},
        {R"({"URL_Android":7})", false, "URL_Android"},
        {R"({"URL_IOS":null})", false, "URL_IOS"},
        {R"({"countryLookupUrl":["http://127.0.0.1"]})", false, "countryLookupUrl"},
        {R"({"URL_Android":"http://127.0.0.1/a.json","surprise":true})", false, "surprise"},
    };
    for (const auto& c : cases) {
        const Json::ParseResult parsed = Json::Parse(c.text);
        // Each row is valid JSON, so a refusal comes from the settings reader and not from the
        // parser.
        ASSERT_TRUE(parsed) << c.text;
        // Each row gets fresh settings with known old values, so that anything written by a
        // refused file shows.
        WebServiceSettings web{"old-android", "old-ios", "old-lookup"};
        std::string error;
        EXPECT_EQ(ReadWebSettings(*parsed.value, web, error), c.accepted) << c.text;
        EXPECT_NE(error.find(c.errorHas), std::string::npos) << c.text << ": " << error;
        // In the last row a good URL_Android comes with the unknown key "surprise". The address
        // must still be old-android, so the reader may not store a value before the whole file has
        // passed.
        if (!c.accepted) {
            EXPECT_EQ(web.URL_Android, "old-android") << "a refused file takes nothing";
            EXPECT_EQ(web.countryLookupUrl, "old-lookup");
        }
    }
    WebServiceSettings web;
    std::string error;
    ASSERT_TRUE(ReadWebSettings(*Json::Parse(R"({"countryLookupUrl":"http://127.0.0.1:9090"})").value, web, error));
    EXPECT_EQ(web.countryLookupUrl, "http://127.0.0.1:9090");
    EXPECT_EQ(web.URL_Android, "") << "absent keys keep their defaults";
}

}  // namespace
}  // namespace sup
