#pragma once
// The pictures the UI names by sprite: each name maps to a renderer texture, made on first use.
//
// Built in: "roundedSquare" (white, for tinted panels), "cash" (the coin of `<sprite=0>`) and
// "loadingIcon" (a cart). Product icons are added by name with their colour, shape and initial;
// they draw the shape silhouette with the letter laid over it as text.

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/RenderHandles.h"

namespace sup {

class Renderer;
class IconCanvas;

struct SpriteLook {
    TextureId texture;
    Vec2 size;           // picture size in pixels, for preserveAspect
    std::string letter;  // drawn centred over the picture when not empty
    Color letterColor = Color::White();
};

class SpriteRegistry {
  public:
    explicit SpriteRegistry(Renderer& renderer);
    ~SpriteRegistry();
    SpriteRegistry(const SpriteRegistry&) = delete;
    SpriteRegistry& operator=(const SpriteRegistry&) = delete;

    // A product's icon. Replaces an earlier sprite of the same name.
    void AddProductIcon(std::string name, Color color, std::string_view shape, std::string letter);
    // A picture of the game's own (width * height * 4 bytes, top row first). False, with an
    // error logged, when the bytes do not match the size.
    bool AddPicture(std::string name, int width, int height, std::span<const std::uint8_t> rgba);

    // The sprite's look, its texture made now if it was not yet; null for an unknown name.
    const SpriteLook* Find(std::string_view name);
    bool Has(std::string_view name) const { return entries_.count(std::string(name)) != 0; }
    // Textures made so far.
    std::size_t textureCount() const;

  private:
    struct Entry {
        std::function<IconCanvas()> paint;  // empty once painted
        SpriteLook look;
    };
    void AddPainted(std::string name, std::function<IconCanvas()> paint, std::string letter = {},
                    Color letterColor = Color::White());
    void Release(Entry& entry);

    Renderer& renderer_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace sup
