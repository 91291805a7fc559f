#pragma once

#include "engine/core/Subscription.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Texture.h"

namespace zq {

class Files;

/// Pictures by name: a frame of a sheet, or a file on the search paths.
class TextureCache {
public:
    explicit TextureCache(Files& files);
    ~TextureCache();

    /// A picture that must exist; when it does not, that is reported and the frame is empty.
    [[nodiscard]] Frame frame(std::string_view name);
    /// A picture that may be absent or damaged, such as a download.
    [[nodiscard]] Frame find(std::string_view name);
    /// The pixels of a picture, freshly read.
    [[nodiscard]] std::optional<Image> image(std::string_view name);

    /// A picture cut to the shape of a mask (`Image::maskedBy`). Each pair is cut once and shared for as long as
    /// something shows it, unless either file is removed. Empty when the picture cannot be read; a missing mask is
    /// reported.
    [[nodiscard]] Frame masked(std::string_view image, std::string_view mask);

    /// Makes the frames of a `.plist` or `.atlas` known. The packaged sheets load by themselves when first needed.
    bool addSheet(std::string_view path);
    /// Starts decoding a picture on another thread, so that asking for it later waits less or not at all.
    /// Says nothing when the picture is absent: that is reported when it is asked for.
    void prefetch(std::string_view name);
    /// Decodes a file on another thread; `done` runs on the main thread, whether or not that succeeded.
    Subscription loadAsync(std::string_view path, std::function<void(const Frame&)> done);
    /// Delivers finished loads; with `wait`, all that were started.
    void poll(bool wait);

    /// Forgets one file, so that it is read again. Nodes that show it keep what they have.
    void remove(std::string_view path);
    void removeUnused();
    void clear();

private:
    struct State;
    class Decoders;

    Files& files_;
    std::unique_ptr<State> state_;
    std::unique_ptr<Decoders> decoders_;
};

TextureCache& textures();

} // namespace zq
