#include "app/msg/Cmd.h"

#include <fmt/core.h>

namespace zq {

std::optional<std::string_view> cmdKey(Cmd cmd) {
    // Two keys with one id would be two equal case labels, which do not compile.
    switch (cmd) {
#define ZQ_CMD(key, id)                                                                                                \
    case Cmd::key:                                                                                                     \
        return #key;
#include "app/msg/Commands.def"
#undef ZQ_CMD
    }
    return std::nullopt;
}

std::string cmdLabel(Cmd cmd, ConstantNamer fallback) {
    auto key = cmdKey(cmd);
    if (!key && fallback)
        key = fallback(static_cast<int>(cmd));
    return key ? std::string(*key) : fmt::format("{:X}", static_cast<std::uint32_t>(cmd));
}

} // namespace zq
