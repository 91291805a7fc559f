#pragma once

#include <string>

namespace zq {

/// Boots the app on the running engine, and again whenever it asks for a restart.
class Client {
public:
    /// `settingsJson` is what a settings file holds. Throws `std::invalid_argument` when that is wrong.
    explicit Client(std::string settingsJson);

    /// To be called after every frame.
    void betweenFrames() const;

private:
    void boot() const;

    std::string settingsJson_;
};

} // namespace zq
