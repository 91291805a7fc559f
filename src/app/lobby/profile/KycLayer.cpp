/*
 * Runs a form whose texts form one JSON record in the key-value store and whose photos are files
 * in the writable directory. initUi binds the controls and fills the fields from the record, and
 * localSave writes them back. Photos bypass that record: pickPhoto gives the platform a fixed path
 * for each side, and the callback leads to showPhoto, which draws the file on that side's button.
 */
#include "app/lobby/profile/KycLayer.h"

#include "app/language/Language.h"
#include "app/platform/Platform.h"
#include "app/popMsg/PopMsg.h"
#include "engine/core/Json.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Widgets.h"

#include <fmt/core.h>

namespace zq {
namespace {

constexpr auto kRecordKey = "kycInfo";
constexpr int kSavedFields = 4;
constexpr int kChoices = 4;

// Loading and saving both take their member names from here, so field 3 is "str3" each way.
// Another scheme would no longer find the records already on devices.
std::string memberName(int fieldNumber) {
    return fmt::format("str{}", fieldNumber);
}

/// The phone answers with the JSON text {"result": 0, "imgPath": ...}. Only the path that was asked for is ever read.
bool photoWasStored(const std::string& answer) {
    const auto record = parseJson(answer);
    return record && jsonField<int>(*record, "result") == 0;
}

/// The phone layer writes with its own permissions; our writes are for the owner alone.
void makeOwnerOnly(const std::string& path) {
    // Nothing is written when the file cannot be read, so a pick that stored no photo does not
    // leave an empty file.
    if (const auto photo = files().read(path))
        files().write(path, *photo);
}

} // namespace

void KycLayer::initUi() {
    createResoueceBinding({
        {"btnClose", [this] { closeView(); }},
        {"submitBtn", [this] { localSave(); }},
        {"identityBtn_1", [this] { pickPhoto(Side::front); }},
        {"identityBtn_2", [this] { pickPhoto(Side::back); }},
    });
    wireDropDown();

    const Json record = store().getJson(kRecordKey);
    // A member that is missing from the record gives an empty field, as on the first visit.
    for (int number = 1; number <= kSavedFields; ++number)
        field(number).setText(jsonField<std::string>(record, memberName(number).c_str()).value_or(""));
}

void KycLayer::wireDropDown() {
    Node& dxSp = get("dxSp");
    get("xlBtn").onClick([&dxSp] { dxSp.setVisible(!dxSp.visible()); });
    for (int number = 1; number <= kChoices; ++number) {
        auto& choice = dxSp.get<Button>(fmt::format("btn_{}", number));
        choice.onClick([this, &choice] { get<Label>("stateBtn/text").setText(choice.text()); });
    }
}

void KycLayer::localSave() const {
    Json record = Json::object();
    for (int number = 1; number <= kSavedFields; ++number)
        record[memberName(number)] = field(number).text();
    store().setJson(kRecordKey, record);
    // The toast waits for the flush, so the player is told of success only when the store reports
    // it.
    ShowToastMsg(store().flush() ? Language::KYC_SAVED : Language::KYC_NOT_SAVED);
}

void KycLayer::pickPhoto(Side side) {
    const std::string path = files().writablePath() + (side == Side::front ? "front_licence.jpg" : "back_licence.jpg");
    // The answer may arrive after the form has closed, hence the weak reference. The path is
    // copied because the file's permissions are dealt with even then.
    Platform::getPhotoFromAlbum(path, [form = Weak(*this), side, path](const std::string& answer) {
        makeOwnerOnly(path);
        // The front falls back on an earlier pick.
        if (form && (side == Side::front || photoWasStored(answer)))
            form->showPhoto(side, path);
    });
}

void KycLayer::showPhoto(Side side, const std::string& path) {
    auto image = textures().image(path);
    // A file that gives no image leaves the button and its hint as they were.
    if (!image)
        return;
    Node& button = get(side == Side::front ? "identityBtn_1" : "identityBtn_2");
    const Size room = button.size();
    // A camera's picture at its natural size would cover the whole form.
    const float fit = std::min({1.0f, room.width / image->size().width, room.height / image->size().height});
    // The front keeps its proportions: a picture of 1200 by 600 on a button of 300 by 200 gets a
    // fit of 0.25 and is shown at 300 by 150. A smaller picture is not enlarged. The back takes
    // the button's whole size, whatever its proportions.
    const Size shown = side == Side::front ? Size{image->size().width * fit, image->size().height * fit} : room;

    auto& photo = button.add<Sprite>(Frame::of(std::move(*image)));
    photo.setName("photo");
    photo.setAnchor({});
    photo.setSize(shown);
    button.get("hint").setVisible(false);
}

EditBox& KycLayer::field(int number) const {
    return get<EditBox>(fmt::format("TextField_{}/TextField", number));
}

} // namespace zq
