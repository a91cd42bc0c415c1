/*
 * Checks descriptions and single values, answering with an empty string when they pass and with
 * the reason when they do not. The two description checks build on the smaller ones and return at
 * the first failure, so a description with several bad fields reports just one of them.
 */
#include "engine/physics/DescValidation.h"

#include <cmath>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/MessageText.h"
#include "platform/physics/PhysicsLayers.h"

namespace sup::bullet {

namespace {

bool NonNegative(float v) {
    return std::isfinite(v) && v >= 0;
}

}  // namespace

std::string CheckLayer(std::uint32_t layer) {
    if (layer >= physics_layers::kCount) {
        return Concat({"layer ", std::to_string(layer), " is outside 0..",
                       std::to_string(physics_layers::kCount - 1)});
    }
    return {};
}

std::string CheckMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0) return "mass must be positive and finite";
    return {};
}

std::string CheckDrag(float linearDrag, float angularDrag) {
    if (!NonNegative(linearDrag) || !NonNegative(angularDrag)) {
        return "drag must be zero or positive and finite";
    }
    return {};
}

std::string CheckPose(Vec3 position, Quat rotation) {
    if (!IsFinite(position)) return "position is not finite";
    // The dot product is a squared length, so lengths under about 0.000001 are refused; a
    // quaternion of length 2 passes, as unit length is not required.
    if (!IsFinite(rotation) || Dot(rotation, rotation) < 1e-12f) {
        return "rotation is not a usable quaternion";
    }
    return {};
}

std::string CheckBodyDesc(const BodyDesc& desc) {
    if (auto e = CheckLayer(desc.layer); !e.empty()) return e;
    if (auto e = CheckPose(desc.position, desc.rotation); !e.empty()) return e;
    if (auto e = CheckDrag(desc.linearDrag, desc.angularDrag); !e.empty()) return e;
    // Mass is checked for dynamic bodies alone, so a static description with mass 0 passes.
    if (desc.type == BodyType::Dynamic) {
        if (auto e = CheckMass(desc.mass); !e.empty()) return e;
    }
    if (!NonNegative(desc.friction) || !NonNegative(desc.restitution)) {
        return "friction and restitution must be zero or positive and finite";
    }
    if (desc.shape.type == ShapeType::TriangleMesh) {
        if (desc.type != BodyType::Static) return "a triangle mesh body must be static";
        if (desc.isTrigger) return "a triangle mesh cannot be a trigger";
    }
    return {};
}

std::string CheckCharacterDesc(const CharacterDesc& desc) {
    if (auto e = CheckLayer(desc.layer); !e.empty()) return e;
    if (!IsFinite(desc.position) || !IsFinite(desc.centre)) return "position is not finite";
    if (!std::isfinite(desc.radius) || desc.radius <= 0) return "radius must be positive";
    // A height below twice the radius passes, even 0.
    if (!NonNegative(desc.height)) return "height must be zero or positive";
    if (!NonNegative(desc.stepOffset)) return "step offset must be zero or positive";
    // CharacterMover takes the cosine of this angle: 60 degrees gives a least walkable normal y of
    // about 0.5.
    if (!std::isfinite(desc.slopeLimit) || desc.slopeLimit < 0 || desc.slopeLimit > 90) {
        return "slope limit must be within 0..90 degrees";
    }
    // Zero passes; CharacterMover raises it to 0.0001.
    if (!NonNegative(desc.skinWidth)) return "skin width must be zero or positive";
    return {};
}

}  // namespace sup::bullet
