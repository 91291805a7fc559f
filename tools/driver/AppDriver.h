#pragma once

#include "app/boot/Client.h"
#include "driver/Driver.h"

namespace zq {

/// A driver with the app's services as they are once the start screens have run, and no screen yet.
class AppDriver : public Driver {
public:
    /// `settings` is what a settings file would hold.
    explicit AppDriver(std::string_view settings = "{}", const DriverOptions& options = {});

    /// Drops every scene and builds the services anew; quicker than a new driver, which would load the pictures again.
    void startOver(std::string_view settings = "{}");

    /// The text of the toast, or of the frontmost message box; empty when there is none.
    [[nodiscard]] std::string toast() const;
    /// The same, once the toast has gone again, so that the next one can show.
    std::string takeToast();
    [[nodiscard]] std::string boxText() const;
    /// Lets a box open, taps one of its buttons, and lets the box close.
    void answerBox(std::string_view button = "confirmBtn");

protected:
    /// Installs nothing.
    explicit AppDriver(const DriverOptions& options, std::nullptr_t) : Driver(options) {}
};

/// A driver of the whole client: it boots as the program does, and restarts when the app asks for that.
class ClientDriver : public AppDriver {
public:
    /// `prepare` runs before the boot, to fill the store or the writable folder.
    explicit ClientDriver(std::string_view settings = "{}", const DriverOptions& options = {},
                          const std::function<void()>& prepare = {});

private:
    void betweenFrames() override { client_->betweenFrames(); }

    std::optional<Client> client_;
};

} // namespace zq
