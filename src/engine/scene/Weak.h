#pragma once

#include <concepts>
#include <memory>

namespace zq {

/// Refers to a node, or to an interface that a node implements, and turns empty when that node is removed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <std::derived_from<T> Target>
    Weak(Target& node) : target_(&node), life_(node.life()) {}
    template <std::derived_from<T> Target>
    Weak(Target* node) : Weak(node ? Weak(*node) : Weak()) {}

    [[nodiscard]] T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !life_.expired(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

template <class T>
Weak(T&) -> Weak<T>;
template <class T>
Weak(T*) -> Weak<T>;

} // namespace zq
