// Decoding pictures and the built-in pictures: PNG and JPEG decode to their size and colours;
// bytes that are no picture, cut short, or claim a huge size or chunk are refused with a reason;
// the built-in lookup finds a shipped picture by base name and never reads outside its folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/web/PictureDecoder.h"
#include "platform/web/CreatePictureService.h"
#include "support/PictureBytes.h"
#include "support/ScratchFolder.h"

namespace sup {
namespace {

// The stream is a temporary and closes at the end of its statement, so the bytes are on disk when
// the function returns. Binary mode stops line-ending translation from altering picture data.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(PictureDecoder, PngAndJpegDecodeToTheirSizeAndColour) {
    // Four different bytes in the colour expose swapped channels: the first, 0x10, must land in
    // red and the last, 0x40, in alpha.
    const PictureDecode png = DecodePicture(PngBytes(7, 3, 0x10203040u));
    ASSERT_TRUE(png.ok()) << png.error;
    EXPECT_EQ(png.picture.width, 7);
    EXPECT_EQ(png.picture.height, 3);
    ASSERT_EQ(png.picture.rgba.size(), 7u * 3u * 4u);
    EXPECT_EQ(png.picture.rgba[0], 0x10);
    EXPECT_EQ(png.picture.rgba[3], 0x40);

    const PictureDecode jpeg = DecodePicture(JpegBytes(16, 8, 0xff0000ffu));
    ASSERT_TRUE(jpeg.ok()) << jpeg.error;
    EXPECT_EQ(jpeg.picture.width, 16);
    EXPECT_EQ(jpeg.picture.height, 8);
    // JPEG is lossy, so red is checked with a margin; the format has no alpha, so 255 must be
    // filled in.
    EXPECT_GT(jpeg.picture.rgba[0], 200);
    EXPECT_EQ(jpeg.picture.rgba[3], 255);
}

TEST(PictureDecoder, BytesThatAreNoPictureAreRefusedWithAReason) {
    const std::string png = PngBytes(32, 32, 0, true);
    // A PNG header claiming 100000 x 100000 pixels, with nothing behind it.
    std::string huge = png.substr(0, 33);
    // PNG numbers are big-endian: 0x000186a0 is 100000. The 33 bytes kept are the 8 byte signature
    // and the 25 byte header chunk, in which the width starts at byte 16 and the height at byte
    // 20.
    const unsigned char side[4] = {0x00, 0x01, 0x86, 0xa0};
    huge.replace(16, 4, reinterpret_cast<const char*>(side), 4);
    huge.replace(20, 4, reinterpret_cast<const char*>(side), 4);
    // A PNG whose image data chunk claims a gigabyte it does not have.
    std::string claims = PngBytes(4, 3);
    const std::size_t idat = claims.find("IDAT");
    const unsigned char gigabyte[4] = {0x40, 0x00, 0x00, 0x00};
    // A PNG chunk stores its length in the 4 bytes before its type, so this overwrites the length
    // of IDAT with 0x40000000, which is 1 GiB.
    claims.replace(idat - 4, 4, reinterpret_cast<const char*>(gigabyte), 4);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {{"empty", ""},
                 {"a chunk claiming a gigabyte", claims},
                 {"text", "<html>not found</html>"},
                 {"cut short", png.substr(0, png.size() / 2)},
                 {"header only", png.substr(0, 8)},
                 {"huge size", huge},
                 {"a GIF", "GIF89a\x01\x01\x01\x01;"}};
    for (const auto& c : cases) {
        const PictureDecode decoded = DecodePicture(c.bytes);
        EXPECT_FALSE(decoded.ok()) << c.name;
        EXPECT_FALSE(decoded.error.empty()) << c.name;
        EXPECT_TRUE(decoded.picture.empty()) << c.name;
    }
    // One side over the limit is enough: 40 exceeds 32 although the height of 10 does not.
    EXPECT_FALSE(DecodePicture(PngBytes(40, 10), 32).ok()) << "wider than the limit";
}

TEST(BuiltInPictures, FoundByBaseNameAndNeverOutsideTheirFolder) {
    const std::filesystem::path root = ScratchFolder("builtin-pictures");
    WriteFile(root / "Textures" / "promo.png", PngBytes(4, 2));
    WriteFile(root / "Textures" / "photo.jpg", JpegBytes(8, 8));
    WriteFile(root / "Textures" / "broken.png", "not a picture");
    // A valid picture just outside the folder, so that joining "../secret" to the folder path
    // would really find one and fail the test.
    WriteFile(root / "secret.png", PngBytes(1, 1));
    const auto pictures = CreatePictureService((root / "Textures").string());

    const auto promo = pictures->BuiltIn("promo");
    ASSERT_TRUE(promo);
    EXPECT_EQ(promo->width, 4);
    ASSERT_TRUE(pictures->BuiltIn("photo"));
    // The file exists under this name, but a picture that does not decode counts as not found.
    EXPECT_FALSE(pictures->BuiltIn("broken"));
    EXPECT_FALSE(pictures->BuiltIn("missing"));
    // Names with either kind of slash are refused, even "sub/promo", which does not climb out of
    // the folder.
    for (const char* unsafe : {"", ".", "..", "../secret", "..\\secret", "/tmp/secret", "sub/promo"})
        EXPECT_FALSE(pictures->BuiltIn(unsafe)) << unsafe;
    std::filesystem::remove_all(root);
}

TEST(PictureSprites, AnAttachedTableGetsEverySpriteSetBeforeAndAfter) {
    const auto pictures = CreatePictureService("");
    pictures->SetSprite("first", DecodePicture(PngBytes(2, 2)).picture);
    std::vector<std::string> handed;
    // Attaching hands over the sprites already set, at once; later calls to SetSprite() are passed
    // on as they happen, including a replacement under the same name.
    pictures->AttachSprites([&handed](const std::string& name, const Picture& picture) {
        handed.push_back(name + ":" + std::to_string(picture.width));
    });
    pictures->SetSprite("first", DecodePicture(PngBytes(3, 3)).picture);
    // An empty function detaches the table: "second" is stored and can be looked up, but is not
    // handed over.
    pictures->AttachSprites({});
    pictures->SetSprite("second", DecodePicture(PngBytes(5, 5)).picture);
    EXPECT_EQ(handed, (std::vector<std::string>{"first:2", "first:3"}));
    ASSERT_TRUE(pictures->Sprite("second"));
    EXPECT_EQ(pictures->Sprite("second")->width, 5);
    EXPECT_EQ(pictures->Sprite("none"), nullptr);
}

}  // namespace
}  // namespace sup
