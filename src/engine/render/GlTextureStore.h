#pragma once
// The textures on the GPU: the game's RGBA images by handle, and the font atlases uploaded on
// first use and dropped when their font goes.

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/core/SlotPool.h"
#include "engine/render/FontAtlas.h"
#include "platform/render/RenderHandles.h"

namespace sup {

class GlTextureStore {
  public:
    GlTextureStore();
    ~GlTextureStore();
    GlTextureStore(const GlTextureStore&) = delete;
    GlTextureStore& operator=(const GlTextureStore&) = delete;

    // Invalid handle (and a logged error) for a bad size or too few bytes.
    TextureId Create(int width, int height, std::span<const std::uint8_t> rgba);
    bool Destroy(TextureId texture);
    bool Contains(TextureId texture) const { return textures_.Find(texture) != nullptr; }
    std::size_t size() const { return textures_.Size(); }

    GLuint Find(TextureId texture) const;
    GLuint Atlas(const FontAtlas& atlas);
    void DropAtlas(std::uint64_t serial);
    GLuint White() const { return white_; }

  private:
    SlotPool<TextureId, GLuint> textures_;
    std::unordered_map<std::uint64_t, GLuint> atlases_;
    GLuint white_ = 0;
};

}  // namespace sup
