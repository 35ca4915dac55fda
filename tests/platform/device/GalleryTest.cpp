/*
 * Checks that a picture is saved to the gallery as a PNG, that the outcome comes in a later frame,
 * and that a failed or interrupted save costs no earlier photo. Most tests go through Save, which
 * starts the save, runs frames and returns what the callback reported; they then list the folder
 * with FileNames and compare pixels with RgbOf. Hooks in the file layer stand in for a full disk,
 * a failed flush and a killed process. The last two tests cover how the default pictures folder is
 * found.
 */
#include "platform/device/Gallery.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/ServiceFilesTest.h"

namespace fs = std::filesystem;
using platform::Gallery;
using Permission = Gallery::Permission;

namespace {

// RGBA pixels whose every channel differs from pixel to pixel, with an alpha that would show if kept.
struct Frame {
    int width, height;
    std::vector<std::uint8_t> rgba;
    Frame(int w, int h, std::uint8_t seed) : width(w), height(h), rgba(std::size_t(w) * h * 4) {
        // With seed 10 the bytes run 10, 17, 24, then alpha 100, and the next pixel starts at 38.
        // Values wrap at 256, and another seed gives another picture.
        for (std::size_t i = 0; i < rgba.size(); ++i)
            rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? 100 : i * 7 + seed);
    }
    // Points into rgba without copying, so the Frame must outlive the save. A temporary Frame in a
    // Save(...) argument does, because it lives until Save has returned. The third value is the
    // length of a row in bytes.
    Gallery::Picture Picture() const { return {width, height, std::size_t(width) * 4, rgba.data()}; }
    std::vector<std::uint8_t> Rgb() const {
        std::vector<std::uint8_t> rgb;
        for (std::size_t i = 0; i < rgba.size(); ++i)
            if (i % 4 != 3) rgb.push_back(rgba[i]);
        return rgb;
    }
};

struct Decoded {
    int width = 0, height = 0;
    bool alpha = true;
    std::vector<std::uint8_t> rgb;
};

// Read by libpng, not by our writer's own idea of the format.
std::optional<Decoded> ReadPng(const fs::path& file) {
    png_image image{};
    // The simplified libpng interface wants the struct zeroed and the version set before any call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    // Read before the format is changed below, so alpha tells what the file holds, not what is
    // asked for.
    Decoded decoded{int(image.width), int(image.height), bool(image.format & PNG_FORMAT_FLAG_ALPHA), {}};
    // Must be set before the size is taken, since PNG_IMAGE_SIZE follows the format: three bytes a
    // pixel here.
    image.format = PNG_FORMAT_RGB;
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without gaps, which is how Rgb lays them out.
    if (!png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) return std::nullopt;
    return decoded;
}

// The file's pixels, none when it is no readable PNG.
std::vector<std::uint8_t> RgbOf(const fs::path& file) {
    std::optional<Decoded> decoded = ReadPng(file);
    return decoded ? decoded->rgb : std::vector<std::uint8_t>();
}

// A missing folder gives an empty list, because the error code overload does not throw on opening
// it. Directory order is unspecified, hence the sort; '-' sorts before '.', so Image-1.png comes
// ahead of Image.png.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GalleryTest : public testsupport::ServiceFilesTest {
protected:
    void SetUp() override {
        // The base goes first, because the gallery is placed under its dir.
        ServiceFilesTest::SetUp();
        caller = engine::GameObject::Create("Caller")->AddComponent<engine::Component>();
        gallery = dir / "gallery";
        Gallery::SetDirectory(gallery);
        album = gallery / "GalleryTest";
    }
    void TearDown() override {
        // Cleared here too, since a failed ASSERT leaves a test before its own clearing line and
        // the hook would reach the next test.
        platform::Files::SetBeforeRenameHook(nullptr);
        platform::Files::SetFolderSyncHook(nullptr);
        ServiceFilesTest::TearDown();
    }

    // Starts out as a refusal with no answers, so a callback that never comes cannot pass for a
    // success.
    struct Outcome {
        Permission permission = Permission::Denied;
        int answers = 0; // how many times the outcome came
        bool success = false;
        std::string path;
    };
    // Saves as the photo does and runs frames until the outcome has had time to come.
    Outcome Save(const Gallery::Picture& picture, std::string_view albumName = "GalleryTest",
                 std::string_view fileName = "Image.png") {
        // The callback writes into this local by reference, so the answer has to come within the
        // frames run below, before Save returns.
        Outcome outcome;
        outcome.permission = Gallery::SaveImageToGallery(*caller, picture, albumName, fileName,
                                                         [&](bool ok, const std::string& p) {
                                                             ++outcome.answers;
                                                             outcome.success = ok;
                                                             outcome.path = p;
                                                         });
        EXPECT_EQ(outcome.answers, 0) << "the outcome comes later, never inside the call";
        RunFrames(2);
        return outcome;
    }

    engine::Component* caller = nullptr;
    fs::path gallery, album;
};

TEST_F(GalleryTest, SavesTheScreenAsRgbWithoutAlphaAtItsSize) {
    const Frame frame(1080, 1920, 1);
    engine::Time::SetTimeScale(0); // a paused game still hears the outcome
    const Outcome outcome = Save(frame.Picture());
    EXPECT_EQ(outcome.permission, Permission::Granted);
    EXPECT_EQ(Gallery::PermissionName(outcome.permission), "Granted");
    EXPECT_EQ(outcome.answers, 1);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.path, (album / "Image.png").string());

    std::optional<Decoded> photo = ReadPng(album / "Image.png");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width, 1080);
    EXPECT_EQ(photo->height, 1920);
    EXPECT_FALSE(photo->alpha);
    EXPECT_TRUE(photo->rgb == frame.Rgb());
    EXPECT_EQ(FileNames(album), std::vector<std::string>{"Image.png"}) << "no temporary left behind";
}

TEST_F(GalleryTest, EarlierPhotosStayBesideTheNewestUnderTheNextNumber) {
    // Seeds ten apart keep the four pictures distinct, so each file can be traced to its save.
    const Frame first(4, 3, 10), second(4, 3, 20), third(4, 3, 30), fourth(4, 3, 40);
    for (const Frame* frame : {&first, &second, &third})
        ASSERT_TRUE(Save(frame->Picture()).success);
    // The newest photo always takes the plain name. The second save moved the first photo to
    // Image-1.png, and the third moved the second to Image-2.png.
    EXPECT_EQ(FileNames(album), (std::vector<std::string>{"Image-1.png", "Image-2.png", "Image.png"}));
    EXPECT_EQ(RgbOf(album / "Image.png"), third.Rgb());
    EXPECT_EQ(RgbOf(album / "Image-1.png"), first.Rgb());
    EXPECT_EQ(RgbOf(album / "Image-2.png"), second.Rgb());

    // The numbers follow the highest one, also past a gap the player made by deleting photos.
    fs::remove(album / "Image-1.png");
    // Only number 7 is left, so the photo moved aside next becomes 8; the free numbers below are
    // not used again.
    fs::rename(album / "Image-2.png", album / "Image-7.png");
    ASSERT_TRUE(Save(fourth.Picture()).success);
    EXPECT_EQ(FileNames(album), (std::vector<std::string>{"Image-7.png", "Image-8.png", "Image.png"}));
    EXPECT_EQ(RgbOf(album / "Image-8.png"), third.Rgb());
    EXPECT_EQ(RgbOf(album / "Image.png"), fourth.Rgb());
}

TEST_F(GalleryTest, ARefusedSaveWritesNothing) {
    platform::SimSettings::Set("gallery", "denied");
    const Outcome outcome = Save(Frame(8, 8, 1).Picture());
    EXPECT_EQ(outcome.permission, Permission::Denied);
    EXPECT_EQ(Gallery::PermissionName(outcome.permission), "Denied");
    // A refusal is also reported through the callback, once, besides the returned permission.
    EXPECT_EQ(outcome.answers, 1);
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.path, "");
    // Not even the gallery folder is made.
    EXPECT_FALSE(fs::exists(gallery));
}

TEST_F(GalleryTest, AFailedSaveKeepsTheEarlierPhoto) {
    const Frame earlier(6, 4, 1), later(6, 4, 2);
    const struct {
        const char* name;
        bool failWrite; // the disk fills up mid-write
        Gallery::Picture picture;
    } cases[] = {
        {"the write fails", true, later.Picture()},
        {"the picture cannot be encoded", false, {6, 4, 6 * 4, nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty album, or the numbered photos of the case before would
        // upset the list below.
        fs::remove_all(album);
        ASSERT_TRUE(Save(earlier.Picture()).success);
        // Returning false makes the save fail when the new photo is written but not yet renamed
        // into place.
        if (c.failWrite) platform::Files::SetBeforeRenameHook([](const fs::path&) { return false; });
        const Outcome outcome = Save(c.picture);
        platform::Files::SetBeforeRenameHook(nullptr);
        EXPECT_EQ(outcome.answers, 1);
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.path, "");
        EXPECT_EQ(RgbOf(album / "Image.png"), earlier.Rgb());
        // The earlier photo already has its numbered name when the rename hook runs, as the kill
        // test below shows, so a failed write has to take that name back.
        EXPECT_EQ(FileNames(album), std::vector<std::string>{"Image.png"}) << "nothing added, nothing lost";
    }
}

// The new photo is in place but its folder could not be flushed, so the save counts as failed: the earlier
// photo must not lose its numbered name, the only one it has left.
TEST_F(GalleryTest, AFailureAfterTheNewPhotoTookItsNameKeepsTheEarlierBesideIt) {
    const Frame earlier(3, 3, 1), later(3, 3, 2);
    ASSERT_TRUE(Save(earlier.Picture()).success);
    // This hook fails after the rename, unlike the rename hook, so Image.png already holds the new
    // photo.
    platform::Files::SetFolderSyncHook([](const fs::path&) { return false; });
    const Outcome outcome = Save(later.Picture());
    platform::Files::SetFolderSyncHook(nullptr);
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(RgbOf(album / "Image.png"), later.Rgb());
    EXPECT_EQ(RgbOf(album / "Image-1.png"), earlier.Rgb());
}

TEST_F(GalleryTest, AFolderInThePlaceOfThePhotoIsLeftAlone) {
    // The folder is not empty, so a save that moved it aside or cleared it would show in the lists
    // below.
    fs::create_directories(album / "Image.png" / "inside");
    const Outcome outcome = Save(Frame(2, 2, 1).Picture());
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(FileNames(album), std::vector<std::string>{"Image.png"});
    EXPECT_EQ(FileNames(album / "Image.png"), std::vector<std::string>{"inside"});
}

TEST_F(GalleryTest, AKillMidSaveLosesNoPhoto) {
    const Frame earlier(5, 5, 1);
    ASSERT_TRUE(Save(earlier.Picture()).success);
    // The process dies with the new photo written but not yet in place.
    const pid_t child = ::fork();
    // The child has its own copy of memory but shares the disk: its hook does not reach the
    // parent, while its files do.
    if (child == 0) {
        // _exit skips destructors and exit handlers, so the child leaves the files as they are and
        // does not run the rest of the test.
        platform::Files::SetBeforeRenameHook([](const fs::path&) -> bool { _exit(3); });
        const Frame later(5, 5, 2);
        // No frames are run here: the file is written inside the call, and only the answer waits
        // for a later frame.
        Gallery::SaveImageToGallery(*caller, later.Picture(), "GalleryTest", "Image.png", nullptr);
        // Reached only if the hook never ran; status 0 then fails the check for 3 in the parent.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "the child did not die mid-save";
    // Both names hold the earlier photo, because it gets its number before the new one replaces
    // Image.png. There is no moment at which it has no name.
    EXPECT_EQ(RgbOf(album / "Image.png"), earlier.Rgb());
    EXPECT_EQ(RgbOf(album / "Image-1.png"), earlier.Rgb());
    EXPECT_EQ(FileNames(album).size(), 3u) << "with the dead save's temporary";

    // The next save sweeps that temporary away.
    const Frame next(5, 5, 3);
    ASSERT_TRUE(Save(next.Picture()).success);
    // Image-1.png was taken by the interrupted save, so the earlier photo is now kept under 2 as
    // well.
    EXPECT_EQ(FileNames(album), (std::vector<std::string>{"Image-1.png", "Image-2.png", "Image.png"}));
    EXPECT_EQ(RgbOf(album / "Image.png"), next.Rgb());
}

TEST_F(GalleryTest, NamesThatAreNotOnePlainNameAreRefused) {
    const struct {
        // Views with a length, so the last case can carry a NUL byte: seven letters, the NUL and
        // the x make 9. Read as a C string it would pass as plain "Gallery".
        std::string_view album, file;
    } cases[] = {
        {"", "Image.png"},
        {".", "Image.png"},
        {"..", "Image.png"},
        {"../Escaped", "Image.png"},
        {"Gallery/Test", "x.png"},
        {"GalleryTest", ""},
        {"GalleryTest", ".."},
        {"GalleryTest", "../../x.png"},
        {std::string_view("Gallery\0x", 9), "Image.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.album) + " | " + std::string(c.file));
        // Lets each case count its own refusal only.
        problemLines.clear();
        const Outcome outcome = Save(Frame(2, 2, 1).Picture(), c.album, c.file);
        EXPECT_EQ(outcome.answers, 1);
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(CountProblemLines("Gallery: refused"), 1);
    }
    EXPECT_FALSE(fs::exists(gallery));
    // Where "../Escaped" would land from the gallery folder; "../../x.png" would climb from the
    // album to dir as well.
    EXPECT_FALSE(fs::exists(dir / "Escaped"));
    EXPECT_FALSE(fs::exists(dir / "x.png"));
}

TEST(GalleryFolder, UserDirsNameThePicturesFolder) {
    const fs::path home = "/home/ann";
    const struct {
        // The value may be quoted or bare, with backslash escapes undone. It must be absolute or
        // start with $HOME as a whole name, so $HOMEWORK does not count. Other shell syntax is not
        // run, and everything else gives no folder.
        const char* text;
        std::optional<fs::path> folder;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
        {"# written by hand\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/srv/photos\"\n",
         "/srv/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Best\\\" Pictures\"", home / "My \"Best\" Pictures"},
        {"XDG_PICTURES_DIR=$HOME/Fotos\r\n", home / "Fotos"},
        {"XDG_PICTURES_DIR=\"$HOME\"", home},
        {"XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"", home / "b"},
        {"XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"b\"",
         std::nullopt}, // a later line wins, even a bad one
        {"#XDG_PICTURES_DIR=\"/commented\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"Pictures\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"$(rm -rf ~)/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"\"", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Gallery::PicturesFolderFromUserDirs(c.text, home), c.folder) << c.text;
}

TEST(GalleryFolder, DefaultsToTheUserDirsFolderElsePictures) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("vestiary-gallery-" + std::to_string(::getpid()));
    fs::create_directories(root / "config");
    // Copied, because a later setenv may invalidate the pointer getenv returned.
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string savedConfigText = savedConfig ? savedConfig : "";
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);

    // The home folder was never created: the path is worked out without having to exist.
    EXPECT_EQ(Gallery::Directory(), root / "home" / "Pictures") << "no user-dirs.dirs";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(root / "config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Photos\"\n";
    // Starts over as a new process would, so the file just written is taken into account.
    engine::ProcessState::ResetProcess();
    EXPECT_EQ(Gallery::Directory(), root / "home" / "Photos");
    Gallery::SetDirectory("/elsewhere");
    EXPECT_EQ(Gallery::Directory(), "/elsewhere");
    setenv("XDG_CONFIG_HOME", "config", 1); // relative: ignored, so ~/.config is read
    // Also drops the folder set by hand above.
    engine::ProcessState::ResetProcess();
    EXPECT_EQ(Gallery::Directory(), root / "home" / "Pictures");

    setenv("HOME", savedHome.c_str(), 1);
    // Here the pointer only tells whether the variable was set; unset is restored as unset, not as
    // empty.
    if (savedConfig)
        setenv("XDG_CONFIG_HOME", savedConfigText.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    // Forgets the folder found through the temporary environment before later tests run.
    engine::ProcessState::ResetProcess();
    fs::remove_all(root);
}

} // namespace
