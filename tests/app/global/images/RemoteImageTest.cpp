/*
 * Runs the remote picture code against a local HttpServer and looks at the files, callbacks and
 * sprites that result. The fixture serves red 40x40 PNGs and one reply that stalls; an address it
 * does not serve, such as /gone, ends in a failure. Downloads started through ask() record their
 * outcomes in heard, so its order is the order in which requests finished. A queued download makes
 * progress only when finishRequests(http()) or app.advance() runs, which lets a test look at the
 * state in between.
 */
#include "app/global/images/RemoteImage.h"

#include "app/global/format/Strings.h"
#include "app/global/images/ImageDownloader.h"
#include "driver/AppDriver.h"
#include "engine/gfx/Image.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/scene/Capture.h"
#include "engine/ui/Sprite.h"
#include "support/HttpServer.h"

#include <gmock/gmock.h>

namespace zq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kRed{255, 0, 0};

struct RemoteImages : testing::Test {
    RemoteImages() {
        for (const char* path : {"/a", "/b", "/c", "/face/96"})
            server.serve(path, {Image(40, 40, kRed).encode(Image::Format::Png)});
        // The reply starts but never completes, so a request for it can end only through the
        // downloader's own time limit.
        server.serve("/silent", {.body = "x", .ending = HttpServer::Ending::stall});
    }
    // Leaves one entry in heard for each outcome: the bare file name on success, or "no " and the
    // requested name on failure. The two can differ, because the file may have been saved under
    // another request's name.
    void ask(const std::string& path, const std::string& name, bool prior = false) {
        downloadRemoteImage(server.url(path),
                            {.saveName = name,
                             .onSuccess = [this](const std::string& file) { heard.push_back(getModuleFileName(file)); },
                             .onFailure = [this, name] { heard.push_back("no " + name); },
                             .prior = prior});
    }
    Sprite& sprite() { return app.scene().add<Sprite>(Frame::of(Image(20, 20, kWhite))); }
    static Color centreOf(Node& node) {
        const Image picture = captureNode(node);
        return picture.at(picture.width() / 2, picture.height() / 2);
    }

    // Members are destroyed in reverse order, so the server outlives the app whose requests point
    // at it.
    HttpServer server;
    AppDriver app;
    std::vector<std::string> heard;
};

TEST_F(RemoteImages, OneDownloadRunsAtATimeAndServesAllWhoAskedForIt) {
    ask("/a", "a");
    ask("/b", "b");
    ask("/c", "c", true);
    // Joins the download of /a that is already running instead of starting another, so it is told
    // of the file "a" and "other name" is never used. The prior request for /c overtakes /b, which
    // was asked for earlier but has not started.
    ask("/a", "other name");
    EXPECT_EQ(http().pendingCount(), 1u);
    finishRequests(http());
    EXPECT_THAT(heard, ElementsAre("a", "a", "c", "b"));

    heard.clear();
    ask("/b", "b");
    EXPECT_THAT(heard, ElementsAre("b")) << "a file that is there is reported at once";
    // One request each for /a, /c and /b; neither the joined request nor the repeated one reached
    // the server.
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(RemoteImages, ARefusalAFailedWriteAndASilenceAreFailures) {
    files().failChange = [](std::string_view path) { return path.ends_with("/unwritable"); };
    ask("/silent", "silent");
    ask("/gone", "gone");
    ask("/a", "unwritable");
    ask("/b", "b");
    // The stalled download holds the only slot, so at 19.9 seconds even the requests behind it
    // have reported nothing. At 20.1 seconds it has timed out and the queue moves on.
    app.advance(19.9);
    EXPECT_THAT(heard, IsEmpty());
    app.advance(0.2);
    finishRequests(http());
    EXPECT_THAT(heard, ElementsAre("no silent", "no gone", "no unwritable", "b"));
    EXPECT_THAT(files().list("remoteKeepImgs"), ElementsAre("b"));
}

TEST_F(RemoteImages, ClearingForgetsRequestsAndInterimFilesEvenFromACallback) {
    // Interim files live in remoteImgs and finished ones in remoteKeepImgs. Clearing empties the
    // first and drops the queue, so /b reports neither success nor failure, while the finished "a"
    // stays.
    files().write("remoteImgs/old", "");
    downloadRemoteImage(server.url("/a"), {.saveName = "a", .onSuccess = [](auto&) { clearRemoteImageCache(); }});
    ask("/b", "b");
    finishRequests(http());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(files().list("remoteImgs"), IsEmpty());
    EXPECT_THAT(files().list("remoteKeepImgs"), ElementsAre("a"));
}

TEST_F(RemoteImages, TheDamagedAvatarOfEarlierReleasesIsFetchedAnewOnce) {
    const std::string name = "d_head_0bbb6775f7393575a29cf5644da08013.png";
    files().write("remoteKeepImgs/" + name, "damaged");
    // The first pass must not accept the stored file under this name and downloads it again. The
    // second pass finds the new copy and uses it, hence a single request in all.
    for (int time = 0; time < 2; ++time) {
        ask("/a", name);
        finishRequests(http());
    }
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(RemoteImages, AnAddressNamesNoFileBeyondResourcesAndCaches) {
    files().write("temp/cached.png", "");
    files().write("front_licence.jpg", "");
    EXPECT_EQ(getImgPath("noplist/mask.png"), files().resolve("noplist/mask.png"));
    EXPECT_EQ(getImgPath(files().absolute("temp/cached.png")), files().absolute("temp/cached.png"));
    // A file outside the caches, a relative climb and a climb that starts inside temp are all
    // treated like remote addresses: each maps to a hashed name in temp, never to the file it
    // points at. The third shows that comparing the start of the path would not be enough.
    for (const std::string& address : {files().absolute("front_licence.jpg"), std::string("../filelist.txt"),
                                       files().absolute("temp") + "/../front_licence.jpg"})
        EXPECT_EQ(getImgPath(address), files().absolute("temp/" + getMD5(address + "[urlImg2018]") + ".png"));

    requestUrlImg("file://" + files().absolute("front_licence.jpg"), sprite());
    finishRequests(http());
    EXPECT_THAT(files().list("remoteImgs"), IsEmpty());
}

TEST_F(RemoteImages, AnAvatarShowsTheDefaultAndThenItsPictureCutToTheMask) {
    Sprite& avatar = sprite();
    Sprite& gone = sprite();
    int shown = 0;
    requestHttpImage(server.url("/a"), avatar);
    // This sprite is removed before its picture arrives, so the callback must not run. The request
    // is also the only one with own set, and headImg.png is still expected from it.
    requestHttpImage(server.url("/b"), gone, {.own = true, .callback = [&](Node&) { ++shown; }});
    EXPECT_THAT(centreOf(avatar), testing::AllOf(testing::Ne(kWhite), testing::Field(&Color::a, 255)));
    gone.removeFromParent();
    app.advance();

    finishRequests(http());
    EXPECT_EQ(centreOf(avatar), kRed);
    // The corner lies outside the mask and is therefore transparent, while the centre shows the
    // picture.
    EXPECT_EQ(captureNode(avatar).at(0, 0).a, 0);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(files().exists(files().absolute("headImg.png")));
}

TEST_F(RemoteImages, AWholePictureKeepsTheTargetsSizeUnlessToldOtherwise) {
    Sprite &face = sprite(), &natural = sprite(), &broken = sprite();
    server.serve("/broken", {"no picture"});
    // The server knows only /face/96, so the red centre proves that the size in the address was
    // changed from 640 before the request.
    requestHttpImageWithNoCut(server.url("/face/640"), face);
    requestUrlImg(server.url("/a"), natural, {.noScale = true});
    requestUrlImg(server.url("/broken"), broken);
    finishRequests(http());
    EXPECT_EQ(centreOf(face), kRed);
    EXPECT_EQ(face.boundingBox().width, 20);
    EXPECT_EQ(natural.boundingBox().width, 40);
    EXPECT_EQ(centreOf(broken), kWhite);
}

TEST_F(RemoteImages, APictureForSharingStaysInItsFolder) {
    // The last name would climb out of the folder and yields no file, although its address is
    // served.
    for (const auto& [path, name] : {std::pair{"/a", "a.png"}, {"/gone", "b.png"}, {"/a", "../store.json"}}) {
        getImgWithUrl(server.url(path), name, [&](const auto& file) { heard.push_back(file.value_or("none")); });
        finishRequests(http());
    }
    EXPECT_THAT(heard, ElementsAre(files().absolute("_shareImgFile/a.png"), "none", "none"));
}

} // namespace
} // namespace zq
