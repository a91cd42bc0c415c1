/*
 * Maps font handles to faces and their atlases. Load resolves a name to a path, reuses a face that
 * is still alive for that path, and rasterises the first size; AtlasFor adds other sizes on
 * demand. Destroy queues the serials of the dropped atlases until TakeRetiredAtlases collects
 * them.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/FontLocator.h"
#include "platform/core/Log.h"

namespace sup {
namespace {
// 13.4 gives 13, 1 gives 4 and 200 gives 128.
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
    // A new or expired entry locks to null and leads to a fresh load. The map holds weak pointers,
    // so a face dies with its last font.
    std::shared_ptr<FontFace> face = faces_[*path].lock();
    if (!face) {
        Result<std::unique_ptr<FontFace>> loaded = FontFace::Load(*path);
        if (!loaded) {
            log::Error(loaded.error);
            return {};
        }
        face = std::move(*loaded.value);
        faces_[*path] = face;
    }
    auto font = std::make_unique<Font>();
    font->face = std::move(face);
    const int size = AtlasSize(float(pixelSize));
    font->atlases[size] = font->face->Rasterise(size, nextSerial_++);
    return fonts_.Insert(std::move(font));
}

bool FontLibrary::Destroy(FontId font) {
    const std::unique_ptr<Font> gone = fonts_.Remove(font);
    if (!gone) return false;
    for (const auto& [size, atlas] : gone->atlases) retired_.push_back(atlas->serial);
    return true;
}

const FontAtlas* FontLibrary::AtlasFor(FontId font, float size) {
    Font* found = fonts_.Find(font);
    if (!found) return nullptr;
    const int px = AtlasSize(size);
    // An unseen size inserts an empty slot, filled on the next line.
    auto& atlas = found->atlases[px];
    if (!atlas) atlas = found->face->Rasterise(px, nextSerial_++);
    return atlas.get();
}

std::vector<std::uint64_t> FontLibrary::TakeRetiredAtlases() {
    return std::exchange(retired_, {});
}

}  // namespace sup
