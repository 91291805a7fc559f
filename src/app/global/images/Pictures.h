#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Capturing, saving and sharing pictures.
namespace zq {

class Node;

/// Writes what the window shows to "CaptureScreen.jpg".
void captureScreen(const std::function<void(std::optional<std::string> path)>& callback);

/// Saves a file, or the picture at an address, to the phone's album and tells the player how that went.
void saveImageToAlbum(const std::string& pathOrUrl, std::function<void(bool saved)> callback = {});

/// Writes a node to a JPEG file at the size that it has in its parent. False when it covers no whole pixel, or when the
/// file is not written.
bool writeNodeJpeg(Node& node, const std::string& path);

/// Writes a node to a JPEG file in the interim folder and hides it. An empty `fileName` is derived from the time.
void saveRenderNodeTexture(Node& node, std::string_view fileName,
                           std::function<void(bool saved, const std::string& path)> callback, float scale = 1);

/// Puts a picture where other apps can read it, and answers whether it was shared: no service takes it, so never.
bool shareCustomImgToSDK(std::string_view image);

} // namespace zq
