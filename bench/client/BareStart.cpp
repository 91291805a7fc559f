// The yardstick for the start: opens the client's window and shows one picture. Usage: bare_start PNG
#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (argc != 2 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (SDL_RenderCopy(renderer, IMG_LoadTexture(renderer, argv[1]), nullptr, nullptr) != 0)
        return 1;
    SDL_RenderPresent(renderer);
    std::puts("shown");
    std::fflush(stdout);
}
