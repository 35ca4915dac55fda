#pragma once
// The device gallery bridge: pictures saved into named albums of the gallery folder, where the desktop's
// photo viewers find them. The gallery folder is the one SetDirectory gave (--gallery-dir), else the XDG
// pictures folder (XDG_PICTURES_DIR in $XDG_CONFIG_HOME/user-dirs.dirs, default ~/.config/user-dirs.dirs),
// else ~/Pictures; an album is a folder in it.
//
// The "gallery" setting, "granted" (the default) or "denied", stands for the player's answer to the
// permission request. A save answers that permission at once. With it granted the picture is written
// before the call returns; either way the outcome (success flag, stored path) reaches the caller later, in
// its delayed-call pass (an Invoke with no delay, so it comes even at time scale 0, and never to a
// destroyed caller). A denied save writes nothing and its outcome is a failure, so every save hears
// exactly one outcome. Main thread only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace platform {

class Gallery {
public:
    enum class Permission { Denied, Granted };
    static std::string_view PermissionName(Permission permission); // "Denied", "Granted"

    // RGBA pixels as the screen is read: height rows of width pixels, row r at rgba + r * stride bytes.
    struct Picture {
        int width = 0, height = 0;
        std::size_t stride = 0;
        const std::uint8_t* rgba = nullptr;
    };
    // path is the stored file's absolute path, empty when nothing was saved.
    using SaveCallback = std::function<void(bool success, const std::string& path)>;

    // Saves picture as album/fileName: a PNG of the picture's size, 8-bit red, green and blue without
    // alpha. An earlier picture of that name is kept beside the new one under the next number ("Image.png"
    // moves to "Image-<n>.png", n one above the highest number the album holds), so the name always shows
    // the newest and the numbers run in the order the pictures were taken. album and fileName must each be
    // one plain name (not empty, ".", "..", nor holding "/"): anything else is refused with a warning and
    // fails. A failed save leaves the album as it was, except when the new file took its name but its
    // folder could not be flushed: then the earlier picture keeps its numbered name too.
    // The earlier picture gets its numbered name before the new one takes its place, so a kill at any
    // moment loses no picture: at worst the earlier one is left under both names.
    static Permission SaveImageToGallery(engine::Component& caller, const Picture& picture,
                                         std::string_view album, std::string_view fileName,
                                         SaveCallback done);

    // The gallery folder (a relative one is taken from the working directory); an empty path goes back to
    // the default, which is looked up at its next use.
    static void SetDirectory(std::filesystem::path dir);
    static const std::filesystem::path& Directory();

    // The pictures folder a user-dirs.dirs text names (the last XDG_PICTURES_DIR line; its value
    // "$HOME/..." with $HOME replaced by home, or an absolute path), or nullopt when it names none.
    static std::optional<std::filesystem::path> PicturesFolderFromUserDirs(std::string_view text,
                                                                           const std::filesystem::path& home);
};

} // namespace platform
