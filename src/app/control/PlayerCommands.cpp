/*
 * Registers the walk, face and drag commands and carries each one out by giving the host input and
 * running frames of a sixtieth of a second. Targets are worked out first, from coordinates or
 * object names, so a bad request throws CommandError before any input is sent. Walk and face are
 * feedback loops: each frame they measure how far the player's heading is off and hold the input
 * that reduces it, then let go before they return. Drag projects both ends to the screen and plays
 * a touch between them. The handlers hold the host by reference, so it must outlive their use.
 */
#include "app/control/PlayerCommands.h"

#include <cmath>
#include <optional>

#include "app/GameHost.h"
#include "app/control/CommandError.h"
#include "app/control/CommandFields.h"
#include "app/control/ControlSession.h"
#include "checkout/DragDrop.h"
#include "common/StaticVariables.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/nav/NavigationWorld.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/InputEvent.h"

namespace sup {

namespace {

using Wire = ControlSession::Json;
constexpr float kFrame = 1.0f / 60.0f;

GameObject& RequirePlayer(World& world) {
    GameObject* player = world.FindWithTag(StaticVariables::tagPlayer);
    if (!player) throw CommandError("there is no player in this scene");
    return *player;
}

// A point given as [x, z], [x, y, z] or the name of an object.
Vec3 RequirePoint(World& world, const Wire& c, const char* field) {
    const Wire& v = control::Require(c, field);
    if (v.is_string()) {
        const std::string name = v.get<std::string>();
        GameObject* o = world.Find(name);
        if (!o) o = world.FindIncludingInactive(name);
        if (!o) throw CommandError("no object or point named \"" + control::Quote(name) + "\"");
        return o->transform().position();
    }
    if (v.is_array() && (v.size() == 2 || v.size() == 3)) {
        float n[3] = {};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) throw CommandError(std::string("\"") + field + "\" must hold numbers");
            n[i] = static_cast<float>(control::CheckNumber(v[i], field, control::kStoreMetres));
        }
        // Two numbers are a place on the floor: [3, 5] becomes (3, 0, 5).
        if (v.size() == 2) return {n[0], 0, n[1]};
        return {n[0], n[1], n[2]};
    }
    throw CommandError(std::string("\"") + field + "\" must be [x, z], [x, y, z] or a name");
}

// Heading in degrees about the vertical axis. With x as the first argument of atan2, 0 faces +z
// and a forward of (1, 0, 0) gives 90.
float YawOf(const GameObject& player) {
    const Vec3 f = player.transform().forward();
    return std::atan2(f.x, f.z) * maths::Rad2Deg;
}

// Uses the same convention as YawOf, so the difference of the two is the turn still to make.
float YawTo(Vec3 from, Vec3 to) { return std::atan2(to.x - from.x, to.z - from.z) * maths::Rad2Deg; }

float HorizontalDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Look input that turns by about `degrees`, capped so the view turns smoothly.
float LookFor(float degrees) { return maths::Clamp(degrees * 2.0f, -40.0f, 40.0f); }

// The way there over the navigation mesh (round the counter and the shelves), or straight
// when the store has no mesh or the target is off it.
std::vector<Vec3> RouteTo(World& world, Vec3 from, Vec3 target) {
    std::vector<Vec3> route;
    if (NavigationWorld* nav = world.services().navigation) route = nav->FindPath(from, target);
    // The erase below needs at least one point, so an empty path must return here.
    if (route.empty()) return {target};
    route.erase(route.begin());  // where the player stands
    route.push_back(target);     // the exact point, which may lie off the mesh
    return route;
}

// Steers along the route until the player is within `radius` of the target, the game clock passes
// `timeout` or progress stops. Being stuck or late is reported in "outcome" and not thrown; only a
// missing player throws.
Wire WalkTo(GameHost& host, Vec3 target, float radius, float timeout) {
    World& world = host.world();
    GameObject& player = RequirePlayer(world);
    std::vector<Vec3> route = RouteTo(world, player.transform().position(), target);
    std::size_t leg = 0;
    Vec3 lastProgressAt = player.transform().position();
    double lastProgressTime = world.time().time;
    const double deadline = world.time().time + timeout;
    std::string outcome = "timeout";
    while (world.time().time < deadline) {
        const Vec3 at = player.transform().position();
        if (HorizontalDistance(at, target) <= radius) {
            outcome = "arrived";
            break;
        }
        while (leg + 1 < route.size() && HorizontalDistance(at, route[leg]) < 0.35f) ++leg;
        // Wrapped so that the turn goes the short way round: from a heading of -170 to one of 170
        // the plain difference is 340, which wraps to -20.
        const float error = maths::WrapAngle(YawTo(at, route[leg]) - YawOf(player));
        // The look input grows with the error up to a cap: 10 degrees off gives 20, and 20 degrees
        // or more gives 40, with the sign choosing the side.
        host.HoldLook(Vec2{LookFor(error), 0});
        // Forward is held only while the heading is less than 35 degrees off; beyond that the
        // player turns on the spot instead of walking away from the leg.
        host.HoldMove(std::fabs(error) < 35 ? std::optional<Vec2>(Vec2{0, 1}) : std::nullopt);
        host.Frame(kFrame);
        // Progress means more than 0.1 from the last marked place, not movement in one frame, so a
        // slow walk still counts. Turning on the spot does not, and uses up the same 2 seconds.
        if (HorizontalDistance(player.transform().position(), lastProgressAt) > 0.1f) {
            lastProgressAt = player.transform().position();
            lastProgressTime = world.time().time;
        } else if (world.time().time - lastProgressTime > 2.0) {
            outcome = "stuck";
            break;
        }
    }
    // Let go before the settling frames, or the held input would go on steering through them and
    // after the command.
    host.HoldMove(std::nullopt);
    host.HoldLook(std::nullopt);
    for (int i = 0; i < 20; ++i) host.Frame(kFrame);  // let the walk speed run down
    const Vec3 p = player.transform().position();
    // The run-down can carry the player the last bit, so a walk that ended as "timeout" or "stuck"
    // may still count as arrived.
    if (outcome != "arrived" && HorizontalDistance(p, target) <= radius) outcome = "arrived";
    return {{"outcome", outcome},
            {"arrived", outcome == "arrived"},
            {"position", {p.x, p.y, p.z}},
            {"distance", HorizontalDistance(p, target)}};
}

// Turns yaw and pitch together until both are within 1.5 degrees, for at most 600 frames or 10 s.
// Running out of frames is no error, so a caller who needs to be sure must check the returned yaw.
// Without a main camera the pitch error stays 0 and only the yaw is corrected.
Wire Face(GameHost& host, Vec3 target) {
    World& world = host.world();
    GameObject& player = RequirePlayer(world);
    for (int i = 0; i < 600; ++i) {
        const float yawError = maths::WrapAngle(YawTo(player.transform().position(), target) - YawOf(player));
        float pitchError = 0;
        if (Camera* cam = Camera::Main(world)) {
            const Vec3 eye = cam->transform().position();
            const Vec3 fwd = cam->transform().forward();
            // Angle above the horizontal as seen from the camera, not from the player's feet: a
            // target 1 higher and 1 away gives 45.
            const float want = std::atan2(target.y - eye.y, HorizontalDistance(eye, target)) * maths::Rad2Deg;
            const float have = std::atan2(fwd.y, std::hypot(fwd.x, fwd.z)) * maths::Rad2Deg;
            pitchError = want - have;
        }
        if (std::fabs(yawError) < 1.5f && std::fabs(pitchError) < 1.5f) break;
        // Pointer y grows downward, so looking up wants a negative delta.
        host.HoldLook(Vec2{LookFor(yawError), -LookFor(pitchError)});
        host.Frame(kFrame);
    }
    host.HoldLook(std::nullopt);
    host.Frame(kFrame);
    return {{"yaw", YawOf(player)}};
}

// By name, by the product id a counter product carries, or by the start of a product's name.
GameObject* FindDraggable(World& world, const std::string& nameOrId) {
    if (GameObject* o = world.Find(nameOrId)) return o;
    GameObject* product = nullptr;
    world.ForEachComponent<DragDrop>([&](DragDrop& drag) {
        // The visit goes on after a match, so the `!product` test is what keeps the first one.
        if (!product && drag.productId == nameOrId) product = &drag.gameObject();
    });
    if (product) return product;
    // rfind from position 0 can match only at the start of the name: "Milk" finds "Milk(2)" but
    // not "OatMilk". Only objects with the Drag tag are tried here.
    for (GameObject* o : world.FindGameObjectsWithTag(StaticVariables::Drag))
        if (o->name().rfind(nameOrId, 0) == 0) return o;
    return nullptr;
}

// "scanner" and "basket" are looked up by tag, ahead of any object that bears such a name; other
// values are read by RequirePoint.
Vec3 DragTarget(World& world, const Wire& c) {
    const Wire& to = control::Require(c, "to");
    if (to.is_string() && (to == "scanner" || to == "basket")) {
        const auto tag = to == "scanner" ? StaticVariables::ScanMachine : StaticVariables::Basket;
        GameObject* o = world.FindWithTag(tag);
        if (!o) throw CommandError(std::string("there is no ") + to.get<std::string>() + " in this scene");
        return o->transform().position();
    }
    return RequirePoint(world, c, "to");
}

// Each event gets a frame of its own, so press, moves and release reach the game one after the
// other. The span points at the local event, which is gone once this returns.
void Pointer(GameHost& host, InputEvent::Type type, Vec2 at) {
    const InputEvent e = InputEvent::Pointer(type, 0, at, PointerSource::Touch);
    host.Frame(kFrame, std::span<const InputEvent>(&e, 1));
}

// Makes all its checks before the press, so a refused drag leaves no finger down. Both screen
// points are worked out once, at the start, and do not follow a camera that moves during the drag.
Wire Drag(GameHost& host, const Wire& c) {
    World& world = host.world();
    const std::string name = control::RequireString(c, "object");
    GameObject* object = FindDraggable(world, name);
    if (!object) throw CommandError("no draggable object named \"" + control::Quote(name) + "\"");
    // A UI element has no place in the store to pick it up from: a finger presses it instead.
    if (object->GetComponent<RectTransform>())
        throw CommandError("\"" + control::Quote(name) + "\" is a UI element, not an object to drag (tap presses it)");
    Camera* cam = Camera::Main(world);
    if (!cam) throw CommandError("there is no camera to drag with");
    const Vec3 target = DragTarget(world, c);
    const double hold = c.contains("hold") ? control::RequireNumber(c, "hold", {0, 60, "seconds"}) : 0.3;

    const Vec3 s = cam->WorldToScreenPoint(object->transform().position());
    const Vec3 e = cam->WorldToScreenPoint(target);
    // z is the depth in front of the camera. At 0 or below the point is level with the camera or
    // behind it, and its x and y are no place to touch.
    if (s.z <= 0) throw CommandError("\"" + control::Quote(name) + "\" is not in view");
    if (e.z <= 0) throw CommandError("the drop point is not in view");
    const Vec2 from{s.x, s.y}, to{e.x, e.y};
    Pointer(host, InputEvent::Type::PointerDown, from);
    constexpr int kSteps = 20;
    // Starts at 1 because the press already stands at `from`; the last step lands exactly on `to`.
    // Over 100 pixels each move covers 5.
    for (int i = 1; i <= kSteps; ++i) Pointer(host, InputEvent::Type::PointerMove, from + (to - from) * (float(i) / kSteps));
    // The finger rests on the drop point before it lifts: the default of 0.3 s gives 18 frames.
    for (int i = 0; i < static_cast<int>(hold * 60); ++i) Pointer(host, InputEvent::Type::PointerMove, to);
    Pointer(host, InputEvent::Type::PointerUp, to);
    const Vec3 p = object->transform().position();
    return {{"from", {from.x, from.y}}, {"to", {to.x, to.y}}, {"objectPosition", {p.x, p.y, p.z}}};
}

}  // namespace

void RegisterPlayerCommands(ControlSession& session, GameHost& host) {
    session.Register("walk", [&host](const Wire& c) {
        const Vec3 target = RequirePoint(host.world(), c, "to");
        const float radius =
            c.contains("radius") ? float(control::RequireNumber(c, "radius", {0, 1000, "metres", true})) : 0.4f;
        const float timeout =
            c.contains("timeout") ? float(control::RequireNumber(c, "timeout", {0, 600, "seconds", true})) : 60.0f;
        return WalkTo(host, target, radius, timeout);
    });
    session.Register("face", [&host](const Wire& c) { return Face(host, RequirePoint(host.world(), c, "to")); });
    session.Register("drag", [&host](const Wire& c) { return Drag(host, c); });
}

}  // namespace sup
