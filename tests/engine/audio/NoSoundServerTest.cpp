// Headless runs and tests mix into a device of their own: no sound server is contacted, and its
// client library (which starts threads of its own) is not even loaded.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/audio/OpenAlAudioEngine.h"

namespace sup {
namespace {

// The libraries mapped into this process whose file names contain `part`.
std::string MappedLibraries(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    std::string line, found;
    while (std::getline(maps, line))
        if (line.find(part) != std::string::npos) found += line.substr(line.rfind(' ') + 1) + "\n";
    return found;
}

class NoSoundServer : public ::testing::TestWithParam<AudioDeviceKind> {};

TEST_P(NoSoundServer, IsLoadedForAMixOfOurOwn) {
    auto engine = CreateOpenAlAudioEngine(GetParam());
    ASSERT_NE(engine, nullptr);
    engine->Update(1.0f / 60);
    EXPECT_EQ(MappedLibraries("libpulse"), "");
    EXPECT_EQ(MappedLibraries("libpipewire"), "");
    EXPECT_EQ(MappedLibraries("libjack"), "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, NoSoundServer,
                         ::testing::Values(AudioDeviceKind::Null, AudioDeviceKind::Capture),
                         [](const auto& info) {
                             return info.param == AudioDeviceKind::Null ? "Null" : "Capture";
                         });

}  // namespace
}  // namespace sup
