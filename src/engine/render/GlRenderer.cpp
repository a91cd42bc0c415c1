/*
 * Owns the GPU stores, the fonts and the draw passes, and runs a frame through them in a fixed
 * order. Create builds the stores and passes up front or fails as a whole, so the other methods
 * use them without null checks. Render prepares the mesh pass first, because the shadow and scene
 * draws read what Prepare sorted and uploaded. The multisampled buffer and the shadow maps are
 * refitted lazily, when a frame finds that their size or sample count no longer matches.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <cstring>

#include "engine/render/HandleText.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextLayout.h"
#include "platform/core/Log.h"

namespace sup {

std::unique_ptr<GpuRenderer> CreateGpuRenderer(const GpuTarget& target, std::string& error) {
    return GlRenderer::Create(target, error);
}

std::unique_ptr<GlRenderer> GlRenderer::Create(const GpuTarget& target, std::string& error) {
    // epoxy gives the version as ten times the major number plus the minor, so 30 is 3.0 and 31 is
    // 3.1. Desktop GL is refused whatever its version.
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
        error = "the current GL context is not OpenGL ES 3.0 or later";
        return nullptr;
    }
    auto r = std::unique_ptr<GlRenderer>(new GlRenderer());
    r->width_ = target.width;
    r->height_ = target.height;
    if (target.offscreen) {
        r->framebuffer_ = GlFramebuffer::Create(target.width, target.height, error);
        if (!r->framebuffer_) return nullptr;
    }
    r->meshes_ = std::make_unique<GlMeshStore>();
    r->textures_ = std::make_unique<GlTextureStore>();
    r->meshPass_ = MeshPass::Create(error);
    if (!r->meshPass_) return nullptr;
    r->contactPass_ = ContactPass::Create(error);
    if (!r->contactPass_) return nullptr;
    r->maxSamples_ = GlFramebuffer::MaxSamples();
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A null name becomes an empty string, which matches none of the rasterisers below and so
    // counts as hardware.
    const std::string renderer = name ? name : "";
    r->software_ = renderer.find("llvmpipe") != std::string::npos ||
                   renderer.find("softpipe") != std::string::npos ||
                   renderer.find("SwiftShader") != std::string::npos;
    r->particlePass_ = ParticlePass::Create(error);
    if (!r->particlePass_) return nullptr;
    r->uiPass_ = UiPass::Create(error);
    if (!r->uiPass_) return nullptr;
    return r;
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::BindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer());
}

GLuint GlRenderer::TargetFramebuffer() const {
    return framebuffer_ ? framebuffer_->id() : 0;
}

GlFramebuffer* GlRenderer::SceneTarget() {
    const int asked = Settings().samples;
    // A setting of 0 or less picks the default, 1 on a software rasteriser and 4 elsewhere, and
    // the context's limit caps either. Asking 8 where maxSamples_ is 4 gives 4; a result of 1
    // returns null and the scene goes straight into the target.
    const int wanted = asked > 0 ? asked : (software_ ? 1 : 4);
    const int samples = std::min(wanted, maxSamples_);
    if (samples <= 1 || sceneTargetFailed_) {
        sceneTarget_.reset();
        return nullptr;
    }
    const bool fits = sceneTarget_ && sceneTarget_->width() == width_ &&
                      sceneTarget_->height() == height_ && sceneTarget_->samples() == samples;
    if (!fits) {
        sceneTarget_.reset();
        std::string error;
        sceneTarget_ = GlFramebuffer::Create(width_, height_, error, samples);
        if (!sceneTarget_) {
            // Drawn without multisampling from now on rather than not at all.
            log::Error("Render: " + error + "; multisampling is off");
            sceneTargetFailed_ = true;
        }
    }
    return sceneTarget_.get();
}

GlShadowMap* GlRenderer::ShadowMap(const RenderFrame& frame) {
    const RenderSettings settings = Settings();
    if (!settings.shadows || !frame.light.castsShadow() || shadowMapFailed_) return nullptr;
    if (!shadowMap_ || shadowMap_->size() != settings.shadowMapSize) {
        shadowMap_.reset();
        std::string error;
        staticShadowMap_.reset();
        shadowMap_ = GlShadowMap::Create(settings.shadowMapSize, error);
        if (shadowMap_) staticShadowMap_ = GlShadowMap::Create(settings.shadowMapSize, error);
        if (!shadowMap_ || !staticShadowMap_) {
            // Shadows need both maps, so losing the second drops the first too. The flag then
            // stops later frames from trying and logging again.
            shadowMap_.reset();
            log::Error("Render: " + error + "; shadows are off");
            shadowMapFailed_ = true;
        }
    }
    return shadowMap_.get();
}

void GlRenderer::Render(const RenderFrame& frame) {
    const std::uint64_t frames = stats_.frames + 1;
    stats_ = RenderStats{};
    stats_.frames = frames;
    for (std::uint64_t serial : fonts_.TakeRetiredAtlases()) textures_->DropAtlas(serial);

    meshPass_->Prepare(frame, *meshes_, stats_);
    GlShadowMap* shadows = ShadowMap(frame);
    // Drawing shadows binds another framebuffer and viewport, so the scene's target and viewport
    // are set only after it.
    if (shadows) meshPass_->DrawShadows(frame.light, *shadows, *staticShadowMap_, stats_);

    GlFramebuffer* scene = SceneTarget();
    if (scene)
        scene->Bind();
    else
        BindTarget();
    stats_.samples = std::uint32_t(scene ? scene->samples() : 1);
    glViewport(0, 0, width_, height_);
    const Color c = frame.camera.clearColor;
    glClearColor(c.r, c.g, c.b, c.a);
    // glClear obeys the write masks, and earlier draws may have left them shut, so they are opened
    // first.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    const Vec2 size = TargetSize();
    // On a software rasteriser the scene goes in shares, shaded while the next is sorted.
    constexpr int kSoftwareParts = 4;
    meshPass_->DrawScene(frame, *textures_, shadows, size, stats_, software_ ? kSoftwareParts : 1);
    contactPass_->Draw(frame, stats_);
    particlePass_->Draw(frame, stats_);
    // The samples are merged before the UI is drawn, so the UI goes over the finished picture and
    // not into the multisampled buffer.
    if (scene) scene->Resolve(TargetFramebuffer());
    uiPass_->Draw(frame.ui, fonts_, *textures_, size, stats_);
}

MeshId GlRenderer::CreateMesh(const MeshData& mesh) {
    return meshes_->Create(mesh);
}

void GlRenderer::DestroyMesh(MeshId mesh) {
    // Destroying an invalid handle is silent; a handle that looks valid but is no longer held gets
    // a warning.
    if (!meshes_->Destroy(mesh) && mesh.IsValid()) log::Warning("DestroyMesh: " + NotAlive(mesh));
}

TextureId GlRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    return textures_->Create(width, height, rgba);
}

void GlRenderer::DestroyTexture(TextureId texture) {
    if (!textures_->Destroy(texture) && texture.IsValid())
        log::Warning("DestroyTexture: " + NotAlive(texture));
}

FontId GlRenderer::LoadFont(std::string_view source, int pixelSize) {
    return fonts_.Load(source, pixelSize);
}

void GlRenderer::DestroyFont(FontId font) {
    if (!fonts_.Destroy(font) && font.IsValid()) log::Warning("DestroyFont: " + NotAlive(font));
}

std::size_t GlRenderer::LiveHandleCount() const {
    return meshes_->size() + textures_->size() + fonts_.size();
}

Vec2 GlRenderer::MeasureText(FontId font, float size, std::string_view text,
                             float wrapWidth) const {
    const FontAtlas* atlas = fonts_.AtlasFor(font, size);
    if (!atlas) return {};
    return LayoutText(*atlas, {text, size, wrapWidth, TextAlignH::Left, 0}).size;
}

std::vector<std::uint8_t> GlRenderer::ReadPixels() {
    BindTarget();
    const std::size_t row = std::size_t(width_) * 4;
    // Read into a buffer kept from call to call, then copied once with the rows turned round
    // (GL's start at the bottom): no zeroing and no second pass over the picture.
    readBuffer_.resize(row * std::size_t(height_));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The window is read from its back buffer, so this has to happen before the buffers are
    // swapped.
    if (!framebuffer_) glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, readBuffer_.data());
    std::vector<std::uint8_t> pixels;
    pixels.reserve(readBuffer_.size());
    // Walks from GL's last row, the top of the picture, down to its first. For a 2x2 image a row
    // is 8 bytes, so bytes 8 to 15 are copied first and 0 to 7 after them.
    for (int y = height_ - 1; y >= 0; --y) {
        const auto first = readBuffer_.begin() + std::ptrdiff_t(std::size_t(y) * row);
        pixels.insert(pixels.end(), first, first + std::ptrdiff_t(row));
    }
    return pixels;
}

bool GlRenderer::SavePng(const std::string& path) {
    return WritePng(path, width_, height_, ReadPixels());
}

void GlRenderer::SetDrawableSize(int width, int height) {
    // An offscreen target changes size through ResizeTarget alone, and a size of zero, as a
    // minimised window may report, keeps the last good one.
    if (framebuffer_ || width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
}

bool GlRenderer::ResizeTarget(int width, int height) {
    if (!framebuffer_) return false;
    if (width == width_ && height == height_) return true;
    std::string error;
    // The new framebuffer is made before the old one is let go, so a failure leaves the target and
    // its size as they were.
    auto resized = GlFramebuffer::Create(width, height, error);
    if (!resized) {
        log::Error("ResizeTarget: " + error);
        return false;
    }
    framebuffer_ = std::move(resized);
    width_ = width;
    height_ = height;
    return true;
}

void GlRenderer::Finish() {
    glFinish();
}

}  // namespace sup
