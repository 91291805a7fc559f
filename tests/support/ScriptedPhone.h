#pragma once

#include "host/NativeBridge.h"

#include <set>

namespace zq {

/// Makes the app run on the given platform for as long as it lives. Create it before the app.
class ScriptedPhone : public NativeBridge {
public:
    explicit ScriptedPhone(TargetPlatform platform) : platform_(platform) {}

    /// What each method answers; the others succeed without a result.
    std::map<std::string, NativeValue, std::less<>> answers;
    /// The methods whose calls fail.
    std::set<std::string, std::less<>> failing;

    /// The calls since the last `takeCalls`, such as "name(Ljava/lang/String;I)V text <callback>" on Android and
    /// "name key=text" on iOS.
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }
    /// The class that the last call went to.
    std::string calledClass;
    /// The callback that was handed over last.
    NativeCallback callback;

    [[nodiscard]] TargetPlatform platform() const override { return platform_; }
    std::optional<NativeValue> callAndroid(std::string_view className, std::string_view method,
                                           std::string_view signature,
                                           const std::vector<NativeValue>& arguments) override;
    std::optional<NativeValue> callIos(std::string_view className, std::string_view method,
                                       const std::map<std::string, NativeValue>& arguments) override;

private:
    std::string receive(const NativeValue& argument);
    std::optional<NativeValue> answer(std::string_view className, std::string_view method, const std::string& details);

    TargetPlatform platform_;
    std::vector<std::string> calls_;
    Subscription inUse_ = useNativeBridge(*this);
};

} // namespace zq
