#include "app/login/PhoneAccounts.h"

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"

#include <algorithm>

namespace zq {
namespace {

constexpr auto kAccountsKey = "LocalPhoneLoginAccount";
constexpr auto kRememberKey = "LocalRememberPassword";
constexpr auto kKeyFile = "accounts.key";

std::optional<std::string> storedKey() {
    const auto key = files().read(files().absolute(kKeyFile));
    return key && key->size() == kSealKeySize ? key : std::nullopt;
}

/// A password that cannot be protected is not kept.
std::string protect(const std::string& password) {
    if (password.empty())
        return {};
    if (!storedKey())
        files().write(kKeyFile, secureRandomBytes(kSealKeySize));
    const auto key = storedKey();
    return key ? base64Encode(seal(*key, password)) : "";
}

std::string reveal(const std::string& stored) {
    const auto key = storedKey();
    const auto sealed = base64Decode(stored);
    return key && sealed ? unseal(*key, *sealed).value_or("") : "";
}

std::vector<PhoneAccountRecord> accountsOtherThan(const std::string& phone) {
    auto accounts = loadPhoneAccounts();
    std::erase_if(accounts, [&](const PhoneAccountRecord& account) { return account.phone == phone; });
    return accounts;
}

void save(const std::vector<PhoneAccountRecord>& accounts) {
    Json list = Json::array();
    for (const PhoneAccountRecord& account : accounts)
        list.push_back({{"phone", account.phone},
                        {"password", protect(account.password)},
                        {"lastLoginTime", account.lastLoginTime},
                        {"status", true}});
    store().setJson(kAccountsKey, list);
}

} // namespace

std::vector<PhoneAccountRecord> loadPhoneAccounts() {
    const Json list = store().getJson(kAccountsKey);
    std::vector<PhoneAccountRecord> accounts;
    if (!list.is_array())
        return accounts;
    for (const Json& record : list) {
        const auto phone = jsonField<std::string>(record, "phone");
        const bool deleted = jsonField<bool>(record, "status") == false;
        if (phone && !deleted)
            accounts.push_back({*phone, reveal(jsonField<std::string>(record, "password").value_or("")),
                                jsonField<std::int64_t>(record, "lastLoginTime").value_or(0)});
    }
    return accounts;
}

void rememberPhoneAccount(const std::string& phone, const std::string& password) {
    auto accounts = accountsOtherThan(phone);
    std::ranges::stable_sort(accounts, std::greater(), &PhoneAccountRecord::lastLoginTime);
    accounts.insert(accounts.begin(), {phone, remembersPasswords() ? password : "", wallClock().seconds()});
    save(accounts);
}

void forgetPhoneAccount(const std::string& phone) {
    save(accountsOtherThan(phone));
}

bool remembersPasswords() {
    return store().getBool(kRememberKey, true);
}

void setRemembersPasswords(bool remembers) {
    store().setBool(kRememberKey, remembers);
}

} // namespace zq
