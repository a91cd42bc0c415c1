/*
 * Binds command names to functions that act on one running game. A handler reads its fields
 * through the checking readers, so bad input ends in a CommandError that the session turns into a
 * refusal, and what it returns becomes the body of the answer. The handlers here move game time
 * through host.Frame: step runs as many frames as asked, tap, slider and pointer run one, key runs
 * two. joystick and look run none; they set a held input for the frames that follow.
 */
#include "app/control/GameCommands.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>

#include "app/GameHost.h"
#include "app/control/CommandError.h"
#include "app/control/CommandFields.h"
#include "app/control/ControlSession.h"
#include "app/control/PlayerCommands.h"
#include "app/control/StandInSettings.h"
#include "app/control/StateSnapshot.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/services/MobileAdsStandIn.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiElements.h"
#include "platform/window/InputEvent.h"

namespace sup {

namespace {

using Wire = ControlSession::Json;
// FramesOf turns seconds into frames at the same 60 a second, so the two have to change together.
constexpr float kFrame = 1.0f / 60.0f;
// A finger's id is any int from 0 up; a look delta is pixels per frame, far past any swipe.
constexpr long long kMaxPointerId = 2147483647;
constexpr control::Range kLookPixels{-10000, 10000, "pixels"};

Wire TimeAnswer(GameHost& host) {
    const Time& t = host.world().time();
    return {{"time", t.time}, {"realTime", t.unscaledTime}, {"frame", t.frameCount}, {"timeScale", t.timeScale}};
}

// One step runs at most an hour of game time, so every answer comes within seconds.
constexpr double kMaxStepSeconds = 3600;
// The hour above at 60 frames a second, 3600 * 60 = 216000, so both ways of asking have the same
// ceiling.
constexpr long long kMaxStepFrames = 216000;

long long FramesOf(const Wire& c) {
    const bool hasFrames = c.contains("frames");
    const bool hasSeconds = c.contains("seconds");
    // Each field given is checked, so a bad one is never passed over for the other.
    const long long frames = hasFrames ? control::RequireWhole(c, "frames", 0, kMaxStepFrames) : 0;
    const double seconds = hasSeconds ? control::RequireNumber(c, "seconds", {0, kMaxStepSeconds, "seconds"}) : 0;
    if (hasFrames && hasSeconds) throw CommandError("step wants \"seconds\" or \"frames\", not both");
    if (hasFrames) return frames;
    // Rounds to the nearest frame: 0.01 seconds is 0.6 and gives one frame, 0.008 seconds is 0.48
    // and gives none.
    if (hasSeconds) return std::llround(seconds * 60.0);
    throw CommandError("step wants \"seconds\" or \"frames\"");
}

// Turns a missing element into a refusal, so callers use the result without a null check.
GameObject& RequireElement(GameHost& host, const Wire& c) {
    const std::string name = control::RequireString(c, "target");
    GameObject* element = FindElement(host.world(), name);
    if (!element) throw CommandError("no UI element named \"" + control::Quote(name) + "\"");
    return *element;
}

// Looked up for each command, so no pointer to it is kept from one command to the next.
EventSystem& RequireEventSystem(GameHost& host) {
    EventSystem* es = host.world().FindComponent<EventSystem>();
    if (!es) throw CommandError("this scene has no UI to press");
    return *es;
}

// Braces evaluate their parts from left to right, so when both fields are bad the error names x.
Vec2 RequireVec2(const Wire& c, const char* x, const char* y, control::Range range) {
    return {static_cast<float>(control::RequireNumber(c, x, range)), static_cast<float>(control::RequireNumber(c, y, range))};
}

// Steers the outside services' stand-ins; answers what they are set to now and what the ads
// service shows. `dismiss` closes the shown ad or form as its first button would; `appState`
// sends the app to the background or brings it back.
Wire SteerStandIns(GameHost& host, const Wire& c) {
    const StandInControls next = ReadStandInControls(c, host.standIns(), {"dismiss", "appState"});
    // The type is tested before get, so a value that is not a boolean reads as false here and is
    // refused on the next line with a message naming the field.
    const bool dismiss = c.contains("dismiss") && c["dismiss"].is_boolean() && c["dismiss"].get<bool>();
    if (c.contains("dismiss") && !c["dismiss"].is_boolean()) throw CommandError("\"dismiss\" must be true or false");
    std::optional<AppState> appState;
    if (c.contains("appState")) {
        // A value that is not a string equals neither name, so it gets the same refusal as an
        // unknown name.
        const Wire& v = c["appState"];
        if (v == "Foreground") appState = AppState::Foreground;
        else if (v == "Background") appState = AppState::Background;
        else throw CommandError("\"appState\" must be one of \"Foreground\", \"Background\"");
    }
    // Taken before Dismiss can change it: it decides whether there is anything to dismiss and is
    // what "dismissed" reports. "showing" is asked again afterwards.
    const std::string showing = host.ads().Showing();
    if (dismiss && showing.empty()) throw CommandError("the ads service shows nothing to dismiss");
    host.standIns() = next;  // all or nothing: a bad field changes none
    // Reachability is held both in the settings and on the device, and the two are set together.
    // This comes before Dismiss and ChangeAppState, so what those set off meets the new settings.
    host.device().networkReachable = next.networkReachable;
    if (dismiss) host.ads().Dismiss();
    if (appState) host.ads().ChangeAppState(*appState);
    Wire answer = DescribeStandInControls(next);
    answer["showing"] = host.ads().Showing();
    if (dismiss) answer["dismissed"] = showing;
    return answer;
}

}  // namespace

void RegisterGameCommands(ControlSession& session, CommandContext ctx) {
    // The lambdas capture the GameHost this refers to, not the local name, so they stay usable
    // after this function returns for as long as the host lives.
    GameHost& host = ctx.host;

    // Each frame gets the fixed kFrame and not measured time, so {"seconds": 2} is 120 frames on
    // any machine. Zero frames just reports the time.
    session.Register("step", [&host](const Wire& c) {
        const long long frames = FramesOf(c);
        for (long long i = 0; i < frames; ++i) host.Frame(kFrame);
        return TimeAnswer(host);
    });

    // logs is bound to the sink that ctx refers to; capturing ctx itself by reference would dangle
    // once this function returns.
    session.Register("state", [&host, &logs = ctx.logs](const Wire& c) {
        if (c.contains("parts")) {
            // Only the parts named (scene, frame, time and timeScale always come), and no hash.
            const Wire& list = c["parts"];
            if (!list.is_array()) throw CommandError("\"parts\" must be an array of names");
            // A set, so a name given twice counts once.
            std::set<std::string, std::less<>> names;
            for (const Wire& name : list) {
                if (!name.is_string()) throw CommandError("\"parts\" must hold names");
                names.insert(name.get<std::string>());
            }
            return Wire{{"state", StateSnapshot(host, logs, StateParts(std::move(names)))}};
        }
        Wire state = StateSnapshot(host, logs);
        // Hashed before the next line moves state into the answer and leaves it empty.
        const std::string hash = StateHash(state);
        return Wire{{"hash", hash}, {"state", std::move(state)}};
    });

    session.Register("ui", [&host](const Wire&) {
        Wire items = Wire::array();
        for (const ElementInfo& e : ListVisibleElements(host.world())) {
            // The four numbers of "rect" form an array in the order x, y, width, height.
            items.push_back({{"name", e.name},
                             {"path", e.path},
                             {"kind", ToString(e.kind)},
                             {"rect", {e.screenRect.x, e.screenRect.y, e.screenRect.width, e.screenRect.height}},
                             {"text", e.text},
                             {"interactable", e.interactable}});
        }
        return Wire{{"elements", std::move(items)}};
    });

    // The press goes through the event system, so one it declines comes back as a refusal with its
    // reason, and no frame runs.
    session.Register("tap", [&host](const Wire& c) {
        GameObject& element = RequireElement(host, c);
        const PressResult r = RequireEventSystem(host).Press(element);
        if (!r.pressed) throw CommandError("\"" + element.name() + "\" was not pressed: " + r.reason);
        host.Frame(kFrame);  // the press's consequences run as they would after a real tap
        return Wire{{"pressed", true}};
    });

    session.Register("slider", [&host](const Wire& c) {
        GameObject& element = RequireElement(host, c);
        auto* slider = element.GetComponent<Slider>();
        if (!slider) throw CommandError("\"" + element.name() + "\" is not a slider");
        if (!element.activeInHierarchy()) throw CommandError("\"" + element.name() + "\" is not shown");
        slider->SetValue(static_cast<float>(control::RequireNumber(c, "value", {-1e6, 1e6})));
        host.Frame(kFrame);
        // Read back after the frame, so the answer gives what the slider holds now, which need not
        // be the value asked for.
        return Wire{{"value", slider->value()}};
    });

    // One event and one frame for each command, so a drag is a "down", some "move" and an "up"
    // sent with the same id. Without an id the pointer is 0.
    session.Register("pointer", [&host](const Wire& c) {
        const std::string action = control::RequireString(c, "action");
        const Vec2 at = RequireVec2(c, "x", "y", control::kScreenPixels);
        const int id = c.contains("id") ? static_cast<int>(control::RequireWhole(c, "id", 0, kMaxPointerId)) : 0;
        InputEvent::Type type;
        if (action == "down")
            type = InputEvent::Type::PointerDown;
        else if (action == "move")
            type = InputEvent::Type::PointerMove;
        else if (action == "up")
            type = InputEvent::Type::PointerUp;
        else
            throw CommandError("\"action\" must be \"down\", \"move\" or \"up\"");
        const InputEvent e = InputEvent::Pointer(type, id, at, PointerSource::Touch);
        // The span points at the local event, which lives until Frame has returned.
        host.Frame(kFrame, std::span<const InputEvent>(&e, 1));
        return TimeAnswer(host);
    });

    session.Register("key", [&host](const Wire& c) {
        const std::string name = control::RequireString(c, "key");
        Key key = Key::Unknown;
        // Goes through the numbers from 1 up to Count, so a key has to sit in that run with Count
        // after it to be found by name. No match leaves Unknown, which is refused.
        for (int k = 1; k < static_cast<int>(Key::Count); ++k)
            if (name == ToString(static_cast<Key>(k))) key = static_cast<Key>(k);
        if (key == Key::Unknown) throw CommandError("no key named \"" + control::Quote(name) + "\"");
        // Down for one frame, up the next, as a quick press.
        const InputEvent down = InputEvent::KeyEvent(key, true);
        host.Frame(kFrame, std::span<const InputEvent>(&down, 1));
        const InputEvent up = InputEvent::KeyEvent(key, false);
        host.Frame(kFrame, std::span<const InputEvent>(&up, 1));
        return TimeAnswer(host);
    });

    session.Register("joystick", [&host](const Wire& c) {
        const Vec2 v = RequireVec2(c, "x", "y", {-1, 1});
        // A zero vector becomes nullopt, which lets go of the hold instead of holding zero. Each
        // axis is checked alone, so x and y may both be 1, a length of about 1.41.
        host.HoldMove(v == Vec2{} ? std::nullopt : std::optional<Vec2>(v));
        return Wire{{"x", v.x}, {"y", v.y}};
    });

    session.Register("look", [&host](const Wire& c) {
        const Vec2 v = RequireVec2(c, "dx", "dy", kLookPixels);
        host.HoldLook(v == Vec2{} ? std::nullopt : std::optional<Vec2>(v));
        return Wire{{"dx", v.x}, {"dy", v.y}};
    });

    RegisterPlayerCommands(session, host);

    // ctx is captured by copy because drawFrame belongs to the parameter, which is gone once this
    // function returns.
    session.Register("screenshot", [ctx](const Wire& c) {
        const std::string path = control::RequireString(c, "path");
        // The file system would stop at the NUL and write another file than the one named.
        if (path.empty() || path.find('\0') != std::string::npos)
            throw CommandError("\"path\" must be a file name without NUL bytes");
        if (!ctx.renderer || !ctx.drawFrame) throw CommandError("screenshots need --offscreen (or a window)");
        // Drawn just before saving, so the picture shows the game as the commands so far have left
        // it.
        ctx.drawFrame();
        if (!ctx.renderer->SavePng(path))
            throw CommandError("could not write the screenshot to \"" + control::Quote(path) + "\"");
        return Wire{{"path", path}};
    });

    session.Register("sdk", [&host](const Wire& c) { return SteerStandIns(host, c); });

    // Sets the flag and nothing else; the session sends the answer first and then reports the end.
    // The session is captured by reference, so it must stay where it is while it holds this
    // handler.
    session.Register("quit", [&session](const Wire&) {
        session.RequestQuit();
        return Wire::object();
    });
}

}  // namespace sup
