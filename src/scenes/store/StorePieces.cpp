/*
 * Creates the game objects the store is made of. Every kind goes through Place, which names,
 * parents and positions the object; the other methods then add a renderer, a collider or a virtual
 * camera. Solid builds on Look, and the list forms of Points call Point for each entry.
 */
#include "scenes/store/StorePieces.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/scene/Collider.h"
#include "platform/scene/MeshRenderer.h"

namespace sup {

namespace {

Quat Yaw(float degrees) {
    return Quat::AngleAxis(degrees, Vec3::Up());
}

}  // namespace

std::string StorePieces::Indexed(std::string_view name, std::size_t index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

// A null parent falls back to the root, so nothing made here is left without a parent.
GameObject& StorePieces::Place(std::string name, Vec3 position, Quat rotation, GameObject* parent) {
    GameObject& object = world_.CreateObject(std::move(name), parent ? parent : &root_);
    object.transform().SetPositionAndRotation(position, rotation);
    return object;
}

GameObject& StorePieces::Point(std::string name, const LayoutPoint& point, GameObject* parent) {
    return Place(std::move(name), point.position, Quat::Euler(point.rotation), parent);
}

GameObject& StorePieces::Point(std::string name, Vec3 position, GameObject* parent) {
    return Place(std::move(name), position, Quat{}, parent);
}

// The references come out in the order of the layout, so index i here is entry i there, and the
// object's name carries the same index.
ObjectRefs StorePieces::Points(std::string_view name, const std::vector<LayoutPoint>& points,
                               GameObject* parent) {
    ObjectRefs out;
    for (std::size_t i = 0; i < points.size(); ++i)
        out.emplace_back(Point(Indexed(name, i), points[i], parent));
    return out;
}

ObjectRefs StorePieces::Points(std::string_view name, const std::vector<Vec3>& positions,
                               GameObject* parent) {
    ObjectRefs out;
    for (std::size_t i = 0; i < positions.size(); ++i)
        out.emplace_back(Point(Indexed(name, i), positions[i], parent));
    return out;
}

GameObject& StorePieces::Look(std::string name, const LayoutBox& box, std::string model,
                              Color fallback, GameObject* parent) {
    GameObject& object = Place(std::move(name), box.position, Yaw(box.yaw), parent);
    auto& look = object.AddComponent<MeshRenderer>();
    look.model = std::move(model);
    look.size = box.size;
    // The layout's colour wins; the fallback is used only when the box has none.
    look.color = box.color.value_or(fallback);
    return object;
}

GameObject& StorePieces::Solid(std::string name, const LayoutBox& box, std::string model,
                               Color fallback, GameObject* parent) {
    GameObject& object = Look(std::move(name), box, std::move(model), fallback, parent);
    // The collider takes the same size as the look, so what is seen and what blocks agree.
    object.AddComponent<BoxCollider>().size = box.size;
    return object;
}

GameObject& StorePieces::Volume(std::string name, std::string_view tag, const LayoutBox& box,
                                GameObject* parent) {
    // No renderer is added, which is why the volume is invisible, and the trigger flag below keeps
    // it from being a solid box.
    GameObject& object = Place(std::move(name), box.position, Yaw(box.yaw), parent);
    object.SetTag(std::string(tag));
    auto& collider = object.AddComponent<BoxCollider>();
    collider.size = box.size;
    collider.isTrigger = true;
    return object;
}

VirtualCamera& StorePieces::Camera(std::string name, const LayoutCamera& camera) {
    // The direction is target minus stand: from (0, 2, -3) to (0, 1, 0) it is (0, -1, 3). The two
    // points must differ, or there is no direction to look in.
    const Quat aim = Quat::LookRotation(camera.lookAt - camera.position);
    GameObject& object = Place(std::move(name), camera.position, aim, nullptr);
    auto& virtualCamera = object.AddComponent<VirtualCamera>();
    virtualCamera.fieldOfView = camera.fieldOfView;
    virtualCamera.SetPriority(0);
    return virtualCamera;
}

}  // namespace sup
