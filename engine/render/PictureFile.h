#pragma once
// Reading and writing picture files (PNG and the other formats the image library
// knows). A file that is missing or unreadable gives nullptr and a warning.

#include <memory>
#include <string>

#include "engine/render/Forward.h"

namespace engine {

struct LateFile;

// Decodes a picture file into RGBA pixels; nullptr (logged) when it cannot.
std::shared_ptr<Picture> LoadPictureFile(const std::string& path);
// The same, but a PNG file is only measured: its pixels are decoded when they are first
// read (Picture::Data), and a file that then fails to decode shows transparent.
std::shared_ptr<Picture> LoadPictureFileDeferred(const std::string& path);
// A PNG file of a known size that is still to arrive at path (LateFiles.h): it draws
// nothing until the file is present, then decodes as a deferred picture does.
std::shared_ptr<Picture> LoadLatePictureFile(const std::string& path, std::shared_ptr<const LateFile> file);
// Writes the frame buffer as a PNG file; false (logged) when it cannot.
bool SavePng(const FrameBuffer& frame, const std::string& path);
// Writes the picture as a PNG file; false (logged) when it cannot.
bool SavePng(const Picture& picture, const std::string& path);

}  // namespace engine
