/*
 * Draws what fills a rectangle: nothing, a picture or a box. A picture goes to the canvas in nine
 * slices or cropped, and a box of one plain colour on an upright canvas is a mere fill. Other
 * boxes are painted pixel by pixel, shadow included, into an image of the target's size in window
 * pixels, which the skin keeps until that size changes. Rows of an image run downwards, while a
 * target's y is its lower edge, so the slicing pairs them in opposite order.
 */
#include "engine/gfx/Skin.h"

#include "engine/gfx/Canvas.h"
#include "engine/gfx/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zq {
namespace {

constexpr float kShadowOpacity = 0.5f;
constexpr float kShadowDrop = 0.35f;
constexpr float kGlossInset = 4;
constexpr float kMaxBoxPixels = 4096;

/// How far a point lies outside a rounded rectangle; negative inside.
float distanceTo(const Rect& rect, float radius, Vec2 point) {
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    // Measured from the centre of the nearest corner's arc. In a rectangle 100 by 40 with radius
    // 10, the middle of the right side gives dx 10 and dy -10, hence 0, on the edge; the corner
    // gives 10 and 10, hence 14.1 - 10 = 4.1, outside.
    const float dx = std::abs(point.x - rect.center().x) - rect.width / 2 + radius;
    const float dy = std::abs(point.y - rect.center().y) - rect.height / 2 + radius;
    return (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - radius;
}

Color covering(Color color, float share) {
    return color.withAlpha(static_cast<int>(color.a * std::clamp(share, 0.f, 1.f) + 0.5f));
}

/// Paints a box of `size` pixels with `margin` pixels round it for the shadow; `unit` is pixels per design unit.
Image paintBox(const Box& box, Size size, int margin, float unit) {
    const Rect body{static_cast<float>(margin), static_cast<float>(margin), size.width, size.height};
    const float radius = std::min({box.radius * unit, size.width / 2, size.height / 2});
    const float border = box.borderWidth * unit;
    const float blur = box.shadow * unit;
    const float inset = kGlossInset * unit;
    const Rect gloss{body.x + inset, body.y + inset, body.width - 2 * inset, body.height * 0.45f - inset};

    const auto shade = [&](Vec2 point, Color fill, Color edge) {
        const float distance = distanceTo(body, radius, point);
        Color color = fill;
        if (box.gloss > 0) {
            const float fade = 1 - 0.6f * (point.y - gloss.y) / gloss.height;
            const float inside = std::clamp(0.5f - distanceTo(gloss, radius - inset, point), 0.f, 1.f);
            color = blend(covering(kWhite, box.gloss * fade * inside), color);
        }
        // With a border of 2 pixels, the edge colour covers fully from a distance of -1.5
        // outwards, half at -2 and not at all from -2.5 inwards.
        if (border > 0)
            color = blend(covering(edge, 0.5f + distance + border), color);
        // The outline is smoothed over one pixel: full at -0.5, half at 0, clear at 0.5. It comes
        // after gloss and border so that it cuts them too.
        color = covering(color, 0.5f - distance);
        if (blur <= 0 || distance < -0.5f)
            return color;
        // Measuring from a point higher up moves the shadow down. It fades from one blur inside
        // its edge to one blur outside; on the edge t is 0.5 and the opacity 0.25.
        const float below = distanceTo(body, radius, {point.x, point.y - blur * kShadowDrop});
        const float t = std::clamp(0.5f - below / (2 * blur), 0.f, 1.f);
        return blend(color, covering(kBlack, kShadowOpacity * t * t * (3 - 2 * t)));
    };

    Image image(static_cast<int>(size.width) + 2 * margin, static_cast<int>(size.height) + 2 * margin);
    // Between the corners a row has one colour, and its right end mirrors its left.
    const int corner =
        std::min((image.width() + 1) / 2, margin + static_cast<int>(std::max(radius, blur) + border + inset) + 2);
    for (int y = 0; y < image.height(); ++y) {
        const float t = std::clamp((y + 0.5f - body.y) / body.height, 0.f, 1.f);
        const Color fill = mix(box.fill.top, box.fill.bottom, t);
        const Color edge = mix(box.border.top, box.border.bottom, t);
        Color* row = &image.at(0, y);
        for (int x = 0; x < corner; ++x)
            row[x] = row[image.width() - 1 - x] = shade({x + 0.5f, y + 0.5f}, fill, edge);
        std::fill_n(row + corner, std::max(0, image.width() - 2 * corner), row[corner - 1]);
    }
    return image;
}

void drawSliced(const Canvas& canvas, const Frame& frame, const Insets& slice, const Rect& target) {
    const Size source = frame.size();
    // The borders shrink together when the target is smaller than they are.
    const float kx = std::min(1.f, target.width / std::max(1.f, slice.left + slice.right));
    // Slices of 20 and 20 on a target 30 high give 0.75: borders of 15 meet, and the empty middle
    // row is skipped. The 1 avoids dividing by 0 when there are no slices.
    const float ky = std::min(1.f, target.height / std::max(1.f, slice.top + slice.bottom));
    const std::array u{0.f, slice.left, source.width - slice.right, source.width};
    const std::array v{0.f, slice.top, source.height - slice.bottom, source.height};
    const std::array x{target.x, target.x + slice.left * kx, target.right() - slice.right * kx, target.right()};
    const std::array y{target.top(), target.top() - slice.top * ky, target.y + slice.bottom * ky, target.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect from{u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]};
            const Rect to{x[column], y[row + 1], x[column + 1] - x[column], y[row] - y[row + 1]};
            if (!from.empty() && !to.empty())
                canvas.draw(frame.part(from), to);
        }
    }
}

void drawPicture(const Canvas& canvas, const Picture& picture, const Rect& target) {
    if (!picture.cover)
        return drawSliced(canvas, picture.frame, picture.slice, target);
    const Size source = picture.frame.size();
    // The smaller ratio keeps the part within the picture: 200 by 100 on a target of 50 by 50
    // gives 2, so the middle 100 by 100 is shown.
    const float scale = std::min(source.width / target.width, source.height / target.height);
    canvas.draw(picture.frame.part(Rect::around(source.center(), {target.width * scale, target.height * scale})),
                target);
}

} // namespace

Skin Skin::image(std::string_view name, float slice) {
    return Picture{textures().frame(name), {slice, slice, slice, slice}};
}

Size Skin::naturalSize() const {
    const auto* picture = std::get_if<Picture>(&look_);
    return picture ? picture->frame.size() : Size{};
}

void Skin::draw(const Canvas& canvas, const Rect& target) const {
    if (target.empty() || !*this)
        return;
    if (const auto* picture = std::get_if<Picture>(&look_))
        return drawPicture(canvas, *picture, target);

    const Box& box = std::get<Box>(look_);
    const bool upright = canvas.toPixels.b == 0;
    // A gradient's lower colour defaults to its upper one, so this matches only a box without
    // gradient, corners, border, gloss or shadow.
    if (upright && box == Box{.fill = {box.fill.top}})
        return canvas.fill(target, box.fill.top);

    const auto pixels = [](float length) { return std::clamp(std::round(length), 1.f, kMaxBoxPixels); };
    const Size size{pixels(target.width * canvas.density.x), pixels(target.height * canvas.density.y)};
    const float unit = std::min(canvas.density.x, canvas.density.y);
    // The shadow reaches one blur out and drops by 0.35 of it: a blur of 10 pixels needs 13.5,
    // rounded up to 14.
    const float margin = std::ceil(box.shadow * unit * (1 + kShadowDrop));
    const Rect outer = target.inset(-margin * target.width / size.width, -margin * target.height / size.height);
    // The test takes in the shadow, which may reach into the clip when the box itself does not,
    // and comes before the painting to spare it for hidden boxes.
    if (!canvas.toPixels.apply(outer).intersects(canvas.clip))
        return;
    if (paintedFor_ != size) {
        painted_ = Frame::of(paintBox(box, size, static_cast<int>(margin), unit));
        paintedFor_ = size;
    }
    canvas.draw(painted_, outer);
}

} // namespace zq
