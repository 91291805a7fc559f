/*
 * Decides which bridge to the phone's code is in use and answers the platform questions from it.
 * The questions all go through nativeBridge() on every call, so installing another bridge changes
 * their answers at once.
 */
#include "host/NativeBridge.h"

namespace zq {
namespace {

constinit NativeBridge* phone = nullptr;

} // namespace

TargetPlatform NativeBridge::platform() const {
    return TargetPlatform::Linux;
}

std::optional<NativeValue> NativeBridge::callAndroid(std::string_view, std::string_view, std::string_view,
                                                     const std::vector<NativeValue>&) {
    return std::nullopt;
}

std::optional<NativeValue> NativeBridge::callIos(std::string_view, std::string_view,
                                                 const std::map<std::string, NativeValue>&) {
    return std::nullopt;
}

NativeBridge& nativeBridge() {
    static NativeBridge desktop;
    return phone ? *phone : desktop;
}

Subscription useNativeBridge(NativeBridge& bridge) {
    // Puts back the bridge that was there before, not null, so nested uses unwind correctly if
    // they end in reverse order.
    return Subscription([previous = std::exchange(phone, &bridge)] { phone = previous; });
}

TargetPlatform targetPlatform() {
    return nativeBridge().platform();
}

std::string_view platformName() {
    // Indexed by the enum's number, so the order must follow TargetPlatform: iPhone 4 and iPad 5
    // both give "ios".
    constexpr std::string_view names[] = {"windows", "linux", "mac", "android", "ios", "ios"};
    return names[static_cast<int>(targetPlatform())];
}

bool isAndroid() {
    return targetPlatform() == TargetPlatform::Android;
}

bool isIos() {
    return targetPlatform() == TargetPlatform::iPhone || targetPlatform() == TargetPlatform::iPad;
}

bool isDeveloperDesktop() {
    return targetPlatform() == TargetPlatform::Windows || targetPlatform() == TargetPlatform::Mac;
}

} // namespace zq
