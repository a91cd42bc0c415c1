/*
 * Draws one model into a small RGBA picture. DrawModelThumbnail takes the meshes from the
 * ModelCache, has ThumbnailFrame place the camera and light round their bounds, renders larger
 * than asked and lets AverageDown shrink the result. The handles still belong to the cache, so a
 * frame from ThumbnailFrame has to be rendered before the cache releases them.
 */
#include "engine/scenedraw/ModelThumbnail.h"

#include <algorithm>
#include <cmath>

#include "platform/render/CameraMatrices.h"
#include "platform/render/Renderer.h"

namespace sup {

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;
}  // namespace

RenderFrame ThumbnailFrame(const CachedModel& model, Color tint, const LightSetup& light,
                           const ThumbnailRecipe& recipe) {
    RenderFrame frame;
    const Vec3 centre = model.bounds.empty ? Vec3{} : (model.bounds.min + model.bounds.max) * 0.5f;
    // Half the diagonal of the bounds, so the sphere holds the model from any angle. The lower
    // limit keeps the camera from landing on the centre of a tiny model.
    const float radius =
        model.bounds.empty ? 0.5f : std::max(0.01f, (model.bounds.max - model.bounds.min).Length() / 2);
    const float halfFov = std::clamp(recipe.fieldOfView, 1.0f, 170.0f) * 0.5f * kDegrees;
    const float fill = std::clamp(recipe.fill, 0.05f, 1.0f);
    // The sine, not the tangent, since the view's edge touches the sphere: radius 1 at 60 degrees
    // gives 2, and a fill of 0.5 doubles that to 4.
    const float distance = radius / std::sin(halfFov) / fill;
    const Quat turn = Quat::AngleAxis(recipe.yawDegrees, Vec3::Up()) *
                      Quat::AngleAxis(recipe.pitchDegrees, Vec3::Right());
    const Vec3 forward = turn * Vec3::Forward();
    const Vec3 eye = centre - forward * distance;
    frame.camera.view = ViewMatrixFromPose(eye, turn);
    frame.camera.projection = ProjectionMatrix(recipe.fieldOfView, 1, distance * 0.25f,
                                               distance + radius * 4);
    frame.camera.clearColor = {0, 0, 0, 0};

    frame.light = light;
    frame.light.points.clear();
    frame.light.shadowHalfExtents = {};  // a lone model casts onto nothing
    const Vec3 l = recipe.lightInView;
    // The light's direction is given along the camera's axes, so turning the model's view does not
    // move the light within the picture.
    const Vec3 travel = turn * Vec3::Right() * l.x + turn * Vec3::Up() * l.y + forward * l.z;
    // A zero direction cannot be normalized; the sun of the light passed in then stays.
    if (travel.LengthSquared() > 0) frame.light.sunDirection = travel.Normalized();
    frame.light.sunIntensity = recipe.keyIntensity;

    MeshInstance instance;
    instance.model = Mat4::Identity();
    instance.castShadow = false;
    if (model.body.IsValid()) {
        instance.mesh = model.body;
        instance.tint = {tint.r, tint.g, tint.b, 1};
        frame.meshes.push_back(instance);
    }
    if (model.labelled.IsValid()) {
        // The same instance is reused, so the texture is set only after the body was pushed
        // without one.
        instance.mesh = model.labelled;
        instance.tint = Color::White();
        instance.texture = model.label;
        frame.meshes.push_back(instance);
    }
    return frame;
}

std::vector<std::uint8_t> AverageDown(const std::vector<std::uint8_t>& rgba, int size, int factor) {
    if (factor <= 1) return rgba;
    const std::size_t big = std::size_t(size) * std::size_t(factor);
    std::vector<std::uint8_t> out(std::size_t(size) * std::size_t(size) * 4, 0);
    // An image of the wrong size gives a fully transparent picture of the expected size.
    if (rgba.size() != big * big * 4) return out;
    const unsigned samples = unsigned(factor * factor);
    for (std::size_t y = 0; y < std::size_t(size); ++y)
        for (std::size_t x = 0; x < std::size_t(size); ++x) {
            // Sums in whole numbers: colour times coverage, and coverage.
            unsigned r = 0, g = 0, b = 0, a = 0;
            for (std::size_t dy = 0; dy < std::size_t(factor); ++dy) {
                const std::uint8_t* p = &rgba[((y * factor + dy) * big + x * factor) * 4];
                for (int dx = 0; dx < factor; ++dx, p += 4) {
                    // With factor 2, one opaque pixel of red 200 among three clear ones keeps red
                    // 200 (51000 / 255) and gets alpha 64.
                    r += unsigned(p[0]) * p[3];
                    g += unsigned(p[1]) * p[3];
                    b += unsigned(p[2]) * p[3];
                    a += p[3];
                }
            }
            // A wholly clear block stays zero, which also avoids dividing by zero below.
            if (a == 0) continue;
            std::uint8_t* o = &out[(y * std::size_t(size) + x) * 4];
            o[0] = std::uint8_t((r + a / 2) / a);
            o[1] = std::uint8_t((g + a / 2) / a);
            o[2] = std::uint8_t((b + a / 2) / a);
            o[3] = std::uint8_t((a + samples / 2) / samples);
        }
    return out;
}

std::vector<std::uint8_t> DrawModelThumbnail(Renderer& renderer, ModelCache& models,
                                             std::string_view model, Vec3 size, Color tint,
                                             const LightSetup& light,
                                             const ThumbnailRecipe& recipe) {
    const int pixels = std::max(1, recipe.pixels);
    const int factor = std::clamp(recipe.supersample, 1, 4);
    // Distance 0 never passes a farDistance, so the picture shows the close look.
    const CachedModel& meshes = models.Model(model, size, 0);
    const RenderFrame frame = ThumbnailFrame(meshes, tint, light, recipe);
    const std::vector<std::uint8_t> drawn = renderer.RenderImage(frame, pixels * factor, pixels * factor);
    // Tested before averaging, which would turn an empty image into a transparent picture.
    if (drawn.empty()) return {};
    return AverageDown(drawn, pixels, factor);
}

}  // namespace sup
