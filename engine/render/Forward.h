#pragma once
// Forward declarations of the render module's types.

namespace engine {
struct Rect;
struct Picture;
struct AlphaMask;
struct Sprite;
struct DrawCommand;
class DrawList;
class FrameBuffer;
class SoftwareRenderer;
}  // namespace engine
