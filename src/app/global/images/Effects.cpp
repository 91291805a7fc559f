#include "app/global/images/Effects.h"

#include "app/global/format/Strings.h"
#include "engine/gfx/TextureCache.h"

#include <fmt/core.h>

namespace zq {
namespace {

std::string frameName(std::string_view format, int number) {
    const auto slot = format.find('%');
    const auto end = format.find('d', slot);
    if (end == format.npos)
        return std::string(format);
    const auto digits = parseInteger(format.substr(slot + 1, end - slot - 1)).value_or(1);
    return fmt::format("{}{:0{}}{}", format.substr(0, slot), number, digits, format.substr(end + 1));
}

} // namespace

Action createEffect(int id, const EffectTable& effects, double duration, bool restore) {
    const Effect& effect = effects.at(id);
    std::vector<Frame> frames;
    for (int number = 1; number <= effect.frameCount; ++number)
        frames.push_back(textures().frame(frameName(effect.frameFormat, number)));
    return act::animate(std::move(frames), duration / std::max(effect.frameCount, 1), restore);
}

FrameAnimation createEffectFromSinglePng(std::string_view image, float frameWidth, float height) {
    constexpr int kSteps = 3;
    FrameAnimation animation{.secondsPerFrame = 1.0 / kSteps};
    if (const Frame whole = textures().find(image))
        for (int step = 1; step <= kSteps; ++step)
            animation.frames.push_back(whole.part({0, 0, frameWidth * step, height}));
    return animation;
}

Action getAnimationByImg(std::string_view image, int rows, int columns, double secondsPerFrame) {
    const Frame grid = textures().frame(image);
    const Size cell{grid.size().width / columns, grid.size().height / rows};
    std::vector<Frame> frames;
    for (int row = rows - 1; row >= 0; --row)
        for (int column = 0; column < columns; ++column)
            frames.push_back(grid.part({column * cell.width, row * cell.height, cell.width, cell.height}));
    return act::animate(std::move(frames), secondsPerFrame, true);
}

void reCacheScenePng() {
    textures().addSheet("kw_common/res/common.plist");
}

DirectionArrow getChuDirArrowImg(int seatState, int offset) {
    // Clockwise; each later seat is turned a quarter the other way.
    constexpr std::string_view kImages[] = {"game/chuDir_up.png", "game/chuDir_right.png", "game/chuDir_down.png",
                                            "game/chuDir_left.png"};
    constexpr DirectionArrow kSeats[] = {{{}, Vec2{27.5f, 48}, 0.8f},
                                         {{}, Vec2{24.5f, 25}, 0.48f},
                                         {{}, Vec2{27.5f, 48}, 0.6f},
                                         {{}, Vec2{24.5f, 25}, 0.48f}};
    if (seatState < 1 || seatState > 4)
        return {};
    DirectionArrow arrow = kSeats[seatState - 1];
    if (offset >= -1 && offset <= 1)
        arrow.image = kImages[(5 - seatState + offset) % 4];
    return arrow;
}

} // namespace zq
