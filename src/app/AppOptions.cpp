/*
 * Turns the command line into one checked AppOptions. The CLI11 parser fills plain flags and
 * numbers straight into the result and puts the rest into local strings, which ParseOptions then
 * converts or copies. OptionsConflict looks at the finished set last, since its rules compare
 * options with each other. A refused command line prints its reason and gives no options, with the
 * exit code set for the caller.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

namespace sup {

namespace {

// Splits at the first x and demands that both sides are numbers to their last character. For
// "1280x720p" the right side has 4 characters but stoi uses 3, so it is refused. w and h may
// already be overwritten when this returns false.
bool ParseScreen(const std::string& text, int& w, int& h) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    // stoi throws on an empty side and on a number too large for int; both count as a malformed
    // size.
    try {
        std::size_t used = 0;
        w = std::stoi(text.substr(0, x), &used);
        if (used != x) return false;
        h = std::stoi(text.substr(x + 1), &used);
        if (used != text.size() - x - 1) return false;
    } catch (const std::exception&) {
        return false;
    }
    return w >= 320 && h >= 240 && w <= 16384 && h <= 16384;
}

bool ParseScreenshot(const std::string& text, ScreenshotRequest& out) {
    const auto colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    try {
        std::size_t used = 0;
        out.atSeconds = std::stod(text.substr(0, colon), &used);
        if (used != colon || out.atSeconds < 0) return false;
    } catch (const std::exception&) {
        return false;
    }
    out.path = text.substr(colon + 1);
    return true;
}

std::string DefaultContentDir() {
#ifdef SUPERETTE_DEFAULT_CONTENT_DIR
    return SUPERETTE_DEFAULT_CONTENT_DIR;
#else
    // Relative, so it is looked up from the folder the program is started in.
    return "data";
#endif
}

}  // namespace

// Returns the first conflict found, so the order decides which message is shown when several
// apply. A headless run that passes the first block still goes through the later ones.
std::string OptionsConflict(const AppOptions& o) {
    if (o.headless) {
        if (o.offscreen)
            return "--headless runs without drawing and --offscreen draws into images: give one "
                   "of them (--offscreen --control also steps the game on a fixed clock)";
        if (!o.screenshots.empty()) return "--screenshot needs drawing, which --headless leaves out";
        if (o.tour) return "--tour writes screenshots, which --headless cannot draw";
        if (o.galleryDir) return "--gallery draws pictures, which --headless cannot";
        // Tests whether the options were given, not their values: --msaa 4 is refused here even
        // where 4 is the default.
        if (o.renderGiven) return "--msaa and --no-shadows set how frames are drawn; --headless draws none";
    } else {
        if (o.recordFile || o.replayFile)
            return "--record and --replay run with --headless (the fixed-step game)";
        if (o.runSeconds > 0 && o.control)
            return "--seconds stops a run without --control; under --control the commands decide";
    }
    if (o.autoplay) {
        if (o.control) return "--autoplay plays by itself; --control reads the commands instead: give one of them";
        // Record and replay get this far only together with --headless, as the block above has
        // already refused them otherwise.
        if (o.replayFile || o.recordFile) return "--autoplay plays by itself: leave out --replay and --record";
        if (o.tour || o.galleryDir) return "--autoplay plays the whole game: leave out --tour and --gallery";
        // Zero stands for no time limit, so only a positive value counts as given.
        if (o.runSeconds > 0) return "--autoplay runs to the end of the last level: leave out --seconds";
    }
    // Headless and autoplay runs with a gallery have returned by now, which leaves these
    // combinations to check.
    if (o.galleryDir) {
        if (o.control || o.tour || !o.screenshots.empty() || o.runSeconds > 0)
            return "--gallery runs its own fixed walk: leave out --control, --tour, --screenshot and --seconds";
        if (o.screenGiven) return "--gallery draws at 1280x720 and 2400x1080; leave out --screen";
    }
    if (o.tour && (o.control || !o.screenshots.empty()))
        return "--tour writes its own screenshots: leave out --control and --screenshot";
    return {};
}

std::optional<AppOptions> ParseOptions(int argc, char** argv, int& exitCode) {
    AppOptions o;
    // Set before parsing, so it stays unless a non-empty --content-dir replaces it below.
    o.contentDir = DefaultContentDir();
    CLI::App app{"Superette: run a small supermarket from a first-person view."};
    // The parser keeps references to these locals and writes to them during parse, so they must
    // stay in scope until then.
    std::string screen, dataDir, settings, record, replay, content;
    std::vector<std::string> shots;
    std::string gallery;
    // Starts from the RenderSettings default, which is copied back unchanged when --msaa is
    // absent.
    int samples = o.render.samples;
    bool noShadows = false;
    app.add_flag("--headless", o.headless, "No window and no drawing; fixed 1/60 s steps as fast as the CPU allows");
    app.add_flag("--offscreen", o.offscreen, "Draw into images instead of a window (screenshots)");
    app.add_flag("--control", o.control, "Read JSON-line commands on stdin, answer on stdout (docs/automation.md)");
    app.add_flag("--autoplay", o.autoplay,
                 "The bot plays from here to the end of the last level; exits 0 then, non-zero with the "
                 "reason when it gives up");
    app.add_flag("--tour", o.tour, "Play a short scripted tour and write screenshots");
    app.add_option("--data-dir", dataDir, "Folder for saves and preferences");
    app.add_option("--content-dir", content, "Folder of the store content files");
    app.add_option("--seed", o.seed, "Seed of the game's random source");
    app.add_option("--screen", screen, "Screen size WxH the layout and cameras see");
    app.add_option("--settings", settings, "Service settings file (JSON)");
    std::string opened;
    app.add_option("--opened-from-notification", opened, "Start as if opened from a reminder carrying DATA");
    app.add_option("--record", record, "Write the command stream with frame numbers to FILE");
    app.add_option("--replay", replay, "Play a recorded command stream back");
    app.add_option("--screenshot", shots, "T:FILE.png: write a screenshot at T seconds of game time");
    app.add_option("--seconds", o.runSeconds, "Stop after this much game time (headless without --control)");
    app.add_option("--gallery", gallery, "Write pictures of the store from fixed viewpoints into DIR and quit (draws offscreen)");
    // The option pointers are kept to count their uses later, because the value alone cannot tell
    // a given default from no option.
    auto* msaa = app.add_option("--msaa", samples,
                                "Samples per pixel of the 3D scene: 1 turns multisampling off (default: 4, "
                                "off on a software rasteriser)")
                     ->check(CLI::IsMember({1, 2, 4, 8}));
    auto* shadows = app.add_flag("--no-shadows", noShadows, "Draw without the key light's shadow map");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help also arrives as a ParseError. app.exit prints the text and returns 0 for
        // help, so an empty result is not necessarily a failure.
        exitCode = app.exit(e);
        return std::nullopt;
    }
    if (!screen.empty()) {
        if (!ParseScreen(screen, o.screenWidth, o.screenHeight)) {
            std::fprintf(stderr, "error: --screen wants WxH between 320x240 and 16384x16384, got \"%s\"\n",
                         screen.c_str());
            exitCode = 2;
            return std::nullopt;
        }
        o.screenGiven = true;
    }
    for (const auto& s : shots) {
        ScreenshotRequest r;
        if (!ParseScreenshot(s, r)) {
            std::fprintf(stderr, "error: --screenshot wants T:FILE.png (T in seconds), got \"%s\"\n", s.c_str());
            exitCode = 2;
            return std::nullopt;
        }
        o.screenshots.push_back(r);
    }
    // An empty argument counts as not given: --data-dir "" leaves the optional unset.
    if (!dataDir.empty()) o.dataDir = dataDir;
    if (!settings.empty()) o.settingsFile = settings;
    if (!opened.empty()) o.openedFromNotification = opened;
    if (!record.empty()) o.recordFile = record;
    if (!replay.empty()) o.replayFile = replay;
    if (!content.empty()) o.contentDir = content;
    if (!gallery.empty()) o.galleryDir = gallery;
    o.render.samples = samples;
    o.render.shadows = !noShadows;
    o.renderGiven = msaa->count() > 0 || shadows->count() > 0;
    // Must follow the copying above, since the check reads the optionals, the screenshots and
    // renderGiven from o.
    if (const std::string conflict = OptionsConflict(o); !conflict.empty()) {
        std::fprintf(stderr, "error: %s\n", conflict.c_str());
        exitCode = 2;
        return std::nullopt;
    }
    exitCode = 0;
    return o;
}

}  // namespace sup
