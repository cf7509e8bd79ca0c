#pragma once
// Forward declarations of the text module's types.

namespace engine {
class Font;
class FontFace;
struct RichText;
struct TextSettings;
struct TextRun;
struct TextLine;
struct TextLayout;
}  // namespace engine
