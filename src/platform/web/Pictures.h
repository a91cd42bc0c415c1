#pragma once
// Pictures from outside the game's own drawing: decoding downloaded bytes, the pictures the game
// ships under "Textures/", and handing a picture to the UI as a named sprite.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sup {

// RGBA, 4 bytes a pixel, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    bool empty() const { return width <= 0 || height <= 0 || rgba.empty(); }
};

struct PictureDecode {
    Picture picture;
    std::string error;  // why the bytes are no picture; empty on success
    bool ok() const { return error.empty(); }
};

class PictureService {
public:
    // A picture wider or taller than this is refused before any pixel is decoded.
    static constexpr int kMaxSide = 4096;

    virtual ~PictureService() = default;
    // A PNG or JPEG file's bytes as a picture.
    virtual PictureDecode Decode(std::string_view bytes) const = 0;
    // The picture shipped as "Textures/" + baseName (a .png or .jpg of that name), if any. A
    // base name that is empty, "." or "..", or holds a separator or a NUL is never looked up.
    virtual std::optional<Picture> BuiltIn(std::string_view baseName) const = 0;
    // Makes the picture what UI images naming `sprite` draw; replaces an earlier one.
    virtual void SetSprite(const std::string& sprite, Picture picture) = 0;
    // The picture set under `sprite`, null when none.
    virtual const Picture* Sprite(std::string_view sprite) const = 0;
};

}  // namespace sup
