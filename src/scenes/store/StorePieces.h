#pragma once
// Makes the kinds of object the store is built from, all under one parent: empty points,
// solid boxes (static collider and a look), trigger volumes, looks alone and virtual cameras.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/VirtualCamera.h"
#include "scenes/store/StoreLayout.h"
#include "scenes/store/StoreObjects.h"

namespace sup {

class World;

class StorePieces {
  public:
    StorePieces(World& world, GameObject& root) : world_(world), root_(root) {}

    GameObject& root() const { return root_; }

    // An empty object at the point; a null parent means the root.
    GameObject& Point(std::string name, const LayoutPoint& point, GameObject* parent = nullptr);
    GameObject& Point(std::string name, Vec3 position, GameObject* parent = nullptr);
    // name[0], name[1], ... for each entry.
    ObjectRefs Points(std::string_view name, const std::vector<LayoutPoint>& points,
                      GameObject* parent = nullptr);
    ObjectRefs Points(std::string_view name, const std::vector<Vec3>& positions,
                      GameObject* parent = nullptr);

    // A box with a static collider and a look; colour from the layout, else the fallback.
    GameObject& Solid(std::string name, const LayoutBox& box, std::string model, Color fallback,
                      GameObject* parent = nullptr);
    // A box that is only seen.
    GameObject& Look(std::string name, const LayoutBox& box, std::string model, Color fallback,
                     GameObject* parent = nullptr);
    // An invisible trigger box with a tag.
    GameObject& Volume(std::string name, std::string_view tag, const LayoutBox& box,
                       GameObject* parent = nullptr);
    // A virtual camera at the stand, aimed at its target, inactive (priority 0).
    VirtualCamera& Camera(std::string name, const LayoutCamera& camera);

    static std::string Indexed(std::string_view name, std::size_t index);

  private:
    GameObject& Place(std::string name, Vec3 position, Quat rotation, GameObject* parent);

    World& world_;
    GameObject& root_;
};

}  // namespace sup
