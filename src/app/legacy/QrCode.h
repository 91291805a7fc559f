#pragma once

#include "engine/ui/Sprite.h"

// QR pictures, kept in the writable folder once they have been drawn.
namespace zq::legacy {

/// The picture of `data` above an optional caption; null when the data is empty or too long for a code.
[[nodiscard]] std::unique_ptr<Sprite> checkQrCodeFile(std::string_view data, std::string_view caption = {});

struct QrCodeOptions {
    std::string caption;
    /// The picture is scaled to this width; without one, to the parent's.
    Size box;
    std::optional<Vec2> anchor;
    /// The parent's centre by default.
    std::optional<Vec2> position;
    std::function<void()> callback;
};

void addQrCodeFileToNode(Node& parent, std::string_view data, const QrCodeOptions& options = {});

/// True when the file was there already, and then the callback has had its full path. Otherwise the callback
/// follows in a moment, provided that the file could be made.
bool createQRCodeByURL(std::string_view data, std::string_view caption = {},
                       std::function<void(const std::string& path)> callback = {});

} // namespace zq::legacy
