/*
 * Calls that draw, read pixels, change settings or the target, and create or destroy resources go
 * through Bound(), which runs the callback and then hands out the inner renderer. The const
 * queries and SetDrawableSize go straight to it and leave the current context alone. The
 * destructor runs the callback too, so whatever the callback uses must still be alive when this
 * object is destroyed.
 */
#pragma once
// A renderer that makes its GL context current before every call, so several front ends (a
// window and an offscreen image, or two tests' targets) can live on one thread.

#include <functional>
#include <memory>

#include "engine/render/GpuRenderer.h"

namespace sup {

class ContextBoundRenderer final : public Renderer {
  public:
    ContextBoundRenderer(std::unique_ptr<GpuRenderer> inner, std::function<void()> makeCurrent)
        : inner_(std::move(inner)), makeCurrent_(std::move(makeCurrent)) {}
    ~ContextBoundRenderer() override;

    void Render(const RenderFrame& frame) override { Bound().Render(frame); }
    MeshId CreateMesh(const MeshData& mesh) override { return Bound().CreateMesh(mesh); }
    void DestroyMesh(MeshId mesh) override { Bound().DestroyMesh(mesh); }
    TextureId CreateTexture(int w, int h, std::span<const std::uint8_t> rgba) override {
        return Bound().CreateTexture(w, h, rgba);
    }
    void DestroyTexture(TextureId t) override { Bound().DestroyTexture(t); }
    FontId LoadFont(std::string_view source, int px) override {
        return Bound().LoadFont(source, px);
    }
    void DestroyFont(FontId font) override { Bound().DestroyFont(font); }
    // A const query: it cannot call the non-const Bound(), so the callback does not run.
    std::size_t LiveHandleCount() const override { return inner_->LiveHandleCount(); }
    Vec2 MeasureText(FontId font, float size, std::string_view text,
                     float wrapWidth) const override {
        return inner_->MeasureText(font, size, text, wrapWidth);
    }
    std::vector<std::uint8_t> ReadPixels() override { return Bound().ReadPixels(); }
    bool SavePng(const std::string& path) override { return Bound().SavePng(path); }
    std::vector<std::uint8_t> RenderImage(const RenderFrame& frame, int w, int h) override {
        return Bound().RenderImage(frame, w, h);
    }
    Vec2 TargetSize() const override { return inner_->TargetSize(); }
    RenderStats Stats() const override { return inner_->Stats(); }
    void Configure(const RenderSettings& settings) override { Bound().Configure(settings); }
    RenderSettings Settings() const override { return inner_->Settings(); }
    bool ResizeTarget(int w, int h) override { return Bound().ResizeTarget(w, h); }

    void SetDrawableSize(int w, int h) { inner_->SetDrawableSize(w, h); }
    void Finish() { Bound().Finish(); }

  private:
    // The callback runs on each call, not just the first, because another front end may have
    // switched contexts in between.
    GpuRenderer& Bound() {
        makeCurrent_();
        return *inner_;
    }
    std::unique_ptr<GpuRenderer> inner_;
    // Must not be empty: calling an empty std::function throws, and the destructor calls it as
    // well.
    std::function<void()> makeCurrent_;
};

}  // namespace sup
