#include "engine/gfx/Texture.h"

#include "engine/core/Log.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sdl.h"

#include <atomic>
#include <bit>
#include <utility>

namespace zq {
namespace {

std::atomic<int> liveTextures = 0;
/// Pictures are made on loading threads too.
std::atomic<std::uint64_t> lastId = 0;

} // namespace

Texture::Texture(Image image)
    : size_(image.size()),
      id_(++lastId),
      opaque_(image.isOpaque()),
      pending_(std::make_unique<Image>(std::move(image))) {
    ++liveTextures;
    // Into the order of the texture's format here, so that a texture made on a loading thread uploads at once.
    Color* const end = pending_->data() + static_cast<std::size_t>(pending_->width()) * pending_->height();
    for (Color* pixel = pending_->data(); pixel != end; ++pixel) {
        const Uint32 packed = Uint32{pixel->a} << 24 | pixel->r << 16 | pixel->g << 8 | pixel->b;
        *pixel = std::bit_cast<Color>(packed);
    }
}

Texture::~Texture() {
    --liveTextures;
}

int Texture::liveCount() {
    return liveTextures;
}

SDL_Texture* Texture::uploadTo(const std::shared_ptr<SDL_Renderer>& renderer) {
    const std::unique_ptr<Image> image = std::move(pending_);
    if (!image)
        return uploaded_.get();

    // The software renderer has its fast paths for these two formats, and lets a streaming texture's pixels be read
    // where they are, to be turned or scaled on the processor.
    const Uint32 format = opaque_ ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    const bool software = isSoftware(renderer.get());
    SDL_Texture* texture =
        SDL_CreateTexture(renderer.get(), format, software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                          image->width(), image->height());
    if (!texture) {
        logError("cannot make a texture of {}x{}: {}", image->width(), image->height(), SDL_GetError());
        return nullptr;
    }
    // The deleter keeps the renderer alive for as long as its texture.
    uploaded_.reset(texture, [renderer](SDL_Texture* done) { SDL_DestroyTexture(done); });

    SDL_UpdateTexture(texture, nullptr, image->data(), image->width() * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

Frame Frame::of(Image image) {
    const Rect area = Rect::of(image.size());
    if (area.empty())
        return {};
    return {std::make_shared<Texture>(std::move(image)), area};
}

} // namespace zq
