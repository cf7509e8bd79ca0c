/*
 * Makes pictures whose pixels are either filled at once or decoded on the first call to Data that
 * can do so. A late picture is a deferred one that also holds a file to wait for; until that file
 * is present, Data hands out transparent pixels and keeps the decoder for a later call.
 */
#include "engine/render/Picture.h"

#include <algorithm>

#include "engine/io/LateFiles.h"

namespace engine {

std::shared_ptr<Picture> Picture::Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                         std::uint8_t a) {
    auto picture = std::make_shared<Picture>();
    picture->Width = width;
    picture->Height = height;
    picture->Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (std::size_t i = 0; i < picture->Pixels.size(); i += 4) {
        picture->Pixels[i] = r;
        picture->Pixels[i + 1] = g;
        picture->Pixels[i + 2] = b;
        picture->Pixels[i + 3] = a;
    }
    return picture;
}

std::shared_ptr<Picture> Picture::Deferred(int width, int height, Decoder decode) {
    auto picture = std::make_shared<Picture>();
    picture->Width = width;
    picture->Height = height;
    picture->decode_ = std::move(decode);
    return picture;
}

std::shared_ptr<Picture> Picture::Late(int width, int height, std::shared_ptr<const LateFile> file, Decoder decode) {
    auto picture = Deferred(width, height, std::move(decode));
    picture->late_ = std::move(file);
    return picture;
}

bool Picture::IsWaiting() const { return late_ && !late_->IsPresent(); }

const std::uint8_t* Picture::Data() const {
    if (IsWaiting()) {
        // Read before its file came (a renderer skips it): transparent, decoded later.
        Pixels.assign(static_cast<std::size_t>(std::max(0, Width)) * static_cast<std::size_t>(std::max(0, Height)) * 4, 0);
        return Pixels.data();
    }
    if (decode_) {
        // The decoder is taken out and cleared before it runs, so a later call does not run it
        // again, even after a failure, and what it holds is released when this block ends.
        const Decoder decode = std::move(decode_);
        decode_ = nullptr;
        const std::size_t size = static_cast<std::size_t>(std::max(0, Width)) * static_cast<std::size_t>(std::max(0, Height)) * 4;
        // A failed decode or a wrong byte count becomes transparent pixels, so readers get Width *
        // Height * 4 bytes: 24 for a 2 by 3 picture.
        if (!decode(Pixels) || Pixels.size() != size) Pixels.assign(size, 0);
    }
    return Pixels.data();
}

std::shared_ptr<Sprite> Sprite::FromPicture(std::shared_ptr<const Picture> picture) {
    if (!picture || picture->IsEmpty()) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // The size is read here because the move below leaves the pointer empty.
    sprite->Region = {0, 0, static_cast<float>(picture->Width), static_cast<float>(picture->Height)};
    sprite->Texture = std::move(picture);
    return sprite;
}

}  // namespace engine
