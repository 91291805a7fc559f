#pragma once

#include <functional>

namespace zq {

/// A widget's callback. It may be replaced while it runs, and a cloned widget starts without one.
template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(const Handler&) {}
    Handler& operator=(const Handler&) = delete;
    Handler& operator=(std::function<void(Args...)> function) {
        function_ = std::move(function);
        return *this;
    }

    void operator()(Args... args) const {
        if (const auto function = function_)
            function(args...);
    }

private:
    std::function<void(Args...)> function_;
};

} // namespace zq
