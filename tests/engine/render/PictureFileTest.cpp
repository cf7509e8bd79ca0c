// Pictures decoded straight from PNG files hold the pixels the image library decodes,
// for every kind of PNG and for every picture the game ships.

#include "engine/render/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/Picture.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// The image library's decode, converted to RGBA: what pictures were read as before.
std::vector<std::uint8_t> LibraryPixels(const std::string& path, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(width) * 4);
    }
    SDL_FreeSurface(rgba);
    return pixels;
}

void ExpectSameAsTheLibrary(const std::string& path) {
    SCOPED_TRACE(path);
    int width = 0, height = 0;
    const std::vector<std::uint8_t> expected = LibraryPixels(path, width, height);
    ASSERT_FALSE(expected.empty()) << IMG_GetError();
    auto picture = LoadPictureFile(path);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width, width);
    EXPECT_EQ(picture->Height, height);
    EXPECT_TRUE(picture->Pixels == expected);
}

struct Format {
    const char* Name;
    png_uint_32 Png;
    int Channels;
};

TEST(PictureFileTest, EveryKindOfPngDecodesAsTheImageLibraryDecodesIt) {
    testing_support::TempFolder folder;
    const Format formats[] = {{"grey", PNG_FORMAT_GRAY, 1},
                              {"grey-alpha", PNG_FORMAT_GA, 2},
                              {"rgb", PNG_FORMAT_RGB, 3},
                              {"rgba", PNG_FORMAT_RGBA, 4},
                              {"palette", PNG_FORMAT_RGBA | PNG_FORMAT_FLAG_COLORMAP, 1}};
    constexpr int kWidth = 37, kHeight = 11;
    for (const Format& format : formats) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = kWidth;
        image.height = kHeight;
        image.format = format.Png;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth * kHeight * format.Channels));
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>((i * 37 + i / 7) % 251);
        // A palette of four colours, one of them half transparent.
        std::vector<std::uint8_t> colours = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 20, 30, 40, 0};
        const bool palette = (format.Png & PNG_FORMAT_FLAG_COLORMAP) != 0;
        if (palette) {
            image.colormap_entries = 4;
            for (auto& p : pixels) p %= 4;
        }
        const std::string path = (folder.Path() / (std::string(format.Name) + ".png")).string();
        ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, palette ? colours.data() : nullptr))
            << format.Name << ": " << image.message;
        ExpectSameAsTheLibrary(path);
    }
    // A file that is not a PNG is refused, not misread.
    const std::string broken = (folder.Path() / "broken.png").string();
    std::filesystem::copy_file(folder.Path() / "rgb.png", broken);
    std::filesystem::resize_file(broken, 60);
    EXPECT_EQ(LoadPictureFile(broken), nullptr);
}

TEST(PictureFileTest, ADeferredPictureIsMeasuredAtOnceAndDecodedWhenFirstRead) {
    testing_support::TempFolder folder;
    auto write = [&](const std::string& name, int width, int height, std::uint8_t value) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width);
        image.height = static_cast<png_uint_32>(height);
        image.format = PNG_FORMAT_RGBA;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), value);
        const std::string path = (folder.Path() / name).string();
        EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) << image.message;
        return path;
    };
    const std::string path = write("a.png", 5, 3, 200);
    auto picture = LoadPictureFileDeferred(path);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width, 5);
    EXPECT_EQ(picture->Height, 3);
    EXPECT_TRUE(picture->IsDeferred());
    EXPECT_TRUE(picture->Pixels.empty()) << "nothing decoded before it is read";
    EXPECT_EQ(picture->Data()[0], 200);
    EXPECT_FALSE(picture->IsDeferred());
    EXPECT_EQ(picture->Pixels.size(), 5u * 3u * 4u);

    // Replaced by a picture of another size before it was first read: it shows
    // transparent at the size it was measured at, so no reader goes past its pixels.
    auto stale = LoadPictureFileDeferred(path);
    write("a.png", 9, 9, 100);
    const std::uint8_t* data = stale->Data();
    ASSERT_EQ(stale->Pixels.size(), 5u * 3u * 4u);
    EXPECT_EQ(data[3], 0);
    EXPECT_EQ(LoadPictureFileDeferred((folder.Path() / "missing.png").string()), nullptr);
}

TEST(PictureFileTest, EveryPictureTheGameShipsDecodesAsTheImageLibraryDecodesIt) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Folder())) {
        if (entry.path().extension() != ".png") continue;
        ExpectSameAsTheLibrary(entry.path().string());
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The chunk types of a PNG file, in order (empty when it is not one).
std::vector<std::string> ChunkTypes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char signature[8];
    if (!in.read(signature, 8) || std::memcmp(signature, "\x89PNG\r\n\x1a\n", 8) != 0) return {};
    std::vector<std::string> types;
    unsigned char header[8];
    while (in.read(reinterpret_cast<char*>(header), 8)) {
        const std::uint32_t length = (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
                                     (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]};
        types.emplace_back(reinterpret_cast<const char*>(header + 4), 4);
        in.seekg(static_cast<std::streamoff>(length) + 4, std::ios::cur);  // the data and its CRC
    }
    return types;
}

// A PNG that names a colour space of its own (a gAMA, cHRM or iCCP chunk) is converted to
// sRGB by the PNG library with the C library's power function, whose last bit the desktop
// and the page may round differently: its texels could differ by a step. The game's
// pictures name none, so they decode to the same bytes everywhere.
TEST(PictureFileTest, NoPictureTheGameShipsAsksForAColourConversion) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Resources::Folder())) {
        if (entry.path().extension() != ".png") continue;
        const std::vector<std::string> types = ChunkTypes(entry.path());
        EXPECT_FALSE(types.empty()) << entry.path();
        for (const char* named : {"gAMA", "cHRM", "iCCP"}) {
            EXPECT_EQ(std::count(types.begin(), types.end(), named), 0) << entry.path() << " has " << named;
        }
    }
}

}  // namespace
}  // namespace engine
