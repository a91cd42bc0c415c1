/*
 * Creates, finds and deletes GL textures, and owns each one until it is dropped or the store goes.
 * Images are found by handle, atlases by their serial number, and both go through Upload. The GL
 * context has to be current for making and deleting them, the destructor included.
 */
#include "engine/render/GlTextureStore.h"

#include <string>

#include "platform/core/Log.h"

namespace sup {
namespace {

GLuint Upload(GLint internalFormat, GLenum format, int width, int height, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Atlas rows hold one byte a pixel, so a width that is not a multiple of 4 would be misread
    // under GL's default alignment of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE,
                 pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

}  // namespace

GlTextureStore::GlTextureStore() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // One opaque white pixel, which the mesh pass binds when a texture handle is not alive, so
    // that the draw still has something to sample.
    white_ = Upload(GL_RGBA8, GL_RGBA, 1, 1, white);
}

GlTextureStore::~GlTextureStore() {
    textures_.ForEach([](TextureId, GLuint& tex) { glDeleteTextures(1, &tex); });
    for (auto& [serial, tex] : atlases_) glDeleteTextures(1, &tex);
    glDeleteTextures(1, &white_);
}

TextureId GlTextureStore::Create(int width, int height, std::span<const std::uint8_t> rgba) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        log::Error("CreateTexture: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " is out of range 1.." + std::to_string(maxSize));
        return {};
    }
    // Widened before multiplying: 32768 x 32768 x 4 is 4294967296, past what an int holds.
    const std::size_t needed = std::size_t(width) * std::size_t(height) * 4;
    if (rgba.size() < needed) {
        log::Error("CreateTexture: " + std::to_string(rgba.size()) + " bytes for a " +
                   std::to_string(width) + "x" + std::to_string(height) + " image, which needs " +
                   std::to_string(needed));
        return {};
    }
    const GLuint id = Upload(GL_RGBA8, GL_RGBA, width, height, rgba.data());
    // Mipmapped: labels seen down an aisle shrink without shimmering.
    glGenerateMipmap(GL_TEXTURE_2D);
    // Works on the texture Upload left bound, and replaces the plain filter, which would ignore
    // the smaller levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return textures_.Insert(std::make_unique<GLuint>(id));
}

bool GlTextureStore::Destroy(TextureId texture) {
    const std::unique_ptr<GLuint> tex = textures_.Remove(texture);
    if (!tex) return false;
    glDeleteTextures(1, tex.get());
    return true;
}

GLuint GlTextureStore::Find(TextureId texture) const {
    const GLuint* tex = textures_.Find(texture);
    return tex ? *tex : 0;
}

GLuint GlTextureStore::Atlas(const FontAtlas& atlas) {
    auto [it, fresh] = atlases_.try_emplace(atlas.serial, 0);
    // Only a serial not held yet is uploaded, so an atlas whose coverage changes needs a new
    // serial to be drawn anew.
    if (fresh) it->second = Upload(GL_R8, GL_RED, atlas.width, atlas.height, atlas.coverage.data());
    return it->second;
}

void GlTextureStore::DropAtlas(std::uint64_t serial) {
    auto it = atlases_.find(serial);
    // An atlas that was never drawn has no texture, so there is nothing to drop.
    if (it == atlases_.end()) return;
    glDeleteTextures(1, &it->second);
    atlases_.erase(it);
}

}  // namespace sup
