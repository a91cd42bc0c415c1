#pragma once
// The renderer of headless runs: checks and keeps handles, counts what a frame holds, draws
// nothing. Text is measured with the real fonts so layouts match the drawing renderer.

#include <cstdint>

#include "engine/core/SlotPool.h"
#include "engine/render/FontLibrary.h"
#include "platform/render/Renderer.h"

namespace sup {

class NullRenderer final : public Renderer {
  public:
    NullRenderer(int width, int height);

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
    Vec2 TargetSize() const override { return {float(width_), float(height_)}; }
    RenderStats Stats() const override { return stats_; }

  private:
    int width_, height_;
    struct Alive {};  // the null renderer keeps nothing but which handles live
    SlotPool<MeshId, Alive> meshes_;
    SlotPool<TextureId, Alive> textures_;
    mutable FontLibrary fonts_;
    RenderStats stats_;
    Color lastClear_ = Color::Black();
};

}  // namespace sup
