#pragma once

// The phone accounts that this device remembers. Passwords are stored encrypted, under a key that is made on first use
// and kept in a file of its own.

#include <cstdint>
#include <string>
#include <vector>

namespace zq {

struct PhoneAccountRecord {
    std::string phone;
    /// Empty when it was not to be remembered, or cannot be decrypted.
    std::string password;
    /// Seconds since the epoch.
    std::int64_t lastLoginTime = 0;
};

/// Newest login first. What cannot be read is left out.
[[nodiscard]] std::vector<PhoneAccountRecord> loadPhoneAccounts();

/// Makes this the newest account, in place of an earlier record of the phone. The password is kept only if the user
/// wants passwords remembered.
void rememberPhoneAccount(const std::string& phone, const std::string& password);
void forgetPhoneAccount(const std::string& phone);

[[nodiscard]] bool remembersPasswords();
void setRemembersPasswords(bool remembers);

} // namespace zq
