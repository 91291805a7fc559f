#pragma once

#include "engine/ui/EditBox.h"
#include "packages/mvc/ZoomPopup.h"

namespace zq {

enum class FunnelStep;
enum class Validity;

/// Of the login scene's popups in the scene, and of theirs in them.
inline constexpr int kLoginPopupZOrder = 100;

/// What login, registration and reset have in common: a phone field, a password field with its eye, a close button.
class PhonePopup : public ZoomPopup {
protected:
    /// Seconds before another one-time code may be asked for.
    static constexpr int kCodeSeconds = 30;

    explicit PhonePopup(std::string_view layout);

    /// Counts a step of the funnel whenever editing ends.
    static void countEdits(EditBox& field, FunnelStep step);

    /// These show what is wrong in a toast.
    [[nodiscard]] static bool accept(Validity validity, std::string_view ifEmpty, std::string_view ifInvalid = {});
    [[nodiscard]] bool acceptPhone() const;
    [[nodiscard]] bool acceptPassword() const;

    EditBox& phone_ = get<EditBox>("phoneValue");
    EditBox& password_ = get<EditBox>("passwordValue");

private:
    void refreshPassword(bool pswVisible);
};

} // namespace zq
