#pragma once

#include "engine/core/Signal.h"

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zq {

/// The numbers travel in the login request.
enum class TargetPlatform { Windows = 0, Linux = 1, Mac = 2, Android = 3, iPhone = 4, iPad = 5 };

/// The phone answers it once, between frames. An empty one is passed as the handle 0.
using NativeCallback = std::function<void(const std::string& answer)>;
/// An argument or an answer; `std::monostate` is the answer of a method without a result.
using NativeValue = std::variant<std::monostate, bool, double, std::string, NativeCallback>;

/// The way to the phone's own code. This base class is the desktop's, where every call fails.
class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    [[nodiscard]] virtual TargetPlatform platform() const;

    /// Calls a static Java method by its JNI signature; nothing when the call fails.
    virtual std::optional<NativeValue> callAndroid(std::string_view className, std::string_view method,
                                                   std::string_view signature,
                                                   const std::vector<NativeValue>& arguments);
    /// Calls a class method with named arguments; nothing when the call fails.
    virtual std::optional<NativeValue> callIos(std::string_view className, std::string_view method,
                                               const std::map<std::string, NativeValue>& arguments);

    /// The iOS store's answer to a purchase, which the phone sends unasked.
    Signal<const std::string&> purchaseAnswered;
};

NativeBridge& nativeBridge();
/// Puts a phone in the desktop's place while the subscription lives.
Subscription useNativeBridge(NativeBridge& bridge);

[[nodiscard]] TargetPlatform targetPlatform();
/// "windows", "linux", "mac", "android" or "ios".
[[nodiscard]] std::string_view platformName();
[[nodiscard]] bool isAndroid();
[[nodiscard]] bool isIos();
/// Windows and Mac, where the game is developed.
[[nodiscard]] bool isDeveloperDesktop();

} // namespace zq
