#pragma once
// PNG and JPEG bytes to an RGBA picture (stb_image). The size is read from the header first, so
// a picture claiming more than maxSide pixels a side is refused without allocating its pixels.

#include <string_view>

#include "platform/web/Pictures.h"

namespace sup {

PictureDecode DecodePicture(std::string_view bytes, int maxSide = PictureService::kMaxSide);

}  // namespace sup
