#pragma once
// One TrueType font file in memory; rasterises FontAtlas images of it at any pixel size.

#include <memory>
#include <string>

#include "engine/render/FontAtlas.h"
#include "platform/core/Result.h"

namespace sup {

class FontFace {
  public:
    // Fails, saying why, when the file cannot be read or is no font.
    static Result<std::unique_ptr<FontFace>> Load(const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Latin-1 and common punctuation at `pixelSize`; `serial` labels the result.
    std::unique_ptr<FontAtlas> Rasterise(int pixelSize, std::uint64_t serial) const;
    const std::string& path() const { return path_; }

  private:
    FontFace() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
};

}  // namespace sup
