#pragma once
// The GLES 3.0 renderer: resources in GPU stores, each frame drawn in passes: the key light's
// shadow map, the lit meshes with outlines, contact shadows and particles into a multisampled
// scene buffer, resolved into the window or an offscreen framebuffer, then the UI over it.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/ContactPass.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlFramebuffer.h"
#include "engine/render/GlMeshStore.h"
#include "engine/render/GlShadowMap.h"
#include "engine/render/GlTextureStore.h"
#include "engine/render/GpuRenderer.h"
#include "engine/render/MeshPass.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/UiPass.h"

namespace sup {

class GlRenderer final : public GpuRenderer {
  public:
    static std::unique_ptr<GlRenderer> Create(const GpuTarget& target, std::string& error);
    ~GlRenderer() override;

    void Render(const RenderFrame& frame) override;
    MeshId CreateMesh(const MeshData& mesh) override;
    void DestroyMesh(MeshId mesh) override;
    TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) override;
    void DestroyTexture(TextureId texture) override;
    FontId LoadFont(std::string_view source, int pixelSize) override;
    void DestroyFont(FontId font) override;
    std::size_t LiveHandleCount() const override;
    Vec2 MeasureText(FontId font, float size, std::string_view text,
                     float wrapWidth) const override;
    std::vector<std::uint8_t> ReadPixels() override;
    bool SavePng(const std::string& path) override;
    // In GlRenderImage.cpp.
    std::vector<std::uint8_t> RenderImage(const RenderFrame& frame, int width,
                                          int height) override;
    Vec2 TargetSize() const override { return {float(width_), float(height_)}; }
    RenderStats Stats() const override { return stats_; }
    void SetDrawableSize(int width, int height) override;
    void Finish() override;
    bool ResizeTarget(int width, int height) override;

  private:
    GlRenderer() = default;
    void BindTarget() const;
    GLuint TargetFramebuffer() const;
    // Makes the multisampled buffer and the shadow map the settings ask for; null when off.
    GlFramebuffer* SceneTarget();
    GlShadowMap* ShadowMap(const RenderFrame& frame);

    std::unique_ptr<GlFramebuffer> framebuffer_;  // offscreen only
    std::unique_ptr<GlMeshStore> meshes_;
    std::unique_ptr<GlTextureStore> textures_;
    std::unique_ptr<GlFramebuffer> sceneTarget_;  // multisampled; none when off
    std::unique_ptr<GlShadowMap> shadowMap_, staticShadowMap_;  // the latter: unmoved casters
    int maxSamples_ = 1;
    bool software_ = false;  // a software rasteriser: multisampling is off unless asked for
    bool sceneTargetFailed_ = false, shadowMapFailed_ = false;
    std::unique_ptr<MeshPass> meshPass_;
    std::unique_ptr<ContactPass> contactPass_;
    std::unique_ptr<ParticlePass> particlePass_;
    std::unique_ptr<UiPass> uiPass_;
    mutable FontLibrary fonts_;  // atlases are rasterised lazily, also when measuring
    RenderStats stats_;
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> readBuffer_;  // ReadPixels' rows as GL gives them, kept for reuse
};

}  // namespace sup
