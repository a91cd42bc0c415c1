#pragma once
// The loaded fonts by handle, and their atlases by pixel size, rasterised on first use.
// Shared by the drawing and the null renderer so both measure text the same way.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/SlotPool.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/FontFace.h"
#include "platform/render/RenderHandles.h"

namespace sup {

class FontLibrary {
  public:
    // Invalid handle and a logged error when the font cannot be found or read.
    FontId Load(std::string_view source, int pixelSize);
    // True when the font was alive.
    bool Destroy(FontId font);
    bool Contains(FontId font) const { return fonts_.Find(font) != nullptr; }
    std::size_t size() const { return fonts_.Size(); }

    // The atlas text of `size` pixels is drawn from; nullptr for an unknown font.
    // Sizes are rounded to whole pixels and capped, larger text scales the biggest atlas.
    const FontAtlas* AtlasFor(FontId font, float size);
    // Atlases dropped by Destroy since the last call (the GPU copies can go).
    std::vector<std::uint64_t> TakeRetiredAtlases();

    static constexpr int kMaxAtlasPixels = 128;

  private:
    struct Font {
        std::shared_ptr<FontFace> face;
        std::map<int, std::unique_ptr<FontAtlas>> atlases;
    };
    SlotPool<FontId, Font> fonts_;
    std::unordered_map<std::string, std::weak_ptr<FontFace>> faces_;
    std::vector<std::uint64_t> retired_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace sup
