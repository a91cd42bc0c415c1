/*
 * Sends the bag along a looping path as soon as it starts. Start takes the waypoints from the cart
 * manager, turns them into positions through GetWaypoints, and hands the smoothed path to a tween.
 */
#include "customers/ShoppingBag.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenPath.h"
#include "save/CartsManager.h"

namespace sup {

std::vector<Vec3> ShoppingBag::GetWaypoints() const {
    std::vector<Vec3> positions;
    positions.reserve(waypoints.size());
    for (const Ref<GameObject>& point : waypoints)
        if (point) positions.push_back(point->transform().position());
    return positions;
}

void ShoppingBag::Start() {
    // Without a manager the waypoints already set on this component are used.
    if (CartsManager* carts = CartsManager::Instance.get()) waypoints = carts->shoppigBagWaypoints;
    const std::vector<Vec3> points = GetWaypoints();
    // Also true when the list has entries but none of their objects exists.
    if (points.empty()) {
        log::Warning("ShoppingBag: no bag waypoints, the bag stays where it is");
        return;
    }
    PathOptions options;
    options.type = PathType::CubicBezier;
    options.closed = true;
    options.resolution = kPathResolution;
    // The bag waypoints are points to pass through; the Bezier path takes them with handles.
    std::vector<Vec3> path =
        TweenPath::SmoothBezierWaypoints(transform().position(), points, options.closed);
    tween::Path(gameObject(), std::move(path), kPathSeconds, std::move(options));
}

}  // namespace sup
