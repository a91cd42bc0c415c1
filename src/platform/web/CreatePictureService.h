#pragma once
// The pictures service over stb_image, with the built-in pictures read from a folder of the
// content ("Textures/"). A front end that draws attaches its sprite table: every sprite set so
// far, and each one set later, is handed to it.

#include <functional>
#include <memory>
#include <string>

#include "platform/web/Pictures.h"

namespace sup {

class PictureStore : public PictureService {
public:
    using SpriteSink = std::function<void(const std::string& sprite, const Picture& picture)>;
    // An empty sink detaches.
    virtual void AttachSprites(SpriteSink sink) = 0;
};

std::unique_ptr<PictureStore> CreatePictureService(std::string builtInFolder);

}  // namespace sup
