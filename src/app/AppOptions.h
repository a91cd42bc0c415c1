#pragma once
// The command line of the superette binary.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderSettings.h"

namespace sup {

struct ScreenshotRequest {
    double atSeconds = 0;
    std::string path;
};

struct AppOptions {
    bool headless = false;
    bool offscreen = false;
    bool control = false;
    bool autoplay = false;  // the bot plays to the end of the last level
    bool tour = false;  // scripted walk through the store that writes screenshots
    std::optional<std::string> galleryDir;  // pictures from fixed viewpoints, then quit
    RenderSettings render;
    bool renderGiven = false;  // --msaa or --no-shadows was on the command line
    std::optional<std::string> dataDir;
    std::optional<std::string> settingsFile;
    // The intent data of the reminder the game is taken to be opened from.
    std::optional<std::string> openedFromNotification;
    std::string contentDir;  // store content; defaults to the data/ folder beside the binary's source
    std::uint64_t seed = 1;
    int screenWidth = 1920;
    int screenHeight = 1080;
    bool screenGiven = false;
    std::optional<std::string> recordFile;
    std::optional<std::string> replayFile;
    std::vector<ScreenshotRequest> screenshots;
    double runSeconds = 0;  // headless without control: stop after this much game time (0 = forever)
};

// Parses argv. Returns nullopt after printing help or an error; exitCode tells which. Flags
// that cannot hold together are refused here, before anything starts.
std::optional<AppOptions> ParseOptions(int argc, char** argv, int& exitCode);

// Why the options cannot run together, or empty when they can.
std::string OptionsConflict(const AppOptions& options);

}  // namespace sup
