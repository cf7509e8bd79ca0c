/*
 * Lets headers name these types in pointers, references and parameters without including their
 * definitions; code that uses a member must include the real header.
 */
#pragma once
// Forward declarations of the user-interface module's types.

namespace engine {
struct Transform2D;
struct RectPlacement;
struct Screen;
struct DrawContext;
struct PointerEventData;
class RectTransform;
class UISystem;
class EventSystem;
class Canvas;
class CanvasScaler;
class Camera;
class Graphic;
class Image;
class RawImage;
class Text;
class Mask;
class Selectable;
class Button;
class Slider;
class ScrollRect;
class ListView;
class ListCell;
class EventTrigger;
class PointerClickAction;
}  // namespace engine
