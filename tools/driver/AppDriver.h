#pragma once

#include "driver/Driver.h"

namespace zq {

/// A driver with the app's services as they are once the start screens have run, and no screen yet.
class AppDriver : public Driver {
public:
    /// `settings` is what a settings file would hold.
    explicit AppDriver(std::string_view settings = "{}", const DriverOptions& options = {});

    /// The text of the toast, or of the frontmost message box; empty when there is none.
    [[nodiscard]] std::string toast() const;
    [[nodiscard]] std::string boxText() const;
};

} // namespace zq
