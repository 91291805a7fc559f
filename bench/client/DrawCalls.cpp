#include "DrawCalls.h"

#include <SDL.h>
#include <vector>

namespace {

struct Call {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    std::function<void()> draw;
    SDL_Rect clip{};
    SDL_Color color{};
    SDL_BlendMode blend{};

    void replay() const {
        SDL_RenderSetClipRect(renderer, &clip);
        if (texture) {
            SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
            SDL_SetTextureAlphaMod(texture, color.a);
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDL_SetRenderDrawBlendMode(renderer, blend);
        }
        draw();
    }
};

constinit std::vector<Call>* recording = nullptr;

template <class Draw>
int intercept(SDL_Renderer* renderer, SDL_Texture* texture, Draw draw) {
    if (recording) {
        Call& call = recording->emplace_back(Call{renderer, texture, draw});
        auto& [r, g, b, a] = call.color;
        SDL_RenderGetClipRect(renderer, &call.clip);
        if (texture) {
            SDL_GetTextureColorMod(texture, &r, &g, &b);
            SDL_GetTextureAlphaMod(texture, &a);
            SDL_GetTextureBlendMode(texture, &call.blend);
        } else {
            SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
            SDL_GetRenderDrawBlendMode(renderer, &call.blend);
        }
    }
    return draw();
}

} // namespace

extern "C" {

decltype(SDL_RenderCopy) __real_SDL_RenderCopy;
decltype(SDL_RenderCopyEx) __real_SDL_RenderCopyEx;
decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;
decltype(SDL_RenderFillRect) __real_SDL_RenderFillRect;

int __wrap_SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to) {
    return intercept(renderer, texture,
                     [=, from = *from, to = *to] { return __real_SDL_RenderCopy(renderer, texture, &from, &to); });
}

int __wrap_SDL_RenderCopyEx(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to,
                            double degrees, const SDL_Point*, SDL_RendererFlip flip) {
    return intercept(renderer, texture, [=, from = *from, to = *to] {
        return __real_SDL_RenderCopyEx(renderer, texture, &from, &to, degrees, nullptr, flip);
    });
}

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                              const int*, int) {
    // The software renderer is given no indices.
    return intercept(renderer, texture, [=, fan = std::vector(vertices, vertices + count)] {
        return __real_SDL_RenderGeometry(renderer, texture, fan.data(), count, nullptr, 0);
    });
}

int __wrap_SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* area) {
    return intercept(renderer, nullptr, [=, area = *area] { return __real_SDL_RenderFillRect(renderer, &area); });
}
}

std::function<void()> zq::recordDrawCalls(const std::function<void()>& draw) {
    std::vector<Call> calls;
    recording = &calls;
    draw();
    recording = nullptr;
    return [calls = std::move(calls)] {
        for (const Call& call : calls)
            call.replay();
        if (!calls.empty())
            SDL_RenderPresent(calls.front().renderer);
    };
}
