#pragma once
// Draws a World through the renderer: each frame it builds a RenderFrame from the live camera,
// the scene's lights, the MeshRenderers in view or shadowing into it (people with a humanoid
// rig drawn bone by bone), contact shadows, outline highlights, particles and the UI, and hands
// it to the renderer.

#include <cstddef>

#include "engine/scenedraw/ModelCache.h"
#include "engine/scenedraw/OcclusionBuffer.h"
#include "engine/scenedraw/SpriteRegistry.h"
#include "engine/scenedraw/UiTranslator.h"
#include "engine/scenedraw/ViewFrustum.h"
#include "platform/render/RenderFrame.h"

namespace sup {

class World;
class Renderer;
class MeshRenderer;
class Camera;

class SceneDrawer {
  public:
    // Draws the library's models by name, and the engine's own shapes.
    explicit SceneDrawer(Renderer& renderer, ModelLibrary models = {});

    // Builds this frame's description and renders it.
    void Draw(World& world);
    // This frame's description without rendering it (tests, tools).
    RenderFrame BuildFrame(World& world);
    // The same seen through another camera (a fixed viewpoint), culled for it, without UI.
    RenderFrame BuildFrame(World& world, const RenderCamera& camera);

    SpriteRegistry& sprites() { return sprites_; }
    LightSetup& light() { return light_; }
    const ModelCache& models() const { return models_; }
    ModelCache& models() { return models_; }

    // The camera a frame is seen through: the one the camera brain drives, else the first.
    static Camera* LiveCamera(World& world);

  private:
    void Build(World& world, RenderFrame& frame);
    void AddCamera(World& world, RenderFrame& frame);
    void AddScene(World& world, RenderFrame& frame);
    void AddLights(World& world, RenderFrame& frame);
    void AddMeshes(World& world, RenderFrame& frame);
    // A contact shadow of that strength (the model's trait) on the ground.
    void AddContact(float strength, Vec3 ground, float radius, RenderFrame& frame);
    // `rigged`: the model is a rigged figure's, drawn whole here (it has no rig to follow).
    void AddMesh(const MeshRenderer& look, bool rigged, const ViewFrustum& view,
                 RenderFrame& frame);
    void AddRiggedPerson(const MeshRenderer& look, const ViewFrustum& view, RenderFrame& frame);
    void AddParticles(World& world, RenderFrame& frame);
    // Takes out of view the small things the solid parts added hide, and cuts the bodies of
    // the rest down to their faces turned to the eye.
    void HideOccluded(RenderFrame& frame);

    Renderer& renderer_;
    ModelCache models_;
    SpriteRegistry sprites_;
    UiTranslator ui_;
    LightSetup light_;
    Vec3 eye_;           // this frame's camera position, for models' distant looks
    RenderFrame frame_;  // the frame Draw builds, kept for its lists' room
    OcclusionBuffer occlusion_;
    // A small thing in view that solid parts may hide: its instances in the frame (its body's
    // first, when it has one), its sphere.
    struct Occludee {
        std::size_t first, end;
        MeshId body;
        Vec3 centre;
        float radius;
    };
    std::vector<Occludee> occludees_;
};

}  // namespace sup
