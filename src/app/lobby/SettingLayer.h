#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Gauges.h"
#include "packages/mvc/ZoomPopup.h"

namespace zq {

/// Volumes, logout and exit. Opened from a table, it offers only the volumes.
class SettingLayer : public ZoomPopup {
public:
    static constexpr auto RESOURCE_FILENAME = "kw_setting/csd/SettingLayer.csb";

    explicit SettingLayer(bool isGameing = false) : ZoomPopup(RESOURCE_FILENAME), isGameing_(isGameing) {}

private:
    /// The controls of one volume, and what they act on.
    struct Channel {
        Slider& slider;
        Button& muteBtn;
        void (*apply)(float volume);
        float (*volumeBeforeMute)();
        void (*setVolumeBeforeMute)(float volume);

        void setVolume(float volume) const;
        void show(float volume) const;
        void toggleMute() const;
    };

    void onCreate() override;
    void onCleanup() override;

    static void wire(const Channel& channel, float volume);
    void chooseVibration(int mjCardType);

    bool isGameing_;
    Node& contentBg_ = get("contentBg");
};

} // namespace zq
