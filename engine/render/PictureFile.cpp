#include "engine/render/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#ifndef __EMSCRIPTEN__
#include "engine/core/SharedLibrary.h"
#endif
#include "engine/io/LateFiles.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

// The image library reads the pictures that are not PNG files and writes screenshots:
// few sessions do either, so on the desktop it is opened when first needed rather than
// when the game starts, with the libraries it brings for other formats (TIFF, JPEG,
// WebP, AVIF). Both functions are null when it cannot be opened (the reason is logged
// once); the browser links it in.
struct ImageLibrary {
    decltype(&IMG_Load) Load = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
};

const ImageLibrary& Images() {
    static const ImageLibrary images = [] {
#ifdef __EMSCRIPTEN__
        return ImageLibrary{&IMG_Load, &IMG_SavePNG};
#else
        constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";
        ImageLibrary loaded;
        std::string error;
        void* library = OpenSharedLibrary(kLibrary, error);
        if (!library) {
            Debug::LogError(error);
            return loaded;
        }
        if (!FindFunction(library, "IMG_Load", loaded.Load) || !FindFunction(library, "IMG_SavePNG", loaded.SavePNG)) {
            Debug::LogError(Str(kLibrary, " is not usable: a function is missing"));
            return ImageLibrary{};
        }
        return loaded;
#endif
    }();
    return images;
}

bool SaveRgba(const std::uint8_t* pixels, int width, int height, const std::string& path) {
    if (width <= 0 || height <= 0) {
        Debug::LogWarning(Str("Cannot write an empty picture to ", path));
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Debug::LogWarning(Str("Cannot prepare ", path, ": ", SDL_GetError()));
        return false;
    }
    const ImageLibrary& images = Images();
    int result = images.SavePNG ? images.SavePNG(surface, path.c_str()) : -1;
    SDL_FreeSurface(surface);
    if (result != 0) {
        Debug::LogWarning(Str("Cannot write ", path, ": ", images.SavePNG ? IMG_GetError() : "no image library"));
        return false;
    }
    return true;
}

// Decodes a PNG file straight into pixels (RGBA): no decoded copy in another format,
// no converted one (a large picture would otherwise be held three times over while it
// loads). False when the file is not a PNG the library reads (or no longer has the
// size expected, when one is given).
bool DecodePng(const std::string& path, std::vector<std::uint8_t>& pixels, int& width, int& height, bool sized) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        // A picture listed before is expected to be there; a first read falls back quietly.
        if (sized) Debug::LogWarning(Str("Cannot read picture ", path, ": ", image.message));
        return false;
    }
    if (sized && (static_cast<int>(image.width) != width || static_cast<int>(image.height) != height)) {
        Debug::LogWarning(Str("Picture ", path, " changed its size since it was listed"));
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        Debug::LogWarning(Str("Cannot read picture ", path, ": ", image.message));
        png_image_free(&image);
        return false;
    }
    return true;
}

std::shared_ptr<Picture> LoadPng(const std::string& path) {
    auto picture = std::make_shared<Picture>();
    if (!DecodePng(path, picture->Pixels, picture->Width, picture->Height, false)) return nullptr;
    picture->Name = path;
    return picture;
}

}  // namespace

std::shared_ptr<Picture> LoadPictureFile(const std::string& path) {
    if (std::string_view(path).ends_with(".png")) {
        if (auto picture = LoadPng(path)) return picture;
    }
    const ImageLibrary& images = Images();
    SDL_Surface* loaded = images.Load ? images.Load(path.c_str()) : nullptr;
    if (!loaded) {
        Debug::LogWarning(Str("Cannot read picture ", path, ": ", images.Load ? IMG_GetError() : "no image library"));
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Debug::LogWarning(Str("Cannot convert picture ", path, ": ", SDL_GetError()));
        return nullptr;
    }
    auto picture = std::make_shared<Picture>();
    picture->Width = rgba->w;
    picture->Height = rgba->h;
    picture->Name = path;
    picture->Pixels.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(&picture->Pixels[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return picture;
}

std::shared_ptr<Picture> LoadPictureFileDeferred(const std::string& path) {
    if (!std::string_view(path).ends_with(".png")) return LoadPictureFile(path);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return LoadPictureFile(path);
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    png_image_free(&image);
    auto picture = Picture::Deferred(width, height, [path, width, height](std::vector<std::uint8_t>& pixels) {
        int w = width, h = height;
        return DecodePng(path, pixels, w, h, true);
    });
    picture->Name = path;
    return picture;
}

std::shared_ptr<Picture> LoadLatePictureFile(const std::string& path, std::shared_ptr<const LateFile> file) {
    const int width = file->Width, height = file->Height;
    auto picture = Picture::Late(width, height, std::move(file), [path, width, height](std::vector<std::uint8_t>& pixels) {
        int w = width, h = height;
        return DecodePng(path, pixels, w, h, true);
    });
    picture->Name = path;
    return picture;
}

bool SavePng(const FrameBuffer& frame, const std::string& path) {
    return SaveRgba(frame.Data(), frame.Width(), frame.Height(), path);
}

bool SavePng(const Picture& picture, const std::string& path) {
    return SaveRgba(picture.Data(), picture.Width, picture.Height, path);
}

}  // namespace engine
