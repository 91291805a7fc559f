#include "app/platform/SocialApi.h"

#include "app/platform/Platform.h"
#include "engine/core/Json.h"

#include <charconv>

namespace zq {
namespace {

/// The services send ids and the sex code now as texts, now as numbers.
std::string textOf(const Json& record, const char* key) {
    const Json& value = jsonMember(record, key);
    return value.is_number() ? toText(value) : jsonAs<std::string>(value).value_or("");
}

SocialAnswer decode(const Json& record) {
    SocialAnswer answer{.id = textOf(record, "id"), .name = textOf(record, "name"), .photo = textOf(record, "photo")};
    if (const std::string status = textOf(record, "status"); status == "success")
        answer.status = SocialStatus::success;
    else if (status == "cancel")
        answer.status = SocialStatus::cancel;
    const std::string gender = textOf(record, "gender");
    std::from_chars(gender.data(), gender.data() + gender.size(), answer.gender);
    return answer;
}

Platform::Callback decoding(SocialCallback callback) {
    return [callback = std::move(callback)](const std::string& text) {
        if (const auto record = parseJson(text); callback && record && record->is_object())
            callback(decode(*record));
    };
}

} // namespace

void FacebookApi::FacebookLogin(SocialCallback callback) {
    Platform::FacebookLogin(decoding(std::move(callback)));
}

void FacebookApi::FacebookLogout() {
    Platform::FacebookLogout();
}

void FacebookApi::FacebookShare(const std::string& address, SocialCallback callback) {
    Platform::FacebookShare(address, decoding(std::move(callback)));
}

void GoogleApi::GoogleLogin(SocialCallback callback) {
    Platform::GoogleLogin(decoding(std::move(callback)));
}

void GoogleApi::GoogleLogout() {
    Platform::GoogleLogout();
}

} // namespace zq
