#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/FontLocator.h"
#include "platform/core/Log.h"

namespace sup {
namespace {
int AtlasSize(float size) {
    return std::clamp(int(std::lround(size)), 4, FontLibrary::kMaxAtlasPixels);
}
}  // namespace

FontId FontLibrary::Load(std::string_view source, int pixelSize) {
    const std::optional<std::string> path = LocateFont(source);
    if (!path) {
        log::Error("font not found: \"" + std::string(source.empty() ? "DejaVuSans" : source) +
                   "\" (install the DejaVu fonts, package fonts-dejavu-core)");
        return {};
    }
    std::shared_ptr<FontFace> face = faces_[*path].lock();
    if (!face) {
        std::string error;
        face = FontFace::Load(*path, error);
        if (!face) {
            log::Error(error);
            return {};
        }
        faces_[*path] = face;
    }
    const std::uint32_t id = nextId_++;
    Font& font = fonts_[id];
    font.face = std::move(face);
    const int size = AtlasSize(float(pixelSize));
    font.atlases[size] = font.face->Rasterise(size, nextSerial_++);
    return FontId{id};
}

bool FontLibrary::Destroy(FontId font) {
    auto it = fonts_.find(font.value);
    if (it == fonts_.end()) return false;
    for (const auto& [size, atlas] : it->second.atlases) retired_.push_back(atlas->serial);
    fonts_.erase(it);
    return true;
}

const FontAtlas* FontLibrary::AtlasFor(FontId font, float size) {
    auto it = fonts_.find(font.value);
    if (it == fonts_.end()) return nullptr;
    const int px = AtlasSize(size);
    auto& atlas = it->second.atlases[px];
    if (!atlas) atlas = it->second.face->Rasterise(px, nextSerial_++);
    return atlas.get();
}

std::vector<std::uint64_t> FontLibrary::TakeRetiredAtlases() {
    return std::exchange(retired_, {});
}

}  // namespace sup
