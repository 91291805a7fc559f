#pragma once

#include "engine/core/Geometry.h"

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Extensions for any screen: line breaking, custom events and GPS distances.
namespace zq {

class Node;

/// The size of a typical character of each kind.
struct FontConfig {
    Size upperEnSize, cnSize, lowerEnSize, numSize, spSize;
};

/// Measured once for each font and size.
[[nodiscard]] FontConfig getFontConfig(std::string_view fontFile, float size = 24);
/// Breaks a text before each character that would overrun `maxWidth`, when that is above 0.
[[nodiscard]] std::string stringLineFeed(std::string_view text, const FontConfig& sizes, float maxWidth);
[[nodiscard]] std::string lineFeedStr(std::string_view text, float maxWidth, std::string_view fontFile,
                                      float size = 24);

using CustomEventCallback = std::function<void(std::string_view eventName, const std::any& data)>;

/// Listens for as long as the node lives, and while it is on stage. The frontmost node hears first, `EventMgr` last.
void addCustomEventListener(Node& node, std::string_view eventName, CustomEventCallback callback);
/// Every listener has run when this returns.
void sendCustomEvent(std::string_view eventName, const std::any& data = {});

/// Dims the node while the selected card is the one in its tag.
void addHandCardSelectListener(Node& node);
void sendHandCardSelectEvt(int cardValue);

/// In kilometres.
inline constexpr double EARTH_RADIUS = 6378.137;

/// Latitude and longitude, in degrees.
struct GpsPosition {
    double px = 0;
    double py = 0;
};

[[nodiscard]] bool isGPSOn(GpsPosition position = {});
[[nodiscard]] bool isTowGpsOk(GpsPosition first, GpsPosition second);
/// Along the great circle, in whole metres.
[[nodiscard]] int getGPSDisTance(GpsPosition first, GpsPosition second);
/// "9999m", then "10km".
[[nodiscard]] std::string formatDistanceNum(std::optional<int> metres);

} // namespace zq
