#include "engine/scenedraw/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/anim/HumanoidRig.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/CameraMatrices.h"
#include "platform/render/Renderer.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/OutlineHighlight.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/ui/UiCommands.h"

namespace sup {

namespace {

// Seen when a scene has no camera at all (the loading screen draws only its UI).
constexpr Color kNoCameraClear{0.05f, 0.07f, 0.1f, 1};

std::uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}

LightSetup StoreLight() {
    // Bright, even shop lighting: a high sun for shape, a generous fill so aisles read.
    LightSetup light;
    light.sunDirection = {-0.3f, -0.9f, 0.35f};
    light.sunIntensity = 0.6f;
    light.ambient = {0.33f, 0.33f, 0.34f, 1};
    light.skyColor = {0.26f, 0.27f, 0.3f, 1};
    light.groundColor = {0.1f, 0.09f, 0.08f, 1};
    return light;
}

}  // namespace

SceneDrawer::SceneDrawer(Renderer& renderer, ModelLibrary models)
    : renderer_(renderer),
      models_(renderer, std::move(models)),
      sprites_(renderer),
      ui_(renderer, sprites_),
      light_(StoreLight()) {}

Camera* SceneDrawer::LiveCamera(World& world) { return Camera::Main(world); }

void SceneDrawer::Draw(World& world) {
    renderer_.Render(BuildFrame(world));
}

RenderFrame SceneDrawer::BuildFrame(World& world) {
    RenderFrame frame;
    frame.light = light_;
    AddCamera(world, frame);
    if (LiveCamera(world)) {
        AddMeshes(world, frame);
        AddParticles(world, frame);
    }
    ui_.Translate(BuildUiCommands(world), frame.ui);
    models_.EndFrame();
    return frame;
}

void SceneDrawer::AddCamera(World& world, RenderFrame& frame) {
    const Vec2 target = renderer_.TargetSize();
    const float aspect = target.y > 0 ? target.x / target.y : 16.0f / 9.0f;
    Camera* camera = LiveCamera(world);
    if (!camera) {
        frame.camera.view = ViewMatrixFromPose({}, Quat{});
        frame.camera.projection = ProjectionMatrix(60, aspect, 0.1f, 100);
        frame.camera.clearColor = kNoCameraClear;
        frame.camera.cullingMask = 0;
        return;
    }
    const Transform& t = camera->transform();
    frame.camera.view = ViewMatrixFromPose(t.position(), t.rotation());
    const float nearZ = std::max(0.01f, camera->nearClipPlane);
    const float farZ = std::max(nearZ + 0.1f, camera->farClipPlane);
    frame.camera.projection =
        ProjectionMatrix(std::clamp(camera->fieldOfView, 1.0f, 170.0f), aspect, nearZ, farZ);
    frame.camera.clearColor = camera->backgroundColor;
    frame.camera.cullingMask = camera->cullingMask;
}

void SceneDrawer::AddMeshes(World& world, RenderFrame& frame) {
    const ViewFrustum view(frame.camera.projection * frame.camera.view);
    for (const MeshRenderer* look : world.FindComponents<MeshRenderer>()) {
        if (!look->enabled() || !look->gameObject().activeInHierarchy()) continue;
        const std::uint32_t bit = LayerBit(look->gameObject().layer());
        // Layers the camera does not draw cost nothing, not even a mesh.
        if ((bit & frame.camera.cullingMask) == 0) continue;
        if (models_.IsRigged(look->model) && look->GetComponent<HumanoidRig>())
            AddRiggedPerson(*look, view, frame);
        else
            AddMesh(*look, view, frame);
    }
}

void SceneDrawer::AddMesh(const MeshRenderer& look, const ViewFrustum& view, RenderFrame& frame) {
    const GameObject& object = look.gameObject();
    const CachedModel& model = models_.Model(look.model, look.size);
    MeshInstance instance;
    instance.model = object.transform().localToWorldMatrix();
    instance.layerBit = LayerBit(object.layer());
    instance.blendWeight = maths::Clamp01(look.blendShapeWeight / 100.0f);
    if (const auto* outline = look.GetComponent<OutlineHighlight>(); outline && outline->enabled())
        instance.outline = Outline{outline->color, outline->width};
    // An outline reaches a few pixels past the mesh, so an outlined instance is always drawn.
    if (!instance.outline && !view.Sees(instance.model, model.bounds)) return;
    if (model.tinted.IsValid()) {
        instance.mesh = model.tinted;
        instance.tint = {look.color.r, look.color.g, look.color.b, 1};
        frame.meshes.push_back(instance);
    }
    if (model.fixed.IsValid()) {
        instance.mesh = model.fixed;
        instance.tint = Color::White();
        instance.blendWeight = 0;
        frame.meshes.push_back(instance);
    }
}

void SceneDrawer::AddRiggedPerson(const MeshRenderer& look, const ViewFrustum& view,
                                  RenderFrame& frame) {
    const HumanoidRig& rig = *look.GetComponent<HumanoidRig>();
    const std::uint32_t bit = LayerBit(look.gameObject().layer());
    std::optional<Outline> outline;
    if (const auto* o = look.GetComponent<OutlineHighlight>(); o && o->enabled())
        outline = Outline{o->color, o->width};
    // Each bone's world matrix from its parent's, parents first, multiplied in the order the
    // transform itself uses; a bone moved under another parent climbs its own chain.
    std::array<Mat4, kHumanoidBoneCount> world;
    const Transform& root = look.gameObject().transform();
    const Mat4 rootMatrix = root.localToWorldMatrix();
    for (const HumanoidBoneLayout& layout : HumanoidLayout()) {
        const std::size_t i = static_cast<std::size_t>(layout.bone);
        const GameObject* object = rig.bone(layout.bone);
        if (!object) continue;
        const Transform& t = object->transform();
        const GameObject* parentBone = layout.parent ? rig.bone(*layout.parent) : nullptr;
        const Transform* expected = layout.parent ? (parentBone ? &parentBone->transform() : nullptr)
                                                  : &root;
        if (!expected || t.parent() != expected) {
            world[i] = t.localToWorldMatrix();
            continue;
        }
        const Mat4& parent = layout.parent ? world[static_cast<std::size_t>(*layout.parent)]
                                           : rootMatrix;
        world[i] = parent * Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    }
    for (std::size_t i = 0; i < kHumanoidBoneCount; ++i) {
        const auto bone = static_cast<HumanoidBone>(i);
        const GameObject* object = rig.bone(bone);
        if (!object || !object->activeInHierarchy()) continue;
        const CachedModel& part = models_.Bone(look.model, bone, rig.height());
        MeshInstance instance;
        instance.model = world[i];
        instance.layerBit = bit;
        instance.outline = outline;
        if (!outline && !view.Sees(instance.model, part.bounds)) continue;
        if (part.tinted.IsValid()) {
            instance.mesh = part.tinted;
            instance.tint = {look.color.r, look.color.g, look.color.b, 1};
            frame.meshes.push_back(instance);
        }
        if (part.fixed.IsValid()) {
            instance.mesh = part.fixed;
            instance.tint = Color::White();
            frame.meshes.push_back(instance);
        }
    }
}

void SceneDrawer::AddParticles(World& world, RenderFrame& frame) {
    for (const ParticleSystem* system : world.FindComponents<ParticleSystem>()) {
        if (!system->enabled()) continue;
        if ((LayerBit(system->gameObject().layer()) & frame.camera.cullingMask) == 0) continue;
        for (const EffectParticle& p : system->particles()) {
            const float life = p.lifetime > 0 ? maths::Clamp01(1 - p.age / p.lifetime) : 0;
            if (life <= 0) continue;
            Particle out;
            out.position = p.position;
            out.size = p.size;
            out.color = {system->color.r, system->color.g, system->color.b, system->color.a * life};
            frame.particles.push_back(out);
        }
    }
}

}  // namespace sup
