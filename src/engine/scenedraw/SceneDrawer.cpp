#include "engine/scenedraw/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "platform/anim/HumanoidRig.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/CameraMatrices.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Light.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/OutlineHighlight.h"
#include "platform/scene/ParticleSystem.h"
#include "platform/ui/UiCommands.h"

namespace sup {

namespace {

// Seen when a scene has no camera at all (the loading screen draws only its UI).
constexpr Color kNoCameraClear{0.05f, 0.07f, 0.1f, 1};
constexpr float kSmallPart = 0.2f;  // metres across its bounds
// Things at most this many metres across may be hidden behind solid parts: the many small
// ones (goods on the shelves) are where drawing what cannot be seen costs.
constexpr float kHideable = 1.0f;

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

Camera* SceneDrawer::LiveCamera(World& world) {
    return Camera::Main(world);
}

void SceneDrawer::Draw(World& world) {
    Build(world, frame_);
    renderer_.Render(frame_);
}

RenderFrame SceneDrawer::BuildFrame(World& world) {
    RenderFrame frame;
    Build(world, frame);
    return frame;
}

void SceneDrawer::Build(World& world, RenderFrame& frame) {
    // Emptied, not made anew: the lists keep their room from the frame before.
    frame.camera = {};
    frame.meshes.clear();
    frame.contacts.clear();
    frame.particles.clear();
    frame.ui.Clear();
    frame.light = light_;
    AddCamera(world, frame);
    if (LiveCamera(world)) AddScene(world, frame);
    ui_.Translate(BuildUiCommands(world), frame.ui);
    models_.EndFrame();
}

RenderFrame SceneDrawer::BuildFrame(World& world, const RenderCamera& camera) {
    RenderFrame frame;
    frame.light = light_;
    frame.camera = camera;
    AddScene(world, frame);
    models_.EndFrame();
    return frame;
}

void SceneDrawer::AddScene(World& world, RenderFrame& frame) {
    AddLights(world, frame);
    AddMeshes(world, frame);
    AddParticles(world, frame);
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
    const Mat4 viewProjection = frame.camera.projection * frame.camera.view;
    const ViewFrustum view(viewProjection);
    const Mat4 cameraWorld = frame.camera.view.Inverse();
    eye_ = {cameraWorld.at(0, 3), cameraWorld.at(1, 3), cameraWorld.at(2, 3)};
    const float xScale = frame.camera.projection.at(0, 0);
    occlusion_.Begin(viewProjection, xScale != 0 ? frame.camera.projection.at(1, 1) / xScale : 1);
    occludees_.clear();
    for (const MeshRenderer* look : world.FindComponents<MeshRenderer>()) {
        if (!look->enabled() || !look->gameObject().activeInHierarchy()) continue;
        const std::uint32_t bit = LayerBit(look->gameObject().layer());
        // Layers the camera does not draw cost nothing, not even a mesh.
        if ((bit & frame.camera.cullingMask) == 0) continue;
        const bool rigged = models_.IsRigged(look->model);
        if (rigged && look->GetComponent<HumanoidRig>())
            AddRiggedPerson(*look, view, frame);
        else
            AddMesh(*look, rigged, view, frame);
    }
    HideOccluded(frame);
}

void SceneDrawer::HideOccluded(RenderFrame& frame) {
    for (const Occludee& o : occludees_) {
        if (!occlusion_.empty() && occlusion_.Hides(o.centre, o.radius)) {
            for (std::size_t i = o.first; i < o.end; ++i) frame.meshes[i].inView = false;
            continue;
        }
        // Seen: its body with only the faces turned to the eye.
        if (!o.body.IsValid()) continue;
        MeshInstance& body = frame.meshes[o.first];
        if (const auto eye = FacetSplit::EyeInModel(body.model, eye_))
            body.mesh = models_.FacingEye(o.body, *eye);
    }
}

namespace {

// Whether an object out of view may still throw a shadow into it: it stands in the key light's
// box (with a margin for its size).
bool InShadowBox(const LightSetup& light, Vec3 at) {
    if (!light.castsShadow()) return false;
    constexpr float kMargin = 2;
    const Vec3 d = at - light.shadowCenter;
    return std::fabs(d.x) <= light.shadowHalfExtents.x + kMargin &&
           std::fabs(d.y) <= light.shadowHalfExtents.y + kMargin &&
           std::fabs(d.z) <= light.shadowHalfExtents.z + kMargin;
}

// The instances of one model's parts: the body (`body`, the model's own or the part of it that
// faces the eye) in the renderer's colour (where its tint weights take it), the labelled part
// with its label.
void AddParts(const CachedModel& model, MeshInstance instance, Color tint, RenderFrame& frame,
              MeshId body) {
    if (body.IsValid()) {
        instance.mesh = body;
        instance.tint = {tint.r, tint.g, tint.b, 1};
        frame.meshes.push_back(instance);
    }
    instance.tint = Color::White();
    instance.blendWeight = 0;
    if (model.labelled.IsValid()) {
        instance.mesh = model.labelled;
        instance.texture = model.label;
        frame.meshes.push_back(instance);
    }
}

void AddParts(const CachedModel& model, const MeshInstance& instance, Color tint,
              RenderFrame& frame) {
    AddParts(model, instance, tint, frame, model.body);
}

}  // namespace

void SceneDrawer::AddLights(World& world, RenderFrame& frame) {
    const Mat4 cameraWorld = frame.camera.view.Inverse();
    const Vec3 eye{cameraWorld.at(0, 3), cameraWorld.at(1, 3), cameraWorld.at(2, 3)};
    bool keyTaken = false;
    std::vector<std::pair<float, PointLight>> points;
    for (const Light* light : world.FindComponents<Light>()) {
        if (!light->enabled() || !light->gameObject().activeInHierarchy()) continue;
        const Transform& t = light->gameObject().transform();
        if (light->kind == LightKind::Directional) {
            if (keyTaken) continue;
            keyTaken = true;
            frame.light.sunDirection = t.rotation() * Vec3::Forward();
            frame.light.sunColor = light->color;
            frame.light.sunIntensity = light->intensity;
            frame.light.shadowCenter = light->shadowCenter;
            frame.light.shadowHalfExtents = light->castShadows ? light->shadowHalfExtents : Vec3{};
            continue;
        }
        PointLight p;
        p.position = t.position();
        p.color = light->color;
        p.intensity = light->intensity;
        p.range = light->range;
        points.emplace_back((p.position - eye).LengthSquared(), p);
    }
    const std::size_t keep = std::min(points.size(), LightSetup::kMaxPointLights);
    std::partial_sort(points.begin(), points.begin() + std::ptrdiff_t(keep), points.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keep; ++i) frame.light.points.push_back(points[i].second);
}

void SceneDrawer::AddContact(float strength, Vec3 ground, float radius, RenderFrame& frame) {
    if (strength <= 0 || radius <= 0) return;
    frame.contacts.push_back({ground, radius, strength});
}

void SceneDrawer::AddMesh(const MeshRenderer& look, bool rigged, const ViewFrustum& view,
                          RenderFrame& frame) {
    const GameObject& object = look.gameObject();
    MeshInstance instance;
    instance.model = object.transform().localToWorldMatrix();
    const Vec3 at{instance.model.at(0, 3), instance.model.at(1, 3), instance.model.at(2, 3)};
    const CachedModel& model = models_.Model(look.model, look.size, Distance(at, eye_));
    const ModelTraits traits = models_.Traits(look.model);
    instance.layerBit = LayerBit(object.layer());
    instance.blendWeight = maths::Clamp01(look.blendShapeWeight / 100.0f);
    instance.castShadow = look.castShadow && traits.castsShadow;
    instance.receiveShadow = traits.receivesShadow;
    if (const auto* outline = look.GetComponent<OutlineHighlight>(); outline && outline->enabled())
        instance.outline = Outline{outline->color, outline->width};
    // An outline reaches a few pixels past the mesh, so an outlined instance is always drawn.
    instance.inView = instance.outline || view.Sees(instance.model, model.bounds);
    if (!instance.inView && !(instance.castShadow && InShadowBox(frame.light, at))) return;
    if (instance.inView && traits.contactShadow > 0) {
        const Vec3 size = Scale(look.size, object.transform().worldScale());
        // People stand on their origin; other models are centred on it.
        const float down = rigged ? 0 : size.y / 2;
        AddContact(traits.contactShadow, {at.x, at.y - down, at.z}, std::max(size.x, size.z) * 0.6f,
                   frame);
    }
    if (traits.solid && instance.inView)
        occlusion_.AddBox(instance.model, Scale(traits.solid->min, look.size),
                          Scale(traits.solid->max, look.size));
    // Drawn only in view, unhighlighted: its faces turned away can be left out (the light and
    // the outline's shell see the others), and a small one hidden behind solid parts is not
    // drawn at all; both are settled once every solid part is known.
    const bool hideable = instance.inView && !instance.castShadow && !instance.outline;
    const Vec3 extent = model.bounds.max - model.bounds.min;
    const std::size_t first = frame.meshes.size();
    if (hideable && !model.bounds.empty && extent.Length() <= kHideable) {
        AddParts(model, instance, look.color, frame);
        const Mat4& m = instance.model;
        const float scale = std::max({Vec3{m.at(0, 0), m.at(1, 0), m.at(2, 0)}.Length(),
                                      Vec3{m.at(0, 1), m.at(1, 1), m.at(2, 1)}.Length(),
                                      Vec3{m.at(0, 2), m.at(1, 2), m.at(2, 2)}.Length()});
        occludees_.push_back({first, frame.meshes.size(), model.body,
                              m.TransformPoint((model.bounds.min + model.bounds.max) * 0.5f),
                              extent.Length() * 0.5f * scale});
        return;
    }
    MeshId body = model.body;
    if (hideable)
        if (const auto eye = FacetSplit::EyeInModel(instance.model, eye_))
            body = models_.FacingEye(model.body, *eye);
    AddParts(model, instance, look.color, frame, body);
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
    const ModelTraits traits = models_.Traits(look.model);
    const bool casts = look.castShadow && traits.castsShadow;
    const bool mayShadow = casts && InShadowBox(frame.light, root.position());
    bool seen = false;
    for (const HumanoidBoneLayout& layout : HumanoidLayout()) {
        const std::size_t i = static_cast<std::size_t>(layout.bone);
        const GameObject* object = rig.bone(layout.bone);
        if (!object) continue;
        const Transform& t = object->transform();
        const GameObject* parentBone = layout.parent ? rig.bone(*layout.parent) : nullptr;
        const Transform* expected =
            layout.parent ? (parentBone ? &parentBone->transform() : nullptr) : &root;
        if (!expected || t.parent() != expected) {
            world[i] = t.localToWorldMatrix();
            continue;
        }
        const Mat4& parent =
            layout.parent ? world[static_cast<std::size_t>(*layout.parent)] : rootMatrix;
        world[i] = parent * Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    }
    const float distance = Distance(root.position(), eye_);
    for (std::size_t i = 0; i < kHumanoidBoneCount; ++i) {
        const auto bone = static_cast<HumanoidBone>(i);
        const GameObject* object = rig.bone(bone);
        if (!object || !object->activeInHierarchy()) continue;
        const CachedModel& part = models_.Bone(look.model, bone, rig.height(), distance);
        // The shadow map is too coarse to show a figure's finer rounding.
        const CachedModel& caster = models_.ShadowBone(look.model, bone, rig.height());
        MeshInstance instance;
        instance.model = world[i];
        instance.layerBit = bit;
        instance.outline = outline;
        instance.inView = outline || view.Sees(instance.model, part.bounds);
        // Hands, feet and the neck are too small for their shadows to show in the map.
        const bool castsPart = casts && (instance.inView || mayShadow) &&
                               (caster.bounds.max - caster.bounds.min).Length() > kSmallPart;
        seen = seen || instance.inView;
        if (caster.body == part.body) {
            instance.castShadow = castsPart;
            if (instance.inView || castsPart) AddParts(part, instance, look.color, frame);
            continue;
        }
        if (instance.inView) {
            instance.castShadow = false;
            AddParts(part, instance, look.color, frame);
        }
        if (castsPart) {
            instance.castShadow = true;
            instance.inView = false;
            instance.outline.reset();
            AddParts(caster, instance, look.color, frame);
        }
    }
    if (seen) {
        const Vec3 feet = root.position();
        AddContact(traits.contactShadow, feet, std::max(0.3f, look.size.x) * 0.9f, frame);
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
