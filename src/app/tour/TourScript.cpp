/*
 * Drives the game through a fixed sequence and saves a numbered PNG at each stage. Run steps the
 * host in fixed frames until the store scene is open, presses play if it can, then hands over to
 * WalkToCounter, which moves the player through a control session. Each picture goes through Shot,
 * and all steps share one TourResult, where a failed step leaves a note. Only a missing folder or
 * a store that never opens ends the run early. Order matters, since each stage pictures the state
 * the previous one left.
 */
#include "app/tour/TourScript.h"

#include <filesystem>
#include <sstream>

#include "app/GameHost.h"
#include "app/control/CommandError.h"
#include "app/control/ControlSession.h"
#include "app/control/PlayerCommands.h"
#include "common/StaticVariables.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"

namespace sup {

namespace {

// Step and StepUntil turn seconds into frames with a literal 60, so this value and those must
// change together.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kGamePlayScene = 1;
// Names the start panel's play button may go by.
constexpr const char* kPlayButtons[] = {"playButton", "PlayButton", "startPlayButton", "tapToPlay"};

}  // namespace

// The host and renderer are held by reference and must outlive the script. drawFrame must not be
// empty, because Shot calls it unchecked.
TourScript::TourScript(GameHost& host, Renderer& renderer, std::function<void()> drawFrame)
    : host_(host), renderer_(renderer), drawFrame_(std::move(drawFrame)) {}

void TourScript::Step(double seconds) {
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 1.5 s gives 90 frames.
    const long long frames = static_cast<long long>(seconds * 60 + 0.5);
    for (long long i = 0; i < frames; ++i) host_.Frame(kFrame);
}

// Tests the condition before each frame, so one that already holds costs no frame. A limit of 3 s
// allows 180 frames.
bool TourScript::StepUntil(const std::function<bool()>& done, double maxSeconds) {
    for (long long i = 0; i < static_cast<long long>(maxSeconds * 60); ++i) {
        if (done()) return true;
        host_.Frame(kFrame);
    }
    // One last test, so a condition met by the final frame still counts.
    return done();
}

void TourScript::Shot(const std::string& folder, const std::string& name, TourResult& result) {
    // Draw first, or the file would show an earlier state than the one just stepped to.
    drawFrame_();
    const std::string path = (std::filesystem::path(folder) / name).string();
    if (renderer_.SavePng(path))
        result.screenshots.push_back(path);
    else
        result.notes.push_back("could not write " + path);
}

bool TourScript::PressPlay(TourResult& result) {
    World& world = host_.world();
    EventSystem* events = world.FindComponent<EventSystem>();
    for (const char* name : kPlayButtons) {
        GameObject* button = FindElement(world, name);
        // An inactive button is passed over, so a later name can still match.
        if (!button || !button->activeInHierarchy()) continue;
        if (!events) {
            result.notes.push_back("the play button has no event system to press it with");
            return false;
        }
        const PressResult pressed = events->Press(*button);
        if (!pressed.pressed) {
            result.notes.push_back(std::string("\"") + name +
                                   "\" was not pressed: " + pressed.reason);
            return false;
        }
        // True only for an accepted press; Run waits for the panel's loading bar on that answer
        // alone, but walks either way.
        return true;
    }
    result.notes.push_back(
        "no start panel with a play button in this build; walking straight away");
    return false;
}

void TourScript::WalkToCounter(const std::string& folder, TourResult& result) {
    World& world = host_.world();
    if (!world.FindWithTag(StaticVariables::tagPlayer)) {
        result.notes.push_back("no player in the store yet; no walk");
        return;
    }
    GameObject* spot = world.FindIncludingInactive("playerPositionForScanning");
    GameObject* counter = world.Find("counter");
    if (!spot) {
        result.notes.push_back("no scanning position in the store; no walk");
        return;
    }
    // The counter stands between the door and the scanning spot: go round its far end first.
    const Vec3 target = spot->transform().position();
    // Without a counter both walks go to the scanning spot itself.
    Vec3 around = target;
    if (counter) {
        const Vec3 c = counter->transform().position();
        float halfLength = 1.5f;
        if (const auto* look = counter->GetComponent<MeshRenderer>()) halfLength = look->size.x / 2;
        // One metre past the counter's +x end: centre x 2 and length 3 give 2 + 1.5 + 1 = 4.5.
        around = {c.x + halfLength + 1.0f, 0, target.z + 0.3f};
    }
    // The session needs an output stream, but nothing here reads it; results come from Execute's
    // answer.
    std::ostringstream quiet;
    ControlSession session(quiet);
    RegisterPlayerCommands(session, host_);
    // A walk that falls short or is refused becomes a note, so the next walk and both pictures
    // still follow.
    auto walk = [&](Vec3 to) {
        try {
            const auto answer = session.Execute(
                {{"cmd", "walk"}, {"to", {to.x, to.z}}, {"radius", 0.5}, {"timeout", 40}});
            if (!answer.value("arrived", false))
                result.notes.push_back("the walk to (" + std::to_string(to.x) + ", " +
                                       std::to_string(to.z) + ") ended " +
                                       answer.value("outcome", std::string("early")));
        } catch (const CommandError& e) {
            result.notes.push_back(std::string("walk refused: ") + e.what());
        }
    };
    walk(around);
    Shot(folder, "3-aisle.png", result);
    walk(target);
    Step(1.5);  // the camera blends into the scanning view
    Shot(folder, "4-counter.png", result);
}

TourResult TourScript::Run(const std::string& folder) {
    TourResult result;
    std::error_code ec;
    // With an error code, failure comes back as a note rather than an exception; a folder that
    // already exists is no error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        result.notes.push_back("cannot make the folder " + folder + ": " + ec.message());
        return result;
    }
    World& world = host_.world();
    // The loading bar halfway.
    StepUntil([&] { return world.time().time >= 2.0; }, 3);
    Shot(folder, "1-loading.png", result);

    if (!StepUntil([&] { return world.sceneIndex() == kGamePlayScene; }, 8)) {
        result.notes.push_back(
            "the store did not open within 10 s; the tour stops at the loading screen");
        // The loading picture, if written, stays in the result, so ok() can still be true here.
        return result;
    }
    Step(1.5);  // the cart row drops in and the panels settle
    Shot(folder, "2-store.png", result);
    if (PressPlay(result)) Step(2.5);  // the start panel's loading bar
    WalkToCounter(folder, result);
    return result;
}

}  // namespace sup
