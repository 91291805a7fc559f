/*
 * Connects two volume sliders, their mute buttons and the account buttons to the audio manager,
 * the user data and the session. Both volumes run through the same Channel code and differ only in
 * the controls and functions they are given. A change updates the controls first, then the audio
 * and the user data, so it is heard at once, while saving waits for onCleanup.
 */
#include "app/lobby/SettingLayer.h"

#include "app/global/AudioMgr.h"
#include "app/global/GameGlobal.h"
#include "app/global/UserData.h"
#include "app/language/Language.h"
#include "app/popMsg/PopMsg.h"
#include "engine/ui/CheckBox.h"

namespace zq {
namespace {

constexpr int kVibrationOn = 0;
constexpr int kVibrationOff = 1;

// A volume of 0 also withdraws the permission to play, and anything above 0 gives it back.
void applyEffectVolume(float volume) {
    g_AudioMgrInst->setSfxVolume(volume);
    g_AudioMgrInst->setSfxVolumeIsCanPlay(volume > 0);
    g_UserDataTable->effectVolume = volume;
}

void applyMusicVolume(float volume) {
    g_AudioMgrInst->setBgmVolume(volume);
    g_AudioMgrInst->setBgmVolumeIsCanPlay(volume > 0);
    g_UserDataTable->musicVolume = volume;
}

void askLogout() {
    ShowConfirmCancelBox(Language::TIPS_LOGOUT, {.confirmFunc = [] { g_gameGlobal->switchAccount(); }});
}

void askExit() {
    ShowConfirmCancelBox(Language::isExitGame, {.confirmFunc = [] { g_gameGlobal->exitGame(); }});
}

} // namespace

void SettingLayer::onCreate() {
    createResoueceBinding({
        {"Panel_mask", [this] { close(); }},
        {"closeBtn", [this] { close(); }},
        {"panelVOn", [this] { chooseVibration(kVibrationOn); }},
        {"panelVOff", [this] { chooseVibration(kVibrationOff); }},
        {"btnLogout", askLogout},
        {"btnExit", askExit},
    });
    wire({get<Slider>("effectSlider"), get<Button>("effectBtn"), applyEffectVolume, AudioMgr::getMuteEffectVolume,
          AudioMgr::setMuteEffectVolume},
         g_AudioMgrInst->getSfxVolume());
    wire({get<Slider>("musicSlider"), get<Button>("musicBtn"), applyMusicVolume, AudioMgr::getMuteBgVolume,
          AudioMgr::setMuteBgVolume},
         g_AudioMgrInst->getBgmVolume());
    // Not offered, whatever a layout from an update says; the choice stays in the record.
    get("panelVibration").setVisible(false);
    chooseVibration(g_UserDataTable->mjCardType);

    if (isGameing_) {
        get("btnLogout").setVisible(false);
        get("btnExit").setVisible(false);
        // The other controls hang from the top edge, so the popup closes up over the empty row.
        contentBg_.setSize({contentBg_.size().width, contentBg_.size().height - get("accountRow").size().height});
    }
    showZoom(contentBg_);
}

void SettingLayer::onCleanup() {
    // A table takes the popup away when play moves on, so the volumes are kept however it goes.
    if (g_AudioMgrInst)
        g_AudioMgrInst->saveSfxVolume();
    WriteLocalConfigData();
}

void SettingLayer::wire(const Channel& channel, float volume) {
    // The handlers hold their own copy of the channel, because the one passed in is a temporary of
    // onCreate. A slider at 40 percent becomes a volume of 0.4.
    channel.slider.onChanged([channel](float percent) { channel.setVolume(percent / 100); });
    channel.muteBtn.onClick([channel] { channel.toggleMute(); });
    channel.show(volume);
    // A start at 0 is applied as well as shown, so that the permission to play is off from the
    // beginning. Other volumes are only shown, as they came from the audio manager.
    if (volume == 0)
        channel.apply(0);
}

// The choice travels in mjCardType, 0 for on and 1 for off. A stored value other than these leaves
// both boxes unchecked.
void SettingLayer::chooseVibration(int mjCardType) {
    g_UserDataTable->mjCardType = mjCardType;
    get<CheckBox>("panelVOn/CheckBox").setChecked(mjCardType == kVibrationOn);
    get<CheckBox>("panelVOff/CheckBox").setChecked(mjCardType == kVibrationOff);
}

void SettingLayer::Channel::setVolume(float volume) const {
    show(volume);
    apply(volume);
}

void SettingLayer::Channel::show(float volume) const {
    slider.setPercent(volume * 100);
    muteBtn.setImage(volume > 0 ? "kw_setting/res/statusOn.png" : "kw_setting/res/statusOff.png");
}

void SettingLayer::Channel::toggleMute() const {
    if (slider.percent() == 0)
        return setVolume(volumeBeforeMute());
    // This must come before setVolume(0), which moves the slider to 0 and so loses the old
    // position. From 70 percent, 0.7 is remembered, and the next tap finds the slider at 0 and
    // asks for that volume again.
    setVolumeBeforeMute(slider.percent() / 100);
    setVolume(0);
}

} // namespace zq
