// Any downloaded bytes decode to a picture of a sane size whose pixels fill it exactly, or are
// refused with a reason; never a crash or an allocation past the size limit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/web/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A small limit keeps each run quick while the size checks are still reached.
    constexpr int kSide = 512;
    const sup::PictureDecode decoded = sup::DecodePicture(bytes, kSide);
    if (!decoded.ok()) {
        if (!decoded.picture.rgba.empty()) std::abort();
        return 0;
    }
    const sup::Picture& p = decoded.picture;
    if (p.width <= 0 || p.height <= 0 || p.width > kSide || p.height > kSide) std::abort();
    if (p.rgba.size() != std::size_t(p.width) * std::size_t(p.height) * 4) std::abort();
    return 0;
}
