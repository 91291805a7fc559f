#pragma once

#include <functional>
#include <string>

namespace zq {

enum class SocialStatus { success, cancel, error };

/// The answer to a sign-in; that to a share has only the status.
struct SocialAnswer {
    SocialStatus status = SocialStatus::error;
    std::string id;
    std::string name;
    int gender = 0;
    /// The address of the user's picture.
    std::string photo;
};

/// Not called off Android, nor for an answer that cannot be read. The screen that asked may have gone by then.
using SocialCallback = std::function<void(const SocialAnswer&)>;

namespace FacebookApi {
void FacebookLogin(SocialCallback callback);
void FacebookLogout();
void FacebookShare(const std::string& address, SocialCallback callback = {});
} // namespace FacebookApi

namespace GoogleApi {
void GoogleLogin(SocialCallback callback);
void GoogleLogout();
} // namespace GoogleApi

} // namespace zq
