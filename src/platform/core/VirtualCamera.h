#pragma once
// A virtual camera: a candidate view with a priority. The camera brain shows the enabled one
// with the highest priority and blends between them.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace sup {

class GameObject;

struct CameraPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60;
};

class VirtualCamera : public Component {
public:
    float fieldOfView = 60;
    Ref<GameObject> follow;  // position follows this object, offset in its local space
    Ref<GameObject> lookAt;  // aims at this object (plus lookAtOffset in world space)
    Vec3 followOffset{};
    Vec3 lookAtOffset{};
    Vec3 shoulderOffset{};  // camera-space shift applied last (third-person shoulder)
    float blendInSeconds = -1;  // < 0: the brain's default; 0: cut to this camera

    int priority() const { return priority_; }
    void SetPriority(int priority);
    // Raised each time the priority changes; among equals the latest wins.
    std::uint64_t priorityStamp() const { return stamp_; }

    CameraPose Pose() const;

private:
    int priority_ = 10;
    std::uint64_t stamp_ = 0;
};

}  // namespace sup
