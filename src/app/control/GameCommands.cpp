#include "app/control/GameCommands.h"

#include <cmath>
#include <initializer_list>

#include "app/GameHost.h"
#include "app/control/CommandError.h"
#include "app/control/ControlSession.h"
#include "app/control/PlayerCommands.h"
#include "app/control/StateSnapshot.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiElements.h"
#include "platform/window/InputEvent.h"

namespace sup {

namespace {

using Wire = ControlSession::Json;
constexpr float kFrame = 1.0f / 60.0f;

Wire TimeAnswer(GameHost& host) {
    const Time& t = host.world().time();
    return {{"time", t.time}, {"realTime", t.unscaledTime}, {"frame", t.frameCount}, {"timeScale", t.timeScale}};
}

long long FramesOf(const Wire& c) {
    if (c.contains("frames")) {
        const double f = control::RequireNumber(c, "frames");
        if (f < 0 || f > 1e7 || f != std::floor(f)) throw CommandError("\"frames\" must be a whole number from 0 to 10000000");
        return static_cast<long long>(f);
    }
    if (c.contains("seconds")) {
        const double s = control::RequireNumber(c, "seconds");
        if (s < 0 || s > 1e5) throw CommandError("\"seconds\" must be from 0 to 100000");
        return std::llround(s * 60.0);
    }
    throw CommandError("step wants \"seconds\" or \"frames\"");
}

GameObject& RequireElement(GameHost& host, const Wire& c) {
    const std::string name = control::RequireString(c, "target");
    GameObject* element = FindElement(host.world(), name);
    if (!element) throw CommandError("no UI element named \"" + name + "\"");
    return *element;
}

EventSystem& RequireEventSystem(GameHost& host) {
    EventSystem* es = host.world().FindComponent<EventSystem>();
    if (!es) throw CommandError("this scene has no UI to press");
    return *es;
}

Vec2 RequireVec2(const Wire& c, const char* x, const char* y) {
    return {static_cast<float>(control::RequireNumber(c, x)), static_cast<float>(control::RequireNumber(c, y))};
}

bool RequireBool(const Wire& v, const std::string& key) {
    if (!v.is_boolean()) throw CommandError("\"" + key + "\" must be true or false");
    return v.get<bool>();
}

std::string RequireOneOf(const Wire& v, const std::string& key, std::initializer_list<const char*> allowed) {
    std::string list;
    for (const char* a : allowed) {
        if (v.is_string() && v.get<std::string>() == a) return a;
        list += std::string(list.empty() ? "" : ", ") + "\"" + a + "\"";
    }
    throw CommandError("\"" + key + "\" must be one of " + list);
}

// Steers the outside services' stand-ins; answers what they are set to now.
Wire SteerStandIns(GameHost& host, const Wire& c) {
    StandInControls next = host.standIns();
    for (auto& [key, value] : c.items()) {
        if (key == "cmd") continue;
        if (key == "networkReachable") {
            next.networkReachable = RequireBool(value, key);
        } else if (key == "adFill") {
            next.adFill = RequireBool(value, key);
        } else if (key == "adLoadLatency") {
            if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 600)
                throw CommandError("\"adLoadLatency\" must be seconds from 0 to 600");
            next.adLoadLatencySeconds = value.get<float>();
        } else if (key == "consentStatus") {
            next.consentStatus = RequireOneOf(value, key, {"Unknown", "Required", "NotRequired", "Obtained"});
        } else if (key == "analyticsDependencyStatus") {
            next.analyticsDependencyStatus = RequireOneOf(value, key, {"Available", "Unavailable"});
        } else {
            throw CommandError("unknown service setting \"" + key + "\"");
        }
    }
    host.standIns() = next;  // all or nothing: a bad field changes none
    host.device().networkReachable = next.networkReachable;
    return {{"networkReachable", next.networkReachable},
            {"adFill", next.adFill},
            {"adLoadLatency", next.adLoadLatencySeconds},
            {"consentStatus", next.consentStatus},
            {"analyticsDependencyStatus", next.analyticsDependencyStatus}};
}

}  // namespace

void RegisterGameCommands(ControlSession& session, CommandContext ctx) {
    GameHost& host = ctx.host;

    session.Register("step", [&host](const Wire& c) {
        const long long frames = FramesOf(c);
        for (long long i = 0; i < frames; ++i) host.Frame(kFrame);
        return TimeAnswer(host);
    });

    session.Register("state", [&host, &logs = ctx.logs](const Wire&) {
        Wire state = StateSnapshot(host, logs);
        const std::string hash = StateHash(state);
        return Wire{{"hash", hash}, {"state", std::move(state)}};
    });

    session.Register("ui", [&host](const Wire&) {
        Wire items = Wire::array();
        for (const ElementInfo& e : ListVisibleElements(host.world())) {
            items.push_back({{"name", e.name},
                             {"path", e.path},
                             {"kind", ToString(e.kind)},
                             {"rect", {e.screenRect.x, e.screenRect.y, e.screenRect.width, e.screenRect.height}},
                             {"text", e.text},
                             {"interactable", e.interactable}});
        }
        return Wire{{"elements", std::move(items)}};
    });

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
        slider->SetValue(static_cast<float>(control::RequireNumber(c, "value")));
        host.Frame(kFrame);
        return Wire{{"value", slider->value()}};
    });

    session.Register("pointer", [&host](const Wire& c) {
        const std::string action = control::RequireString(c, "action");
        const Vec2 at = RequireVec2(c, "x", "y");
        const int id = c.contains("id") ? static_cast<int>(control::RequireNumber(c, "id")) : 0;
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
        host.Frame(kFrame, std::span<const InputEvent>(&e, 1));
        return TimeAnswer(host);
    });

    session.Register("joystick", [&host](const Wire& c) {
        Vec2 v = RequireVec2(c, "x", "y");
        if (std::fabs(v.x) > 1 || std::fabs(v.y) > 1) throw CommandError("joystick \"x\" and \"y\" go from -1 to 1");
        host.HoldMove(v == Vec2{} ? std::nullopt : std::optional<Vec2>(v));
        return Wire{{"x", v.x}, {"y", v.y}};
    });

    session.Register("look", [&host](const Wire& c) {
        const Vec2 v = RequireVec2(c, "dx", "dy");
        host.HoldLook(v == Vec2{} ? std::nullopt : std::optional<Vec2>(v));
        return Wire{{"dx", v.x}, {"dy", v.y}};
    });

    RegisterPlayerCommands(session, host);

    session.Register("screenshot", [ctx](const Wire& c) {
        const std::string path = control::RequireString(c, "path");
        if (!ctx.renderer || !ctx.drawFrame) throw CommandError("screenshots need --offscreen (or a window)");
        ctx.drawFrame();
        if (!ctx.renderer->SavePng(path)) throw CommandError("could not write the screenshot to \"" + path + "\"");
        return Wire{{"path", path}};
    });

    session.Register("sdk", [&host](const Wire& c) { return SteerStandIns(host, c); });

    session.Register("quit", [&session](const Wire&) {
        session.RequestQuit();
        return Wire::object();
    });
}

}  // namespace sup
