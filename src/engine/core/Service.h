#pragma once

#include "engine/core/Subscription.h"

#include <cassert>
#include <memory>
#include <vector>

namespace zq {

/// The global name of a process-wide service: `inline constinit Service<AudioMgr> g_AudioMgrInst;`.
/// It owns nothing and is empty until `services().install` has built the service.
template <class T>
class Service {
public:
    explicit operator bool() const { return instance_ != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        assert(instance_ && "this service has not been installed");
        return *instance_;
    }

private:
    friend class Services;
    T* instance_ = nullptr;
};

/// Owns the services. They end in the reverse order of their installation, so a restart or a test starts afresh.
class Services {
public:
    ~Services() { clear(); }

    /// Builds a service, in place of the one that had this name. `Impl` may be a class derived from `T`.
    template <class Impl, class T, class... Args>
    Impl& installAs(Service<T>& name, Args&&... args) {
        remove(name);
        auto instance = std::make_shared<Impl>(std::forward<Args>(args)...);
        name.instance_ = instance.get();
        installed_.push_back({&name, Subscription([&name, instance] { name.instance_ = nullptr; })});
        return *instance;
    }

    template <class T, class... Args>
    T& install(Service<T>& name, Args&&... args) {
        return installAs<T>(name, std::forward<Args>(args)...);
    }

    /// Builds a service unless it exists.
    template <class T, class... Args>
    T& require(Service<T>& name, Args&&... args) {
        return name ? *name : install(name, std::forward<Args>(args)...);
    }

    template <class T>
    void remove(Service<T>& name) {
        std::erase_if(installed_, [&](const Entry& entry) { return entry.name == &name; });
    }

    void clear() {
        while (!installed_.empty())
            installed_.pop_back();
    }

private:
    struct Entry {
        const void* name;
        Subscription life;
    };

    std::vector<Entry> installed_;
};

Services& services();

} // namespace zq
