#pragma once
// Small builders for user-interface tests: a canvas that scales like the game's, plain
// rectangles, images and labels, and a resources folder of files written by the test.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::testing {

// A root canvas scaling with the screen against 1080 × 1960, following its height.
inline GameObject& MakeCanvas(Engine& engine, const std::string& name = "Canvas") {
    GameObject& canvas = engine.CreateObject(name);
    RectTransform::Ensure(canvas);
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.SetScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1960});
    scaler.SetMatchWidthOrHeight(1);
    canvas.AddComponent<Canvas>();
    return canvas;
}

// A rectangle at a position (pivot-centred, anchored at the parent's centre) of a size.
inline GameObject& MakeRect(Engine& engine, const std::string& name, GameObject& parent, Vector2 position, Vector2 size) {
    GameObject& object = engine.CreateObject(name, &parent);
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
}

// A rectangle stretched over its whole parent.
inline GameObject& MakeFill(Engine& engine, const std::string& name, GameObject& parent) {
    GameObject& object = engine.CreateObject(name, &parent);
    RectTransform& rect = RectTransform::Ensure(object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return object;
}

inline Image& MakeImage(Engine& engine, const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                        Color color) {
    Image& image = MakeRect(engine, name, parent, position, size).AddComponent<Image>();
    image.SetColor(color);
    return image;
}

inline Text& MakeLabel(Engine& engine, const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                       const std::string& text, const std::string& font = "Fonts/NotoSans-Bold", float fontSize = 40) {
    Text& label = MakeRect(engine, name, parent, position, size).AddComponent<Text>();
    label.SetFont(font);
    label.SetFontSize(fontSize);
    label.SetText(text);
    return label;
}

// A fresh folder that becomes the resources folder while this lives; the font
// descriptors of the source tree's assets are copied in, so labels still find fonts.
class ResourceFolder {
public:
    ResourceFolder() : previous_(Resources::Folder()) {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("quorvel-ui-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_ / "Fonts");
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(previous_) / "Fonts", error)) {
            std::filesystem::copy_file(entry.path(), path_ / "Fonts" / entry.path().filename(), error);
        }
        Resources::SetFolder(path_.string());
    }
    ~ResourceFolder() {
        Resources::SetFolder(previous_);
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    // Writes a file at a path relative to the folder (folders made as needed).
    void Write(const std::string& relative, const std::string& content) const {
        auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::string previous_;
    std::filesystem::path path_;
};

}  // namespace engine::testing
