#pragma once

#include "engine/ui/Panel.h"

namespace zq {

/// A widget that shows a percentage, 0 to 100.
class Gauge : public Panel {
public:
    using Panel::Panel;

    [[nodiscard]] float percent() const { return percent_; }
    void setPercent(float percent);

protected:
    /// `fill` over the first part of `track`.
    void drawBar(const Canvas& canvas, const Rect& track, const Skin& fill) const;

private:
    float percent_ = 0;
};

class ProgressBar : public Gauge {
public:
    ProgressBar(Skin track, Skin fill) : Gauge(std::move(track)), fill_(std::move(fill)) {}

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<ProgressBar>(*this); }
    void draw(const Canvas& canvas) const override { drawBar(canvas, bounds(), fill_); }

private:
    Skin fill_;
};

/// Its whole rectangle takes touches; the track runs through the middle.
class Slider : public Gauge {
public:
    struct Look {
        Skin track, fill, knob;
        float trackHeight = 12;
        Size knobSize{34, 34};
    };

    explicit Slider(Look look);

    /// Only for changes that the user makes, in whole percents.
    void onChanged(std::function<void(float percent)> callback) { changed_ = std::move(callback); }
    [[nodiscard]] bool hit(Vec2 world) const override;

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<Slider>(*this); }
    void draw(const Canvas& canvas) const override;
    void touched(const Touch& touch) override;

private:
    Look look_;
    Handler<float> changed_;
};

/// Shows its picture as far as a clock hand has swept it from the top.
class RadialTimer : public Gauge {
public:
    explicit RadialTimer(std::string_view image);

    void setImage(std::string_view image);
    /// Sweeps against the clock.
    void setReverse(bool reverse) { change(reverse_, reverse); }

protected:
    std::unique_ptr<Node> copy() const override { return std::make_unique<RadialTimer>(*this); }
    void draw(const Canvas& canvas) const override;

private:
    Frame frame_;
    bool reverse_ = false;
};

} // namespace zq
