#include "platform/device/Gallery.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "platform/device/SimSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/PngWriter.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view USER_DIRS_KEY = "XDG_PICTURES_DIR=";

std::optional<fs::path> g_directory;

void ResetDirectory() {
    g_directory.reset();
}
// Joins the data directory's stage: both are where this process was told to keep its files.
[[maybe_unused]] const bool g_resetRegistered =
    engine::ProcessState::Register(engine::ResetStage::DataDirectory, &ResetDirectory);

fs::path DefaultDirectory() {
    const fs::path home = HomeDirectory();
    // Relative values of XDG_CONFIG_HOME are invalid by the XDG rule and must be ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const fs::path userDirs =
        (config && *config == '/' ? fs::path(config) : home / ".config") / "user-dirs.dirs";
    if (std::optional<std::string> text = Files::ReadAll(userDirs))
        if (std::optional<fs::path> pictures = Gallery::PicturesFolderFromUserDirs(*text, home))
            return *pictures;
    return home / "Pictures";
}

// The value after the key, unquoted: "..." with backslash escapes, or a bare word.
std::string UserDirsValue(std::string_view rest) {
    std::string value;
    if (rest.empty() || rest.front() != '"') {
        const std::size_t end = rest.find_first_of(" \t\r");
        return std::string(rest.substr(0, end));
    }
    for (std::size_t i = 1; i < rest.size() && rest[i] != '"'; ++i) {
        if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
        value += rest[i];
    }
    return value;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// One above the highest n of the "<stem>-<n><extension>" files in album (1 when there is none).
unsigned long NextNumber(const fs::path& album, const std::string& stem, const std::string& extension) {
    unsigned long highest = 0;
    std::error_code error;
    // Stepped by hand: the range-for's increment throws when the folder cannot be read on.
    for (fs::directory_iterator entry(album, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() <= stem.size() + 1 + extension.size() || !name.starts_with(stem + "-") ||
            !name.ends_with(extension))
            continue;
        const char* first = name.data() + stem.size() + 1;
        const char* last = name.data() + name.size() - extension.size();
        unsigned long number = 0;
        auto [stop, failed] = std::from_chars(first, last, number);
        if (failed == std::errc() && stop == last) highest = std::max(highest, number);
    }
    return highest + 1;
}

// Gives the picture at file a second name, the next numbered one, before the new picture replaces it. A
// hard link costs nothing and cannot take a name another writer just made; a folder whose file system has
// no hard links gets a copy. The numbered name, or nullopt (and an error line) when it could not be made.
std::optional<fs::path> KeepEarlier(const fs::path& file) {
    const fs::path album = file.parent_path();
    const std::string stem = file.stem().string(), extension = file.extension().string();
    for (unsigned long number = NextNumber(album, stem, extension);; ++number) {
        const fs::path numbered = album / (stem + "-" + std::to_string(number) + extension);
        if (::link(file.c_str(), numbered.c_str()) == 0) return numbered;
        if (errno == EEXIST) continue;
        const int linkError = errno;
        std::optional<std::string> bytes = Files::ReadAll(file, Files::MAX_PICTURE_FILE_BYTES);
        if (bytes && Files::WriteAtomic(numbered, *bytes)) return numbered;
        engine::Debug::LogError("Gallery: cannot keep the earlier " + file.string() + " (" +
                                std::strerror(linkError) + "); the new picture is not saved");
        return std::nullopt;
    }
}

// Writes the PNG as file; false when the album is left as it was (nothing of the new picture in it).
bool StorePicture(const fs::path& file, const std::vector<std::uint8_t>& png) {
    // A save that a kill cut short left its temporary in the album, where a photo viewer would list it.
    Files::RemoveStaleTemporaries(file.parent_path());
    struct stat info {};
    std::optional<fs::path> earlier;
    if (::lstat(file.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) {
            engine::Debug::LogError("Gallery: cannot save " + file.string() + ": a folder has that name");
            return false;
        }
        if (!(earlier = KeepEarlier(file))) return false;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (Files::WriteAtomic(file, bytes)) return true;
    // The earlier picture still has its own name: drop the second one it was given, unless the failure
    // came after the new picture had taken that name (a folder that could not be flushed) or the name
    // cannot be read to tell.
    std::optional<std::string> now = Files::ReadAll(file, Files::MAX_PICTURE_FILE_BYTES);
    std::error_code error;
    if (earlier && now && *now != bytes) fs::remove(*earlier, error);
    return false;
}

} // namespace

std::string_view Gallery::PermissionName(Permission permission) {
    return permission == Permission::Granted ? "Granted" : "Denied";
}

Gallery::Permission Gallery::SaveImageToGallery(engine::Component& caller, const Picture& picture,
                                                std::string_view album, std::string_view fileName,
                                                SaveCallback done) {
    const std::string setting = SimSettings::Get("gallery", "granted");
    if (setting != "granted" && setting != "denied")
        engine::Debug::LogWarning("sim gallery \"" + setting +
                                  "\" is neither granted nor denied; taken as granted");
    const Permission permission = setting == "denied" ? Permission::Denied : Permission::Granted;

    bool saved = false;
    fs::path file;
    if (permission == Permission::Granted) {
        if (!IsPlainName(album) || !IsPlainName(fileName)) {
            engine::Debug::LogWarning("Gallery: refused the album \"" + std::string(album) +
                                      "\" and file \"" + std::string(fileName) +
                                      "\": each must be one plain name");
        } else {
            file = Directory() / album / fileName;
            const std::vector<std::uint8_t> png =
                EncodePng(picture.width, picture.height, picture.stride, picture.rgba, PngChannels::Rgb);
            saved = !png.empty() && StorePicture(file, png);
            if (saved) engine::Debug::Log("Gallery: saved " + file.string());
        }
    }
    const std::string path = saved ? file.string() : std::string();
    caller.Invoke("GallerySave", 0, [done = std::move(done), saved, path] {
        if (done) done(saved, path);
    });
    return permission;
}

void Gallery::SetDirectory(fs::path dir) {
    std::error_code error;
    if (dir.empty())
        g_directory.reset();
    else
        g_directory = fs::absolute(dir, error); // so the stored paths reported are absolute
}

const fs::path& Gallery::Directory() {
    if (!g_directory) g_directory = DefaultDirectory();
    return *g_directory;
}

std::optional<fs::path> Gallery::PicturesFolderFromUserDirs(std::string_view text, const fs::path& home) {
    std::optional<fs::path> folder;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (!line.starts_with(USER_DIRS_KEY)) continue;
        const std::string value = UserDirsValue(line.substr(USER_DIRS_KEY.size()));
        // The format allows only these two forms. A later line wins, as when the shell reads the file.
        if (value == "$HOME")
            folder = home;
        else if (value.starts_with("$HOME/"))
            folder = home / value.substr(6);
        else if (value.starts_with('/'))
            folder = fs::path(value);
        else
            folder.reset();
    }
    return folder;
}

} // namespace platform
