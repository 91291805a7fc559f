#include "engine/ui/Gauges.h"

#include "engine/gfx/Canvas.h"
#include "engine/gfx/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace zq {

void Gauge::setPercent(float percent) {
    change(percent_, percent > 0 ? std::min(percent, 100.f) : 0.f);
}

void Gauge::drawBar(const Canvas& canvas, const Rect& track, const Skin& fill) const {
    skin().draw(canvas, track);
    // Narrower than it is high, a rounded fill would lose its shape: cut it instead.
    const Rect filled{track.x, track.y, track.width * percent_ / 100, track.height};
    if (filled.width >= filled.height)
        fill.draw(canvas, filled);
    else if (!filled.empty())
        fill.draw(canvas.clipped(filled), {track.x, track.y, track.height, track.height});
}

Slider::Slider(Look look) : Gauge(look.track), look_(std::move(look)) {
    setTouchEnabled(true);
}

void Slider::draw(const Canvas& canvas) const {
    drawBar(canvas, Rect::around(size().center(), {size().width, look_.trackHeight}), look_.fill);
    look_.knob.draw(canvas, Rect::around({size().width * percent() / 100, size().height / 2}, look_.knobSize));
}

void Slider::touched(const Touch& touch) {
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
        const float before = percent();
        setPercent(std::round(100 * toLocal(touch.position).x / size().width));
        if (percent() != before)
            changed_(percent());
    }
    Gauge::touched(touch);
}

bool Slider::hit(Vec2 world) const {
    // At either end half of the knob stands outside.
    return bounds().inset(-look_.knobSize.width / 2, 0).contains(toLocal(world));
}

RadialTimer::RadialTimer(std::string_view image) {
    setImage(image);
    setSize(frame_.size());
}

void RadialTimer::setImage(std::string_view image) {
    frame_ = textures().frame(image);
    invalidate();
}

void RadialTimer::draw(const Canvas& canvas) const {
    const float share = percent() / 100;
    canvas.drawSector(frame_, bounds(), reverse_ ? 1 - share : 0, reverse_ ? 1 : share);
}

} // namespace zq
