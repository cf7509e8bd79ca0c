/*
 * Turns the rectangle into draw commands: one solid fill without a sprite or texture, one picture,
 * or up to nine pieces for a sliced sprite. They share the same clip and tint, and local
 * rectangles go through LocalToFrame before being added.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform::Ensure(GetGameObject()).SetSize(sprite_->NativeSize());
}

void Image::Populate(DrawContext& context) const {
    Color color = DrawnColor();
    // A fully transparent image adds nothing to draw, but HitTest ignores colour and can still
    // report a hit.
    if (color.A <= 0) return;
    DrawCommand command;
    command.Clip = context.Clip;
    command.Tint = color;
    if (!sprite_ || !sprite_->Texture) {
        command.Kind = DrawKind::Solid;
        command.Destination = context.LocalToFrame(context.Local);
        context.List->Add(std::move(command));
        return;
    }
    command.Kind = DrawKind::Picture;
    command.Texture = sprite_->Texture;
    const Rect region = sprite_->Region;
    if (Type == ImageType::Sliced && !sprite_->Border.IsZero()) {
        // Borders keep their size in layout units, shrunk together when the rectangle is smaller.
        const SpriteBorder& b = sprite_->Border;
        const Rect& area = context.Local;
        // Borders of 20 and 20 in a width of 30 give 30 / 40 = 0.75, so each shrinks to 15 and the
        // middle column vanishes. The floor of 1 avoids dividing by zero when both borders are 0.
        float sx = std::min(1.f, area.Width / std::max(1.f, b.Left + b.Right));
        float sy = std::min(1.f, area.Height / std::max(1.f, b.Bottom + b.Top));
        float xs[4] = {area.X, area.X + b.Left * sx, area.XMax() - b.Right * sx, area.XMax()};
        float ys[4] = {area.Y, area.Y + b.Bottom * sy, area.YMax() - b.Top * sy, area.YMax()};
        // Source columns left to right; rows top to bottom in the picture (Y down).
        float us[4] = {region.X, region.X + b.Left, region.XMax() - b.Right, region.XMax()};
        // Local Y goes up and picture Y goes down, so row 0, the bottom strip, reads from
        // region.YMax(), and vs[row + 1] is the smaller value.
        float vs[4] = {region.YMax(), region.YMax() - b.Bottom, region.Y + b.Top, region.Y};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                Rect local = Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
                Rect source = Rect::FromMinMax({us[column], vs[row + 1]}, {us[column + 1], vs[row]});
                if (local.IsEmpty() || source.IsEmpty()) continue;
                DrawCommand piece = command;
                piece.Destination = context.LocalToFrame(local);
                piece.Source = source;
                context.List->Add(std::move(piece));
            }
        }
        return;
    }
    Rect local = PreserveAspect ? FitInside(context.Local, sprite_->NativeSize()) : context.Local;
    command.Destination = context.LocalToFrame(local);
    command.Source = region;
    context.List->Add(std::move(command));
}

}  // namespace engine
