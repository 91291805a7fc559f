#pragma once

#include "app/global/images/CircleSprite.h"

#include <optional>
#include <string>

// Pictures by address. A target that has been removed when its picture arrives is left alone.
namespace zq {

class Sprite;

/// The packaged or cached picture that an address names, else the place where its download is kept.
[[nodiscard]] std::string getImgPath(std::string_view url);

struct AvatarOptions {
    /// The player's own avatar, which has a file of its own.
    bool own = false;
    std::function<void(Node&)> callback;
    std::string mask{kAvatarMask};
    bool prior = false;
};

/// Shows an avatar cut to a mask. Another player's is the default avatar until it has arrived.
void requestHttpImage(const std::string& url, Node& target, AvatarOptions options = {});
/// Shows an avatar whole, as large as the target was.
void requestHttpImageWithNoCut(const std::string& url, Sprite& target, bool own = false, bool prior = false);

struct UrlImageOptions {
    bool prior = false;
    /// The target takes the picture's size instead of keeping its own.
    bool noScale = false;
    std::function<void(const std::string& path)> onSuccess;
};

/// Shows a picture that is cached only until the next login.
void requestUrlImg(const std::string& url, Sprite& target, UrlImageOptions options = {});

/// The name under which such a picture is cached.
[[nodiscard]] std::string interimImageName(std::string_view url);

/// Fetches a picture for sharing, past the queue and the cache. An empty `fileName` is derived from the address.
void getImgWithUrl(const std::string& url, std::string_view fileName,
                   std::function<void(std::optional<std::string> path)> callback);

} // namespace zq
