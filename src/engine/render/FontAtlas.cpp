/*
 * Glyph lookup that falls back to '?', then to nullptr when that is absent too.
 */
#include "engine/render/FontAtlas.h"

namespace sup {

const GlyphInfo* FontAtlas::Find(char32_t cp) const {
    if (auto it = glyphs.find(cp); it != glyphs.end()) return &it->second;
    if (auto it = glyphs.find(U'?'); it != glyphs.end()) return &it->second;
    return nullptr;
}

}  // namespace sup
