/*
 * Finds pictures by name, as whole files or as areas of a sheet, and keeps their textures by file,
 * so that frames of one sheet share a texture. Files are read on the calling thread; decoding
 * happens there too, or on worker threads for `prefetch` and `loadAsync`. A prefetched result is
 * collected by `find`, an asynchronous one by `poll`, which also runs the callbacks. Only the
 * workers' queue is locked, so the cache's methods must be called from one thread at a time.
 */
#include "engine/gfx/TextureCache.h"

#include "engine/core/Json.h"
#include "engine/core/Missing.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <list>
#include <map>
#include <mutex>
#include <thread>

namespace zq {
namespace {

constexpr auto kSheetIndex = "frames.json";

// The transparent comparison lets a `std::string_view` be looked up without making a string.
template <class Value>
using ByName = std::map<std::string, Value, std::less<>>;

/// Where a picture's pixels are.
struct Source {
    std::string file;
    std::optional<Rect> area;
};

/// A picture that is kept only while something shows it.
struct ShownFrame {
    std::weak_ptr<Texture> texture;
    Rect area;

    // Once the texture is gone the frame has none and tests false, which `masked` takes as a miss.
    [[nodiscard]] Frame lock() const { return {texture.lock(), area}; }
};

struct AsyncLoad {
    std::string path;
    std::future<Frame> frame;
    std::shared_ptr<std::function<void(const Frame&)>> done;
};

Frame decodeFrame(std::string_view bytes) {
    auto image = Image::decode(bytes);
    return image ? Frame::of(std::move(*image)) : Frame();
}

Json readJson(Files& files, std::string_view path) {
    return parseJson(files.read(path).value_or("")).value_or(Json());
}

} // namespace

/// Two threads decode pictures for the cache's life: the start needs two large pictures side by side, and each further
/// thread would keep a pool of freed memory of its own. The texture is made there too, ready to upload.
class TextureCache::Decoders {
public:
    std::future<Frame> decode(std::string bytes) {
        std::packaged_task<Frame()> task([bytes = std::move(bytes)] { return decodeFrame(bytes); });
        // Taken before the task is moved into the queue, as the moved-from task has no future to
        // give.
        std::future<Frame> frame = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            // Threads start with the first decode, so a cache that never needs them has none. An
            // unknown processor count of 0 gives one thread, and 8 gives two.
            if (threads_.empty())
                for (unsigned i = 0; i < std::clamp(std::thread::hardware_concurrency(), 1u, kThreads); ++i)
                    threads_.emplace_back([this](std::stop_token stop) { work(stop); });
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
        return frame;
    }

private:
    static constexpr unsigned kThreads = 2;

    void work(std::stop_token stop) {
        for (;;) {
            std::packaged_task<Frame()> task;
            {
                std::unique_lock lock(mutex_);
                // After a stop request this still returns true while tasks are queued, so a thread
                // ends only when the queue is empty, and destroying the decoders waits for all
                // decodes.
                if (!wake_.wait(lock, stop, [this] { return !queue_.empty(); }))
                    return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            // Run without the lock, so that the other thread can decode and new tasks can be
            // queued meanwhile.
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::packaged_task<Frame()>> queue_;
    /// Last, so that the threads stop before what they use goes.
    std::vector<std::jthread> threads_;
};

struct TextureCache::State {
    ByName<Frame> textures;
    ByName<Source> sheetFrames;
    std::optional<Json> sheetIndex;
    /// Decoded sheets that `image` has cut frames from.
    ByName<Image> sheetPixels;
    std::list<AsyncLoad> loads;
    /// Decodes that `prefetch` started, by file, until the file is asked for.
    ByName<std::future<Frame>> prefetched;
    /// By picture, then by mask.
    ByName<ByName<ShownFrame>> masked;

    // An image's entry can go only after its cuts have, hence the two passes.
    void forgetUnshownCuts() {
        for (auto& [image, byMask] : masked)
            std::erase_if(byMask, [](const auto& cut) { return cut.second.texture.expired(); });
        std::erase_if(masked, [](const auto& byImage) { return byImage.second.empty(); });
    }

    Source locate(TextureCache& cache, std::string_view name) {
        // The index is consulted only for a name that is neither a known frame, a loaded texture
        // nor a file. If it maps "ace" to "cards.json", that sheet is added, and the search below
        // then finds "ace" in it. An index that cannot be read is kept as an empty value, so it is
        // not read again for each name.
        if (!sheetFrames.contains(name) && !textures.contains(name) && !cache.files_.resolve(name)) {
            if (!sheetIndex)
                sheetIndex = readJson(cache.files_, kSheetIndex);
            if (const auto sheet = jsonField<std::string>(*sheetIndex, std::string(name).c_str()))
                cache.addSheet(*sheet);
        }
        const auto frame = sheetFrames.find(name);
        return frame != sheetFrames.end() ? frame->second : Source{std::string(name)};
    }
};

TextureCache::TextureCache(Files& files)
    : files_(files), state_(std::make_unique<State>()), decoders_(std::make_unique<Decoders>()) {}

// Defined here because the owning pointers need the complete `State` and `Decoders` to destroy
// them.
TextureCache::~TextureCache() = default;

Frame TextureCache::frame(std::string_view name) {
    Frame found = find(name);
    if (!found)
        reportMissing("picture", name);
    return found;
}

Frame TextureCache::find(std::string_view name) {
    const Source source = state_->locate(*this, name);
    auto texture = state_->textures.find(source.file);
    if (texture == state_->textures.end()) {
        Frame decoded;
        if (const auto started = state_->prefetched.find(source.file); started != state_->prefetched.end()) {
            // Waits if the decode is still under way. A future gives its value once, so the entry
            // goes even when decoding failed.
            decoded = started->second.get();
            state_->prefetched.erase(started);
        } else {
            decoded = decodeFrame(files_.read(source.file).value_or(""));
        }
        // Failures are not remembered: the next request reads the file again.
        if (!decoded)
            return {};
        texture = state_->textures.emplace(source.file, std::move(decoded)).first;
    }
    return source.area ? texture->second.part(*source.area) : texture->second;
}

std::optional<Image> TextureCache::image(std::string_view name) {
    const Source source = state_->locate(*this, name);
    auto sheet = state_->sheetPixels.find(source.file);
    // Whole pictures are decoded at each call and handed over; only a sheet's pixels are kept,
    // since more frames may be cut from it.
    if (!source.area || sheet == state_->sheetPixels.end()) {
        auto decoded = Image::decode(files_.read(source.file).value_or(""));
        if (!source.area || !decoded)
            return decoded;
        sheet = state_->sheetPixels.emplace(source.file, std::move(*decoded)).first;
    }
    return sheet->second.cropped(*source.area);
}

Frame TextureCache::masked(std::string_view image, std::string_view mask) {
    if (const auto byImage = state_->masked.find(image); byImage != state_->masked.end())
        if (const auto cut = byImage->second.find(mask); cut != byImage->second.end())
            if (Frame shown = cut->second.lock())
                return shown;
    const auto picture = this->image(image);
    if (!picture)
        return {};
    const auto shape = this->image(mask);
    if (!shape) {
        reportMissing("picture", mask);
        return {};
    }
    Frame cut = Frame::of(picture->maskedBy(*shape));
    if (cut) {
        // Clearing dead entries at each new cut keeps the map from growing with cuts that nothing
        // shows. The cache holds its cuts weakly, so the returned frame is what keeps this one
        // alive.
        state_->forgetUnshownCuts();
        state_->masked[std::string(image)][std::string(mask)] = {cut.texture, cut.area};
    }
    return cut;
}

bool TextureCache::addSheet(std::string_view path) {
    const Json sheet = readJson(files_, path);
    const auto texture = jsonField<std::string>(sheet, "texture");
    if (!texture) {
        reportMissing("sheet", path);
        return false;
    }
    for (const auto& [name, area] : jsonMember(sheet, "frames").items()) {
        const auto number = [&area = area](std::size_t i) { return jsonAs<float>(area[i]).value_or(0); };
        // Entries that are not arrays of four are skipped, and an element that is not a number
        // counts as 0.
        if (area.is_array() && area.size() == 4)
            state_->sheetFrames[name] = {*texture, Rect{number(0), number(1), number(2), number(3)}};
    }
    return true;
}

void TextureCache::prefetch(std::string_view name) {
    const Source source = state_->locate(*this, name);
    // Compared by file, so prefetching several frames of one sheet decodes it once.
    if (state_->textures.contains(source.file) || state_->prefetched.contains(source.file))
        return;
    auto bytes = files_.read(source.file);
    if (!bytes)
        return;
    state_->prefetched.emplace(source.file, decoders_->decode(std::move(*bytes)));
}

Subscription TextureCache::loadAsync(std::string_view path, std::function<void(const Frame&)> done) {
    auto callback = std::make_shared<decltype(done)>(std::move(done));
    // A picture already loaded still goes through the queue, with no bytes, so that its callback
    // also runs from `poll` and never inside this call.
    auto bytes = state_->textures.contains(path) ? std::string() : files_.read(path).value_or("");
    state_->loads.push_back({std::string(path), decoders_->decode(std::move(bytes)), callback});
    // Ending the subscription only empties the shared callback; the load goes on and its texture
    // is still kept.
    return Subscription([callback] { *callback = nullptr; });
}

void TextureCache::poll(bool wait) {
    // Loads that a callback starts are left for the next frame.
    for (std::size_t count = state_->loads.size(); count > 0 && !state_->loads.empty(); --count) {
        // Only the oldest load is tested, so callbacks run in the order in which loads were
        // started, even if a later one is ready first.
        if (!wait && state_->loads.front().frame.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        // Taken off the list before the callback runs, since that may start loads or clear the
        // cache.
        AsyncLoad load = std::move(state_->loads.front());
        state_->loads.pop_front();
        // `emplace` leaves a texture that `find` has loaded meanwhile in place, so frames already
        // handed out stay shared with the cache.
        if (Frame decoded = load.frame.get())
            state_->textures.emplace(load.path, std::move(decoded));
        // Called through a copy, so that a callback that ends its own subscription does not
        // destroy the function while it runs.
        if (const auto done = *load.done)
            done(frame(load.path));
    }
}

void TextureCache::remove(std::string_view path) {
    // Frames already handed out share the texture and stay drawable. The path becomes a string
    // because `std::map` erases by other key types only from C++23 on.
    state_->textures.erase(std::string(path));
    state_->prefetched.erase(std::string(path));
    state_->masked.erase(std::string(path));
    for (auto& [image, byMask] : state_->masked)
        byMask.erase(std::string(path));
}

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference.
    const auto unused = [](const auto& entry) { return entry.second.texture.use_count() <= 1; };
    std::erase_if(state_->textures, unused);
    state_->forgetUnshownCuts();
    state_->sheetPixels.clear();
    state_->prefetched.clear();
}

// Sheets added by hand are forgotten too. Decodes under way finish on their threads, and their
// results are dropped.
void TextureCache::clear() {
    *state_ = {};
}

} // namespace zq
