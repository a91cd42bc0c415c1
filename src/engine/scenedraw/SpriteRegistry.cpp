/*
 * Stores each named picture as a paint function and turns it into a renderer texture the first
 * time it is looked up. Adding a sprite goes through AddPainted, which only records the entry, and
 * Find does the painting. The registry owns the textures and destroys them through the renderer,
 * so the renderer must outlive it.
 */
#include "engine/scenedraw/SpriteRegistry.h"

#include "engine/scenedraw/IconCanvas.h"
#include "engine/scenedraw/SpritePainter.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"

namespace sup {

SpriteRegistry::SpriteRegistry(Renderer& renderer) : renderer_(renderer) {
    AddPainted("roundedSquare", [] { return sprites::RoundedSquare(); });
    AddPainted("cash", [] { return sprites::CashCoin(); });
    AddPainted("loadingIcon", [] { return sprites::LoadingCart(); });
}

SpriteRegistry::~SpriteRegistry() {
    for (auto& [name, entry] : entries_) Release(entry);
}

void SpriteRegistry::Release(Entry& entry) {
    if (entry.look.texture.IsValid()) renderer_.DestroyTexture(entry.look.texture);
    entry.look.texture = {};
}

void SpriteRegistry::AddPainted(std::string name, std::function<IconCanvas()> paint,
                                std::string letter, Color letterColor) {
    // The old texture is freed first, because the assignment below overwrites its handle. That
    // assignment reuses the map node, so a pointer Find gave out earlier stays valid but shows the
    // new look, without a texture until the next Find.
    auto it = entries_.find(name);
    if (it != entries_.end()) Release(it->second);
    Entry entry;
    entry.paint = std::move(paint);
    entry.look.letter = std::move(letter);
    entry.look.letterColor = letterColor;
    entries_[std::move(name)] = std::move(entry);
}

void SpriteRegistry::AddProductIcon(std::string name, Color color, std::string_view shape,
                                    std::string letter) {
    const Color ink = sprites::LightLetterOn(color) ? Color::White() : Color{0.1f, 0.1f, 0.12f, 1};
    AddPainted(
        std::move(name),
        [color, shape = std::string(shape)] { return sprites::ProductSilhouette(shape, color); },
        std::move(letter), ink);
}

bool SpriteRegistry::AddPicture(std::string name, int width, int height,
                                std::span<const std::uint8_t> rgba) {
    // Widening before multiplying keeps a large picture from overflowing int. A 2 x 3 picture must
    // bring 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        log::Error("Sprites: picture \"" + name + "\" has " + std::to_string(rgba.size()) +
                   " bytes, not " + std::to_string(width) + " x " + std::to_string(height) +
                   " x 4; it is not added");
        return false;
    }
    // Painting happens later, when the caller's bytes may be gone, so the paint function carries
    // its own copy.
    std::vector<std::uint8_t> copy(rgba.begin(), rgba.end());
    AddPainted(std::move(name),
               [copy = std::move(copy), width, height] { return IconCanvas(width, height, copy); });
    return true;
}

const SpriteLook* SpriteRegistry::Find(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    if (entry.paint) {
        const IconCanvas picture = entry.paint();
        // Clearing the function frees the pixels it holds and marks the entry as painted. A
        // refused texture is therefore logged once and not retried, and callers get a look whose
        // texture is invalid.
        entry.paint = nullptr;
        entry.look.texture =
            renderer_.CreateTexture(picture.width(), picture.height(), picture.rgba());
        entry.look.size = {float(picture.width()), float(picture.height())};
        if (!entry.look.texture.IsValid())
            log::Error("Sprites: the renderer refused the texture of \"" + it->first + "\"");
    }
    return &entry.look;
}

std::size_t SpriteRegistry::textureCount() const {
    std::size_t n = 0;
    for (const auto& [name, entry] : entries_) n += entry.look.texture.IsValid() ? 1 : 0;
    return n;
}

}  // namespace sup
