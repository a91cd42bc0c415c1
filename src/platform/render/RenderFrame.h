#pragma once
// Everything one frame draws, as plain values: the renderer keeps no scene of its own.
//
// How to describe a frame:
//   camera     view and projection (see CameraMatrices.h), clear colour and the culling mask;
//   meshes     one MeshInstance per visible object: mesh handle, model matrix, tint, its layer
//              bit (drawn only when it is in camera.cullingMask), an optional outline and a
//              blend-shape weight. Instances of the same mesh are drawn together in one call, so
//              the order of this list does not matter;
//              An instance outside the view that may cast a shadow into it comes with
//              inView false: only the shadow pass draws it;
//   contacts   soft dark discs on the ground under people and carts;
//   particles  camera-facing round quads in world space, blended over the opaque scene;
//   light      a directional key light (with a shadow map over a box of the world), an
//              ambient term, a sky/ground hemisphere fill and a few point lights. Colours are
//              lit in linear light, then pass a tone curve and are written gamma-encoded;
//   ui         the screen-space draw list, drawn last, in order (see UiDrawList.h).

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderHandles.h"
#include "platform/render/UiDrawList.h"

namespace sup {

struct RenderCamera {
    Mat4 view;
    Mat4 projection;
    Color clearColor{0.55f, 0.72f, 0.86f, 1};
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // layer bits this camera draws
};

// A highlight drawn as a band of `widthPixels` around the object's silhouette.
struct Outline {
    Color color = Color::Green();
    float widthPixels = 4;
};

struct MeshInstance {
    MeshId mesh;
    Mat4 model;
    Color tint = Color::White();  // multiplies the mesh's vertex colours; alpha is ignored
    std::uint32_t layerBit = 1u;  // 1 << the object's layer
    std::optional<Outline> outline;
    float blendWeight = 0;  // 0 = base shape, 1 = the mesh's blend-shape target
    TextureId texture;      // multiplies the colours at the mesh's uvs; none = untextured
    bool castShadow = true;
    // False: nothing can shadow it from the key light (a ceiling, lit from below), so its
    // pixels are lit without the shadow map's taps.
    bool receiveShadow = true;
    bool inView = true;  // false: drawn into the shadow map only
};

// Darkens the ground under an object: strongest at the centre, gone at `radius`.
struct ContactShadow {
    Vec3 position;  // on the ground
    float radius = 0.4f;
    float strength = 0.5f;  // 0..1, the darkening at the centre
};

struct PointLight {
    Vec3 position;
    Color color = Color::White();
    float intensity = 1;
    float range = 8;  // metres; no light beyond
};

struct Particle {
    Vec3 position;
    Color color = Color::White();
    float size = 0.1f;  // diameter in metres
};

struct LightSetup {
    Vec3 sunDirection{-0.35f, -0.85f, 0.4f};  // the way the light travels
    Color sunColor{1.0f, 0.96f, 0.9f, 1};
    float sunIntensity = 0.65f;
    Color ambient{0.28f, 0.28f, 0.3f, 1};
    Color skyColor{0.3f, 0.32f, 0.36f, 1};     // added to faces that look up
    Color groundColor{0.12f, 0.11f, 0.1f, 1};  // added to faces that look down
    std::vector<PointLight> points;  // the first kMaxPointLights are used
    // The key light's shadow covers this box of the world; an empty box casts no shadow.
    Vec3 shadowCenter;
    Vec3 shadowHalfExtents;
    float exposure = 1;  // scales the light before the tone curve

    static constexpr std::size_t kMaxPointLights = 4;
    bool castsShadow() const {
        return shadowHalfExtents.x > 0 && shadowHalfExtents.y > 0 && shadowHalfExtents.z > 0;
    }
};

struct RenderFrame {
    RenderCamera camera;
    std::vector<MeshInstance> meshes;
    std::vector<ContactShadow> contacts;
    std::vector<Particle> particles;
    LightSetup light;
    UiDrawList ui;
};

}  // namespace sup
