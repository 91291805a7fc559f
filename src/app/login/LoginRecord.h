#pragma once

#include "app/global/format/Strings.h"
#include "app/msg/LinkMsgs.h"
#include "app/platform/SocialApi.h"

namespace zq {

/// The login request of a social account, or of a test account that passes for one.
[[nodiscard]] inline LoginMsg loginRecordOf(const SocialAnswer& account) {
    constexpr int kAndroid = 3;
    return {.password = account.photo,
            .machineCode = getMD5(account.name),
            .userName = account.name,
            .iTargetPlatfrom = kAndroid,
            .sex = account.gender,
            .unionid = account.id};
}

} // namespace zq
