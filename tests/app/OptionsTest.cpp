// The command line refuses flags that cannot hold together before anything starts, and takes
// the drawing settings and the gallery.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace sup {
namespace {

// Takes args by value because argv needs writable characters that live until ParseOptions returns.
// The program name goes in before the pointers are collected, since inserting it afterwards could
// move the strings. A single flag such as --tour arrives with an argc of 2.
std::optional<AppOptions> Parse(std::vector<std::string> args, int& code) {
    args.insert(args.begin(), "superette");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseOptions(int(argv.size()), argv.data(), code);
}

// One command line that must be refused: name becomes the test's suffix, and says has to occur
// somewhere in what is written to stderr.
struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* says;  // part of the message
};

class RefusedFlags : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedFlags, StopAtStartWithAMessageNamingTheClash) {
    // Starts at 0 so that the 2 expected below can only come from ParseOptions.
    int code = 0;
    testing::internal::CaptureStderr();
    const auto options = Parse(GetParam().args, code);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(options);
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find(GetParam().says), std::string::npos) << err;
}

// Each row runs as a test of its own, named by the lambda at the end; gtest needs these names to
// be unique and made of letters, digits or underscores. Some rows have an accepted counterpart in
// the test below: --record is refused with --offscreen but taken with --headless.
INSTANTIATE_TEST_SUITE_P(
    Options, RefusedFlags,
    ::testing::Values(
        Refused{"HeadlessOffscreen", {"--headless", "--offscreen"}, "--headless runs without drawing"},
        Refused{"HeadlessScreenshot", {"--headless", "--screenshot", "1:a.png"}, "--screenshot"},
        Refused{"HeadlessTour", {"--headless", "--tour"}, "--tour"},
        Refused{"HeadlessGallery", {"--headless", "--gallery", "g"}, "--gallery"},
        Refused{"HeadlessMsaa", {"--headless", "--msaa", "1"}, "--msaa"},
        Refused{"RecordWithDrawing", {"--offscreen", "--control", "--record", "r"}, "--record"},
        Refused{"SecondsUnderControl", {"--offscreen", "--control", "--seconds", "3"}, "--seconds"},
        Refused{"GalleryAndTour", {"--gallery", "g", "--tour"}, "--gallery runs its own"},
        Refused{"GalleryAndScreen", {"--gallery", "g", "--screen", "800x600"}, "--screen"},
        Refused{"TourAndControl", {"--offscreen", "--tour", "--control"}, "--tour writes"},
        Refused{"AutoplayUnderControl", {"--headless", "--autoplay", "--control"}, "--autoplay plays by itself"},
        Refused{"AutoplayReplay", {"--headless", "--autoplay", "--replay", "r"}, "--replay"},
        Refused{"AutoplaySeconds", {"--headless", "--autoplay", "--seconds", "60"}, "--seconds"},
        Refused{"AutoplayTour", {"--offscreen", "--autoplay", "--tour"}, "--tour"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Options, DrawingSettingsAndTheGalleryAreTaken) {
    int code = 0;
    auto o = Parse({"--gallery", "pictures", "--msaa", "1", "--no-shadows"}, code);
    ASSERT_TRUE(o);
    EXPECT_EQ(*o->galleryDir, "pictures");
    EXPECT_EQ(o->render.samples, 1);
    EXPECT_FALSE(o->render.shadows);
    // A fresh parse without drawing flags shows the defaults: 0 samples and shadows on, where the
    // parse above gave 1 and off.
    o = Parse({"--offscreen", "--control"}, code);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->render.samples, 0) << "multisampling is left to the renderer unless given";
    EXPECT_TRUE(o->render.shadows);
    EXPECT_TRUE(Parse({"--headless", "--control", "--record", "r"}, code));
    o = Parse({"--headless", "--autoplay", "--seed", "7"}, code);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->autoplay);
    EXPECT_TRUE(Parse({"--offscreen", "--autoplay"}, code)) << "it can be watched drawn";
}

}  // namespace
}  // namespace sup
