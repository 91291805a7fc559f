#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

// Small HTTP calls with JSON answers. They belong to no screen: wrap a callback that uses a node in `Node::guard`.
namespace zq {

/// An answer that is not JSON calls neither of these.
struct JsonCallbacks {
    std::function<void(const nlohmann::json& answer)> onSuccess;
    /// The status is 0 when no answer came.
    std::function<void(int status)> onFailure;
};

void post(const std::string& url, std::string body, JsonCallbacks callbacks, bool isJson = false);
/// Despite its name, a GET.
void requestH5Post(const std::string& url, JsonCallbacks callbacks);

/// Looks up the public address and stores it in the session object. Does nothing when no service is configured.
void requestMyIp(std::function<void(const std::string& ip)> callback = {});
/// Asks whether the address lies in a country that is served.
void requestDeviceNetWorkeAreas(std::function<void(bool allowed)> callback);

} // namespace zq
