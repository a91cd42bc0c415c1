/*
 * Keeps named sprite pictures in memory and loads built-in ones from a folder, with DecodePicture
 * turning bytes into pixels. SetSprite stores a picture and passes it to the attached sink;
 * AttachSprites replays all stored ones, so pictures set before the sink came still reach it.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>

#include "engine/web/PictureDecoder.h"
#include "platform/core/Log.h"
#include "platform/web/CreatePictureService.h"

namespace sup {
namespace {

constexpr std::uintmax_t kBuiltInLimitBytes = 16u << 20;

// The name becomes part of a path below the built-in folder, so a separator, as in "../x", is
// refused.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Checked before the buffer is made, so a file found to be over 16 MiB is not read into
    // memory.
    if (error || size > kBuiltInLimitBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Fails when the file did not open or has become shorter than the size just taken.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

class Pictures final : public PictureStore {
public:
    explicit Pictures(std::string builtInFolder) : builtIn_(std::move(builtInFolder)) {}

    PictureDecode Decode(std::string_view bytes) const override { return DecodePicture(bytes); }

    std::optional<Picture> BuiltIn(std::string_view baseName) const override {
        if (builtIn_.empty() || !IsPlainName(baseName)) return std::nullopt;
        // The first extension that decodes wins; a file that is no picture is logged and the next
        // one tried.
        for (const char* extension : {".png", ".jpg", ".jpeg"}) {
            const std::filesystem::path path =
                std::filesystem::path(builtIn_) / (std::string(baseName) + extension);
            const std::optional<std::string> bytes = ReadBytes(path);
            if (!bytes) continue;
            PictureDecode decoded = DecodePicture(*bytes);
            if (decoded.ok()) return std::move(decoded.picture);
            log::Warning("Pictures: the built-in " + path.filename().string() + " is no picture: " +
                         decoded.error);
        }
        return std::nullopt;
    }

    void SetSprite(const std::string& sprite, Picture picture) override {
        // Replacing writes into the same map entry, so a pointer from Sprite stays valid and then
        // shows the new picture.
        Picture& kept = sprites_[sprite];
        kept = std::move(picture);
        if (sink_) sink_(sprite, kept);
    }

    const Picture* Sprite(std::string_view sprite) const override {
        auto it = sprites_.find(sprite);
        return it == sprites_.end() ? nullptr : &it->second;
    }

    void AttachSprites(SpriteSink sink) override {
        sink_ = std::move(sink);
        // An empty sink detaches the old one.
        if (!sink_) return;
        for (const auto& [name, picture] : sprites_) sink_(name, picture);
    }

private:
    std::string builtIn_;
    std::map<std::string, Picture, std::less<>> sprites_;
    SpriteSink sink_;
};

}  // namespace

std::unique_ptr<PictureStore> CreatePictureService(std::string builtInFolder) {
    return std::make_unique<Pictures>(std::move(builtInFolder));
}

}  // namespace sup
