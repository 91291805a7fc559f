/*
 * Checks the player's profile popup and the identity form behind KycLayer through taps, typed text
 * and scripted server or phone answers. The profile tests pick an avatar, submit it and then feed
 * in an acknowledgement, because the stored avatar changes on the answer and not on the tap. The
 * form tests save to the key-value store, reopen the layer and compare what comes back. The photo
 * test plays the phone's part and looks at the files on disk.
 */
#include "LobbyFixture.h"
#include "app/lobby/LocalPlayer.h"
#include "app/lobby/profile/KycLayer.h"
#include "app/lobby/profile/UserInfoLayer.h"
#include "app/msg/AccountMsgs.h"
#include "engine/core/Json.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/scene/Capture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "support/ScriptedPhone.h"

#include <filesystem>
#include <fmt/core.h>

namespace zq {
namespace {

using testing::ElementsAre;

struct Profile : LobbyFixture {
    // Lists the tags of the avatars whose status mark is visible, so a test sees both a wrong mark
    // and a second one left behind.
    std::vector<int> marked() {
        std::vector<int> numbers;
        for (const Node* item : app.get<ListView>("headList").items())
            if (item->get("status").visible())
                numbers.push_back(item->tag());
        return numbers;
    }
    // Avatar numbers start at 1 and list positions at 0. A number outside the list makes at()
    // throw instead of tapping something else.
    void choose(int number) { app.tap(*app.get<ListView>("headList").items().at(number - 1)); }
    bool canSubmit() { return app.get<Button>("btnSubmitHead").enabled(); }
    /// The large picture, as drawn.
    std::vector<Color> preview() {
        const Image image = captureNode(app.get("Panel_1/head"));
        return {image.data(), image.data() + static_cast<std::ptrdiff_t>(image.width()) * image.height()};
    }
    /// What the large picture shows for a player with this avatar.
    std::vector<Color> previewOf(int headImg) {
        signIn("Asha", headImg);
        app.show<UserInfoLayer>();
        auto look = preview();
        // Clearing the record lets the caller go on without a player. A test that needs one signs
        // in again after taking its reference pictures.
        g_gameGlobal->setMyselfInfo({});
        return look;
    }
};

TEST_F(Profile, ItOpensWithoutAPlayerRecordAndSaysThatNothingCanChange) {
    const auto lobbyAvatar = previewOf(kLobbyAvatar);
    // Only the id is stored here and no player record exists, so the popup takes the id from the
    // store and falls back to the lobby avatar.
    store().setString("userId", "20001234");
    app.show<UserInfoLayer>();
    EXPECT_EQ(app.text("idBg/id"), "20001234");
    EXPECT_THAT(marked(), ElementsAre(kLobbyAvatar));
    EXPECT_EQ(preview(), lobbyAvatar);
    choose(kLobbyAvatar);
    EXPECT_FALSE(canSubmit());
    // Another avatar can still be picked and submitted, but without a record the tap ends in the
    // failure toast.
    choose(2);
    app.tap("btnSubmitHead");
    EXPECT_EQ(app.toast(), Language::UPDATEPLAYERINFO_FAILD);

    app.tapAt({10, 10});
    app.settle();
    EXPECT_FALSE(app.find<UserInfoLayer>());
}

TEST_F(Profile, TheAvatarNumberWrapsForTheMarkButNotForTheButton) {
    // The mark wraps into 1 to 24, so a stored 0 marks 24 and a stored 25 marks 1. The button
    // compares the pick with the raw stored number: 24 over a stored 0 counts as a change, 3 over
    // 3 does not.
    for (const auto& [headImg, image] : {std::pair(0, 24), {24, 24}, {25, 1}, {3, 3}}) {
        signIn("Asha", headImg);
        app.show<UserInfoLayer>();
        EXPECT_THAT(marked(), ElementsAre(image)) << headImg;
        EXPECT_FALSE(canSubmit());
        choose(image);
        EXPECT_EQ(canSubmit(), headImg != image) << headImg;
    }
}

TEST_F(Profile, TheLargePictureShowsTheAvatarPicked) {
    const auto second = previewOf(2);
    const auto fifth = previewOf(5);
    // If both reference pictures were equal, the comparisons below would pass whatever the popup
    // drew.
    ASSERT_NE(second, fifth);
    signIn("Asha", 5);
    app.show<UserInfoLayer>();
    choose(2);
    EXPECT_EQ(preview(), second);
    choose(5);
    EXPECT_EQ(preview(), fifth);
}

TEST_F(Profile, OnlyTheServersConsentChangesTheAvatar) {
    const RecordingConnection link;
    signIn("Asha Verma Krishnan");
    app.show<UserInfoLayer>();
    // Spaces are dropped and a long name is cut and ended with two dots. The pattern leaves up to
    // three characters open, so the exact cut is not pinned down.
    EXPECT_THAT(app.text("nameBg/name"), testing::MatchesRegex(R"(AshaVerma.{0,3}\.\.)"));
    EXPECT_EQ(app.text("idBg/id"), "4821");
    choose(2);
    choose(5);
    app.tap("btnSubmitHead");
    EXPECT_EQ(link.last<UpdatePlayerInfoMsg>().headImg, 5);

    // Result 0 is a refusal: although the answer carries 5, the stored avatar stays 3, and the
    // button stays enabled because the pick still differs from it.
    receive(UpdatePlayerInfoMsgAck{.result = 0, .headImg = 5});
    EXPECT_EQ(app.takeToast(), Language::UPDATEPLAYERINFO_FAILD);
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().headImg, 3);
    EXPECT_TRUE(canSubmit());

    // Result 2 is the consent. The stored avatar becomes 5, which now equals the pick, so the
    // button is disabled.
    receive(UpdatePlayerInfoMsgAck{.result = 2, .headImg = 5});
    EXPECT_EQ(app.takeToast(), Language::UPDATEPLAYERINFO_SUCCEED);
    EXPECT_EQ(g_gameGlobal->getMyselfInfo().headImg, 5);
    EXPECT_FALSE(canSubmit());
    EXPECT_THAT(marked(), ElementsAre(5));
}

struct Kyc : LobbyFixture {
    static std::string field(int number) { return fmt::format("TextField_{}/TextField", number); }
    std::vector<std::string> reopen() {
        app.show<KycLayer>();
        std::vector<std::string> texts;
        for (int number = 1; number <= 5; ++number)
            texts.push_back(app.text(field(number)));
        return texts;
    }
};

TEST_F(Kyc, FourFieldsAreKeptAndNothingIsLogged) {
    reopen();
    // Field 2 is left out to show that an empty field is saved as an empty string. Field 5 is
    // typed but has no key in the record, so it comes back empty after reopening.
    for (const int number : {1, 3, 4, 5})
        app.type(field(number), fmt::format("secret {}", number));
    app.tap("xlBtn");
    app.tap("btn_2");
    EXPECT_EQ(app.text("stateBtn/text"), "PAN card");
    app.tap("submitBtn");
    EXPECT_EQ(app.toast(), "Successfully saved");
    EXPECT_EQ(store().getJson("kycInfo"),
              (Json{{"str1", "secret 1"}, {"str2", ""}, {"str3", "secret 3"}, {"str4", "secret 4"}}));
    EXPECT_THAT(reopen(), ElementsAre("secret 1", "", "secret 3", "secret 4", ""));
    EXPECT_THAT(app.log, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(Kyc, AMalformedRecordCountsAsEmptyAndAFailedSaveIsReported) {
    // The records are cut-off JSON, an array in place of an object, and an array in place of a
    // string. Each contains "secret", so the log check below also catches a parser that quotes its
    // input.
    for (const char* record : {R"({"str1": "secret)", R"(["secret"])", R"({"str1": ["secret"]})"}) {
        store().setString("kycInfo", record);
        EXPECT_THAT(reopen(), testing::Each("")) << record;
    }
    EXPECT_THAT(app.log, testing::Not(testing::HasSubstr("secret")));

    // With each file change reported as failed, the save cannot reach the disk and the player must
    // be told so.
    files().failChange = [](std::string_view) { return true; };
    app.tap("submitBtn");
    EXPECT_EQ(app.toast(), Language::KYC_NOT_SAVED);
}

TEST(KycPhotos, OnlyThePathThatWasAskedForIsShownAndItBecomesPrivate) {
    namespace fs = std::filesystem;
    // Declared before the app, the phone is also destroyed after it, so it is there for the app's
    // whole life.
    ScriptedPhone phone(TargetPlatform::Android);
    AppDriver app;
    const auto storePhoto = [](const char* name) {
        files().write(name, Image(800, 600, kWhite).encode(Image::Format::Jpeg));
        // Read access for others is added on purpose, so that the permission check below has
        // something to see removed.
        fs::permissions(files().absolute(name), fs::perms::others_read, fs::perm_options::add);
    };
    const auto pick = [&](const char* button, int result) {
        app.tap(button);
        // The callback names other.jpg every time. A layer that trusted this path would show a
        // photo in the first pick, before back_licence.jpg exists.
        phone.callback(toText({{"result", result}, {"imgPath", files().absolute("other.jpg")}}));
        app.advance();
        return app.get(button).find("photo");
    };
    app.show<KycLayer>();
    storePhoto("other.jpg");
    EXPECT_FALSE(pick("identityBtn_2", 0));

    storePhoto("back_licence.jpg");
    // The file is now in place, but a result other than 0 does not show it. The same pick with
    // result 0 does.
    EXPECT_FALSE(pick("identityBtn_2", 1));
    ASSERT_TRUE(pick("identityBtn_2", 0));
    EXPECT_EQ(app.get("identityBtn_2/photo").size(), (Size{300, 100}));
    EXPECT_EQ(fs::status(files().absolute("back_licence.jpg")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    storePhoto("front_licence.jpg");
    ASSERT_TRUE(pick("identityBtn_1", 1)) << "the front shows an earlier pick";
    EXPECT_LE(app.get("identityBtn_1/photo").size().height, app.get("identityBtn_1").size().height);
}

} // namespace
} // namespace zq
