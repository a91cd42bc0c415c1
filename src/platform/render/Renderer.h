#pragma once
// The drawing backend: owns meshes, textures and fonts by handle and draws one RenderFrame at
// a time into its target (a window or an offscreen image of a fixed size).
//
// Handles come from Create*/LoadFont and stay valid until destroyed. In a frame, an unknown
// mesh or font handle (never created, or destroyed) draws nothing and an unknown texture draws
// its tint; each is reported once in the log. Creation with bad input returns an invalid
// handle and logs why. All calls belong to the thread that made the front end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderHandles.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderStats.h"

namespace sup {

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual void Render(const RenderFrame& frame) = 0;

    virtual MeshId CreateMesh(const MeshData& mesh) = 0;
    virtual void DestroyMesh(MeshId mesh) = 0;
    // `rgba` holds width * height * 4 bytes, top row first.
    virtual TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // `source` is a .ttf path, or a font name looked up in the system font folders
    // ("DejaVuSans", "DejaVuSans-Bold"); empty means DejaVuSans. `pixelSize` is the size the
    // glyphs are rasterised at first; other sizes are rasterised on first use.
    virtual FontId LoadFont(std::string_view source, int pixelSize) = 0;
    virtual void DestroyFont(FontId font) = 0;
    // Meshes, textures and fonts alive.
    virtual std::size_t LiveHandleCount() const = 0;

    // Size of the text as UiText would lay it out; wrapWidth <= 0 means no wrapping.
    virtual Vec2 MeasureText(FontId font, float size, std::string_view text,
                             float wrapWidth = 0) const = 0;

    // The last rendered frame, RGBA, top row first, width * height * 4 bytes. In a window call
    // it before Present, which hands the image to the screen.
    virtual std::vector<std::uint8_t> ReadPixels() = 0;
    // Writes the last rendered frame as a PNG file; false (and a logged error) on failure.
    virtual bool SavePng(const std::string& path) = 0;
    // Draws a frame into an image of its own, `width` x `height`, leaving the target and the
    // last frame as they were; its pixels as ReadPixels gives them, alpha 0 where nothing was
    // drawn over a transparent clear colour. Empty when the backend draws nothing.
    virtual std::vector<std::uint8_t> RenderImage(const RenderFrame& frame, int width,
                                                  int height) {
        (void)frame;
        (void)width;
        (void)height;
        return {};
    }

    // Pixel size of the target the next frame draws into.
    virtual Vec2 TargetSize() const = 0;
    virtual RenderStats Stats() const = 0;

    // Takes effect from the next frame.
    virtual void Configure(const RenderSettings& settings) { settings_ = settings; }
    virtual RenderSettings Settings() const { return settings_; }
    // An offscreen target takes a new size (false, and the old size kept, when it cannot);
    // a window's drawable follows the window instead.
    virtual bool ResizeTarget(int width, int height) {
        (void)width;
        (void)height;
        return false;
    }

  private:
    RenderSettings settings_;
};

}  // namespace sup
