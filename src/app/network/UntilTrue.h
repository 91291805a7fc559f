#pragma once

#include <functional>

namespace zq {

/// Wraps a listener so that it falls silent once it has returned true.
template <class Argument>
[[nodiscard]] std::function<void(Argument)> untilTrue(std::function<bool(Argument)> listener) {
    return [listener = std::move(listener), done = false](Argument argument) mutable {
        if (!done && listener(argument))
            done = true;
    };
}

} // namespace zq
