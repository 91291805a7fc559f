/*
 * Plays the native side of a phone for tests. Both platform calls flatten their arguments into one
 * line of text through `receive`, then share `answer`, which records the call and returns the
 * scripted result.
 */
#include "support/ScriptedPhone.h"

namespace zq {

std::optional<NativeValue> ScriptedPhone::callAndroid(std::string_view className, std::string_view method,
                                                      std::string_view signature,
                                                      const std::vector<NativeValue>& arguments) {
    std::string details(signature);
    for (const NativeValue& argument : arguments)
        details += ' ' + receive(argument);
    return answer(className, method, details);
}

std::optional<NativeValue> ScriptedPhone::callIos(std::string_view className, std::string_view method,
                                                  const std::map<std::string, NativeValue>& arguments) {
    std::string details;
    // The map is sorted, so arguments appear by name and not in the caller's order.
    for (const auto& [name, argument] : arguments)
        details += ' ' + name + '=' + receive(argument);
    return answer(className, method, details);
}

std::string ScriptedPhone::receive(const NativeValue& argument) {
    const auto* handle = std::get_if<NativeCallback>(&argument);
    if (!handle)
        return std::get<std::string>(argument);
    // An empty callback is stored too and replaces the one from an earlier call.
    callback = *handle;
    return callback ? "<callback>" : "0";
}

std::optional<NativeValue> ScriptedPhone::answer(std::string_view className, std::string_view method,
                                                 const std::string& details) {
    calledClass = className;
    // Recorded before the failure check, so failed calls are listed as well. `failing` wins over
    // an entry in `answers`.
    calls_.push_back(std::string(method) + details);
    if (failing.contains(method))
        return std::nullopt;
    const auto scripted = answers.find(method);
    return scripted == answers.end() ? NativeValue() : scripted->second;
}

} // namespace zq
