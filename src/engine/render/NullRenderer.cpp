/*
 * A renderer that draws nothing but keeps the books of one that does. Creating a mesh or texture
 * checks the input and stores only a marker behind the handle, while fonts are really loaded so
 * that text can be measured. Render counts what the frame holds and remembers its clear colour,
 * which ReadPixels and SavePng then give back as a plain image.
 */
#include "engine/render/NullRenderer.h"

#include <cmath>

#include "engine/render/PngFile.h"
#include "engine/render/TextLayout.h"
#include "engine/render/HandleText.h"
#include "platform/core/Log.h"
#include "platform/render/CreateNullRenderer.h"

namespace sup {

std::unique_ptr<Renderer> CreateNullRenderer(int width, int height) {
    return std::make_unique<NullRenderer>(width, height);
}

// Sizes below 1 become 1, so the image always has at least one pixel.
NullRenderer::NullRenderer(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

void NullRenderer::Render(const RenderFrame& frame) {
    // Statistics are per frame except the frame count, which is carried over the reset.
    const std::uint64_t frames = stats_.frames + 1;
    stats_ = RenderStats{};
    stats_.frames = frames;
    lastClear_ = frame.camera.clearColor;
    for (const MeshInstance& m : frame.meshes) {
        // The layer test comes before the handle lookup, so a dead mesh on a hidden layer counts
        // as culled, while one on a visible layer is counted nowhere.
        if ((m.layerBit & frame.camera.cullingMask) == 0) {
            ++stats_.culledInstances;
        } else if (meshes_.Find(m.mesh)) {
            ++stats_.meshInstances;
            if (m.outline) ++stats_.outlines;
        }
    }
    stats_.particles = std::uint32_t(frame.particles.size());
    stats_.uiCommands = std::uint32_t(frame.ui.size());
}

MeshId NullRenderer::CreateMesh(const MeshData& mesh) {
    if (const std::string problem = mesh.Problem(); !problem.empty()) {
        log::Error("CreateMesh: " + problem);
        return {};
    }
    return meshes_.Insert(std::make_unique<Alive>());
}

void NullRenderer::DestroyMesh(MeshId mesh) {
    // Destroying a handle twice logs a warning; one that was never valid is ignored quietly.
    if (!meshes_.Remove(mesh) && mesh.IsValid()) log::Warning("DestroyMesh: " + NotAlive(mesh));
}

TextureId NullRenderer::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    // The sign checks run first, so the casts can't turn a negative size into a huge one, and
    // multiplying as size_t avoids int overflow. A 2x2 image needs 16 bytes; extra bytes are
    // accepted.
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        log::Error("CreateTexture: " + std::to_string(rgba.size()) + " bytes do not make a " +
                   std::to_string(width) + "x" + std::to_string(height) + " RGBA image");
        return {};
    }
    return textures_.Insert(std::make_unique<Alive>());
}

void NullRenderer::DestroyTexture(TextureId texture) {
    if (!textures_.Remove(texture) && texture.IsValid())
        log::Warning("DestroyTexture: " + NotAlive(texture));
}

FontId NullRenderer::LoadFont(std::string_view source, int pixelSize) {
    return fonts_.Load(source, pixelSize);
}

void NullRenderer::DestroyFont(FontId font) {
    if (!fonts_.Destroy(font) && font.IsValid()) log::Warning("DestroyFont: " + NotAlive(font));
    fonts_.TakeRetiredAtlases();
}

std::size_t NullRenderer::LiveHandleCount() const {
    return meshes_.Size() + textures_.Size() + fonts_.size();
}

// Runs the text layout on the font's atlas, without drawing. A font with no atlas measures as a
// default Vec2.
Vec2 NullRenderer::MeasureText(FontId font, float size, std::string_view text,
                               float wrapWidth) const {
    const FontAtlas* atlas = fonts_.AtlasFor(font, size);
    if (!atlas) return {};
    return LayoutText(*atlas, {text, size, wrapWidth, TextAlignH::Left, 0}).size;
}

std::vector<std::uint8_t> NullRenderer::ReadPixels() {
    // Clamping first keeps out-of-range colours from wrapping in the byte; 0.5 becomes 127.5 and
    // rounds to 128.
    const auto byte = [](float v) { return std::uint8_t(std::lround(maths::Clamp01(v) * 255)); };
    const std::uint8_t px[4] = {byte(lastClear_.r), byte(lastClear_.g), byte(lastClear_.b),
                                byte(lastClear_.a)};
    // Four bytes a pixel, all set to the last rendered frame's clear colour, whatever else that
    // frame held.
    std::vector<std::uint8_t> image(std::size_t(width_) * std::size_t(height_) * 4);
    for (std::size_t i = 0; i < image.size(); i += 4)
        for (int k = 0; k < 4; ++k) image[i + std::size_t(k)] = px[k];
    return image;
}

bool NullRenderer::SavePng(const std::string& path) {
    return WritePng(path, width_, height_, ReadPixels());
}

}  // namespace sup
