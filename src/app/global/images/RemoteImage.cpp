#include "app/global/images/RemoteImage.h"

#include "app/global/Errands.h"
#include "app/global/UserData.h"
#include "app/global/format/Strings.h"
#include "app/global/images/ImageDownloader.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

namespace zq {
namespace {

constexpr std::string_view kAvatarFolder = "temp";
constexpr std::string_view kShareFolder = "_shareImgFile";
constexpr std::string_view kDefaultAvatar = "noplist/headframe_default.png";

using OnPath = std::function<void(const std::string& path)>;

/// Addresses come from the server, so they may name a resource or a cached picture and no other file.
std::optional<std::string> localPicture(std::string_view url) {
    for (const auto folder : {kAvatarFolder, kShareFolder, kInterimImageFolder, kKeptImageFolder})
        if (const std::string root = files().absolute(folder) + "/"; url.starts_with(root))
            return isContainedPath(url.substr(root.size())) ? files().resolve(url) : std::nullopt;
    return isContainedPath(url) ? files().resolve(url) : std::nullopt;
}

std::string avatarPath(std::string_view url, bool own) {
    const std::string& ownFile = g_UserDataTable->headImgPng;
    return own && isContainedPath(ownFile) ? files().absolute(ownFile) : getImgPath(url);
}

void showWhole(Sprite& target, const std::string& path, bool keepSize) {
    const Frame picture = textures().find(path);
    const Size before = target.size();
    if (!picture)
        return;
    target.setFrame(picture);
    if (keepSize && before.width > 0 && before.height > 0)
        target.setScale({target.scale().x * before.width / target.size().width,
                         target.scale().y * before.height / target.size().height});
}

/// A final number in an avatar's address is its size in pixels.
std::string smallAvatarUrl(const std::string& url) {
    const auto slash = url.rfind('/');
    if (slash == std::string::npos || !std::ranges::all_of(url.substr(slash + 1), is_number))
        return url;
    return url.substr(0, slash) + "/96";
}

} // namespace

std::string getImgPath(std::string_view url) {
    return localPicture(url).value_or(
        files().absolute(fmt::format("{}/{}.png", kAvatarFolder, getMD5(fmt::format("{}[urlImg2018]", url)))));
}

std::string interimImageName(std::string_view url) {
    return fmt::format("d_other_{}.png", getMD5(url));
}

void requestHttpImage(const std::string& url, Node& target, AvatarOptions options) {
    if (url.empty())
        return;
    const auto putIn = target.guard([&target, options](std::string_view image) {
        createCircleSprite(image, options.mask, target, options.callback);
    });
    const std::string path = avatarPath(url, options.own);
    if (!options.own && !files().exists(path))
        createCircleSprite(kDefaultAvatar, options.mask, target, options.callback);
    downloadRemoteImage(url, {.saveName = path, .onSuccess = putIn, .prior = options.prior});
}

void requestHttpImageWithNoCut(const std::string& url, Sprite& target, bool own, bool prior) {
    const std::string address = smallAvatarUrl(url);
    const auto putIn = target.guard([&target](const std::string& path) { showWhole(target, path, true); });
    downloadRemoteImage(address, {.saveName = avatarPath(address, own), .onSuccess = putIn, .prior = prior});
}

void requestUrlImg(const std::string& url, Sprite& target, UrlImageOptions options) {
    const OnPath putIn = target.guard([&target, options](const std::string& path) {
        showWhole(target, path, !options.noScale);
        if (options.onSuccess)
            options.onSuccess(path);
    });
    downloadRemoteImage(url, {.saveName = localPicture(url).value_or(interimImageName(url)),
                              .onSuccess = putIn,
                              .prior = options.prior,
                              .isInterim = true});
}

void getImgWithUrl(const std::string& url, std::string_view fileName,
                   std::function<void(std::optional<std::string>)> callback) {
    const std::string name = fileName.empty() ? getMD5(url) + ".png" : std::string(fileName);
    if (!isContainedPath(name) || !files().createDirectory(kShareFolder)) {
        logError("cannot store \"{}\" in {}", name, kShareFolder);
        return callback(std::nullopt);
    }
    const std::string path = files().absolute(fmt::format("{}/{}", kShareFolder, name));
    fetch({.url = url}, [path, callback](const HttpResponse& response) {
        callback(succeeded(response) && files().write(path, response.body) ? std::optional(path) : std::nullopt);
    });
}

} // namespace zq
