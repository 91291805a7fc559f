#include "app/global/WebCalls.h"

#include "app/global/Config.h"
#include "app/global/Errands.h"
#include "app/global/GameGlobal.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace zq {
namespace {

/// The look-up services answer browsers only.
constexpr auto kUserAgent = "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:43.0) Gecko/20100101 Firefox/43";
/// As long as a request may take by default: a server that trickles its answer must not hold a call for ever.
constexpr double kTimeLimit = 10;

/// `onFailed` hears what went wrong, beside the status that `onFailure` gets.
void fetchJson(const HttpRequest& request, JsonCallbacks callbacks,
               std::function<void(const HttpResponse&)> onFailed = {}) {
    fetchWithin(kTimeLimit, request, [callbacks = std::move(callbacks), onFailed](const HttpResponse& response) {
        if (!succeeded(response)) {
            if (callbacks.onFailure)
                callbacks.onFailure(response.status);
            if (onFailed)
                onFailed(response);
        } else if (const auto answer = parseJson(response.body); answer && callbacks.onSuccess) {
            callbacks.onSuccess(*answer);
        }
    });
}

void get(const std::string& url, std::function<void(const Json&)> callback) {
    const auto onSuccess = [callback = std::move(callback)](const Json& answer) {
        printLine(toText(answer));
        callback(answer);
    };
    // A status says enough; an exchange that failed names its kind.
    fetchJson({.url = url, .headers = {{"User-Agent", kUserAgent}}}, {onSuccess}, [url](const HttpResponse& response) {
        logInfo("get {} error : {}{}", url, response.status,
                response.status == 0 ? fmt::format(" ({})", describe(response)) : "");
    });
}

/// A text of a look-up's `data`; empty unless the answer has the code of success.
std::string lookedUp(const Json& answer, int successCode, const char* key) {
    if (jsonField<int>(answer, "code") != successCode)
        return {};
    return jsonField<std::string>(jsonMember(answer, "data"), key).value_or("");
}

} // namespace

void post(const std::string& url, std::string body, JsonCallbacks callbacks, bool isJson) {
    fetchJson({.url = url, .body = std::move(body), .headers = {{"Content-Type", isJson ? "application/json" : ""}}},
              std::move(callbacks));
}

void requestH5Post(const std::string& url, JsonCallbacks callbacks) {
    fetchJson({.url = url}, std::move(callbacks));
}

void requestMyIp(std::function<void(const std::string&)> callback) {
    const std::string& service = g_config->G_IP_LOOKUP_URL;
    if (service.empty())
        return;
    const char joint = service.find('?') == std::string::npos ? '?' : '&';
    get(fmt::format("{}{}app={}", service, joint, urlEncode(g_config->G_IP_LOOKUP_APP)),
        [callback](const Json& answer) {
            const std::string ip = lookedUp(answer, 0, "ip");
            g_gameGlobal->setMyIp(ip);
            if (callback)
                callback(ip);
        });
}

void requestDeviceNetWorkeAreas(std::function<void(bool)> callback) {
    if (!g_config->G_IP_COUNTRY_URL.empty())
        get(g_config->G_IP_COUNTRY_URL + "/ip-info",
            [callback](const Json& answer) { callback(lookedUp(answer, 200, "countryCode") != "CN"); });
}

} // namespace zq
