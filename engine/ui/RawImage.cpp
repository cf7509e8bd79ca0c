/*
 * Turns the component's state into one draw command, picture or solid fill, and adds it to the
 * context's list; a fully transparent colour adds nothing.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Populate(DrawContext& context) const {
    Color color = DrawnColor();
    if (color.A <= 0) return;
    DrawCommand command;
    command.Clip = context.Clip;
    command.Tint = color;
    command.Destination = context.LocalToFrame(context.Local);
    if (!Texture || Texture->IsEmpty()) {
        command.Kind = DrawKind::Solid;
    } else {
        command.Kind = DrawKind::Picture;
        command.Texture = Texture;
        float w = static_cast<float>(Texture->Width), h = static_cast<float>(Texture->Height);
        // UvRect counts Y up but Source counts it down: Y 0.5 and height 0.5 of 100 pixels select
        // 0 to 50.
        command.Source = {UvRect.X * w, (1 - UvRect.YMax()) * h, UvRect.Width * w, UvRect.Height * h};
    }
    context.List->Add(std::move(command));
}

}  // namespace engine
