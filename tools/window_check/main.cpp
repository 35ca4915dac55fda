// window_check: the window test's eyes and its ruler (tests/window/window_xvfb.sh).
//
//   window_check at GAME_WxH WINDOW_WxH X Y
//       prints "x y", the pixel of a WINDOW_WxH window (from its top-left corner) that shows the point
//       (X, Y) of the game's GAME_WxH screen, fitted as the game fits it: scaled to keep its aspect, centred
//   window_check centre TREE NAME
//       prints "x y", the centre of the first object with a rectangle in a `dump-tree` file whose name or
//       path ending is NAME, as `tap-name` finds it (screen pixels of the game)
//   window_check like REFERENCE.png X Y W H [--before PREVIOUS.png] [--grab GRAB.png]
//       grabs the X screen ($DISPLAY) and checks that the window at (X, Y), W x H, shows the game's screen
//       like REFERENCE (Likeness.h), letterboxed with black bars, and nearer to it than to PREVIOUS, the
//       picture of the step before, when one is given; writes the grab to GRAB.png when given
//
// Exit 0 when the check held (or the answer was printed), 1 when it failed (one line on stdout says why),
// 2 for a bad command line or an unreadable file.
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"
#include "platform/storage/PngWriter.h"
#include "tools/window_check/Grab.h"
#include "tools/window_check/Likeness.h"

using namespace window_check;

namespace {

int Usage() {
    std::cerr << "usage: window_check at GAME_WxH WINDOW_WxH X Y\n"
                 "       window_check centre TREE NAME\n"
                 "       window_check like REFERENCE.png X Y W H [--before PREVIOUS.png] [--grab GRAB.png]\n";
    return 2;
}

std::optional<double> Number(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> Whole(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "720x1280".
bool Size(std::string_view text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto w = Whole(text.substr(0, x)), h = Whole(text.substr(x + 1));
    if (!w || !h || *w <= 0 || *h <= 0) return false;
    width = *w;
    height = *h;
    return true;
}

std::optional<Picture> LoadPicture(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Picture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4,
                    picture.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4);
    SDL_FreeSurface(rgba);
    return picture;
}

int At(const std::string& game, const std::string& window, const std::string& x, const std::string& y) {
    int gameWidth = 0, gameHeight = 0, windowWidth = 0, windowHeight = 0;
    auto px = Number(x), py = Number(y);
    if (!Size(game, gameWidth, gameHeight) || !Size(window, windowWidth, windowHeight) || !px || !py)
        return Usage();
    int wx = 0, wy = 0;
    WindowPoint(FitGame(windowWidth, windowHeight, gameWidth, gameHeight), *px, *py, wx, wy);
    std::cout << wx << " " << wy << "\n";
    return 0;
}

int Centre(const std::string& treeFile, const std::string& name) {
    std::optional<std::string> text = platform::Files::ReadAll(treeFile);
    if (!text) {
        std::cerr << "window_check: cannot read " << treeFile << "\n";
        return 2;
    }
    nlohmann::json tree = nlohmann::json::parse(*text, nullptr, false);
    if (!tree.is_array()) {
        std::cerr << "window_check: " << treeFile << " is not an object tree\n";
        return 2;
    }
    const std::string ending = "/" + name;
    for (const nlohmann::json& object : tree) {
        const nlohmann::json& rect = object.value("rect", nlohmann::json());
        const std::string path = object.value("path", std::string());
        const bool named = object.value("name", std::string()) == name ||
                           (path.size() > ending.size() && path.ends_with(ending));
        if (!named || !rect.is_array() || rect.size() != 4 || !rect[0].is_number()) continue;
        std::cout << rect[0].get<double>() + rect[2].get<double>() / 2 << " "
                  << rect[1].get<double>() + rect[3].get<double>() / 2 << "\n";
        return 0;
    }
    std::cout << "no object " << name << " with a rectangle in " << treeFile << "\n";
    return 1;
}

int Like(const std::vector<std::string>& args) {
    auto x = Whole(args[2]), y = Whole(args[3]), w = Whole(args[4]), h = Whole(args[5]);
    if (!x || !y || !w || !h) return Usage();
    std::string beforeFile, grabFile;
    for (std::size_t i = 6; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return Usage();
        if (args[i] == "--before")
            beforeFile = args[i + 1];
        else if (args[i] == "--grab")
            grabFile = args[i + 1];
        else
            return Usage();
    }
    std::optional<Picture> reference = LoadPicture(args[1]), before;
    if (!reference || (!beforeFile.empty() && !(before = LoadPicture(beforeFile)))) {
        std::cerr << "window_check: cannot read " << (reference ? beforeFile : args[1]) << "\n";
        return 2;
    }
    std::string error;
    std::optional<Picture> screen = GrabScreen(error);
    if (!screen) {
        std::cerr << "window_check: " << error << "\n";
        return 2;
    }
    if (!grabFile.empty()) {
        std::vector<std::uint8_t> png =
            platform::EncodePng(screen->width, screen->height, static_cast<std::size_t>(screen->width) * 4,
                                screen->rgba.data(), platform::PngChannels::Rgb);
        const auto* bytes = reinterpret_cast<const char*>(png.data());
        if (png.empty() || !platform::Files::WriteAtomic(grabFile, std::string_view(bytes, png.size()))) {
            std::cerr << "window_check: cannot write " << grabFile << "\n";
            return 2;
        }
    }
    const Box box{*x, *y, *w, *h};
    Report report =
        before ? CompareStep(*screen, box, *reference, *before) : CompareWindow(*screen, box, *reference);
    std::cout << args[1].substr(args[1].find_last_of('/') + 1) << ": " << report.message << "\n";
    return report.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "at") return At(args[1], args[2], args[3], args[4]);
    if (args.size() == 3 && args[0] == "centre") return Centre(args[1], args[2]);
    if (args.size() >= 6 && args[0] == "like") return Like(args);
    return Usage();
}
