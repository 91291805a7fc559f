#pragma once

#include "engine/gfx/Texture.h"
#include "engine/scene/Action.h"

#include <map>
#include <string>
#include <string_view>

// Frame animations for sprites.
namespace zq {

/// The frames are named by filling the format's "%d" (or "%02d" and the like) with 1 to `frameCount`.
struct Effect {
    std::string frameFormat;
    int frameCount = 0;
};
using EffectTable = std::map<int, Effect>;

/// With `restore` the sprite shows its former frame again at the end. The table must hold the id.
[[nodiscard]] Action createEffect(int id, const EffectTable& effects, double duration, bool restore = true);
/// The same from separate files, which the texture cache finds by name as it does the frames of a sheet.
[[nodiscard]] inline Action createEffectFromLocal(int id, const EffectTable& effects, double duration,
                                                  bool restore = true) {
    return createEffect(id, effects, duration, restore);
}

struct FrameAnimation {
    std::vector<Frame> frames;
    double secondsPerFrame = 0;
};

/// Three frames that reveal a picture from the left; none when it cannot be loaded.
[[nodiscard]] FrameAnimation createEffectFromSinglePng(std::string_view image, float frameWidth, float height);

/// Plays the cells of a grid, from the bottom row up.
[[nodiscard]] Action getAnimationByImg(std::string_view image, int rows, int columns, double secondsPerFrame = 0.2);

void reCacheScenePng();

struct DirectionArrow {
    std::optional<std::string_view> image;
    std::optional<Vec2> position;
    float scale = 0.8f;
};

/// The arrow inside a seat (1 to 4) that points across the table, or a quarter turn to either side (-1, 1).
[[nodiscard]] DirectionArrow getChuDirArrowImg(int seatState, int offset);

} // namespace zq
