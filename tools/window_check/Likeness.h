#pragma once
// What the window test checks in a grab of the X screen: that the game's window shows the game's screen
// fitted into it as the game promises (scaled to keep its aspect, centred, black bars on the two sides
// it does not fill), and that what it shows is like a reference picture of the same moment drawn
// headless. Likeness is judged on blocks of the game's screen, by their mean colour, so that the window's
// scaling, its renderer and an animation a few frames apart do not count, while a black or blank window,
// a picture shifted by a wrong letterbox or another screen does.
#include <cstdint>
#include <string>
#include <vector>

namespace window_check {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // rows top to bottom, 4 bytes a pixel
};

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where a game screen of gameWidth x gameHeight shows in a window of windowWidth x windowHeight.
struct Fit {
    double scale = 1, offsetX = 0, offsetY = 0;
};
Fit FitGame(int windowWidth, int windowHeight, int gameWidth, int gameHeight);
// The window pixel (from its top-left corner) that shows the game's screen point (x, y), rounded.
void WindowPoint(const Fit& fit, double x, double y, int& windowX, int& windowY);

// Game pixels a side of a compared block.
constexpr int BLOCK = 40;
// A block is alike when each of its mean red, green and blue is within this of the reference's.
constexpr int BLOCK_TOLERANCE = 24;
// The share of blocks that must be alike: room for what an animation a few frames apart changes (a
// sparkle, the tutorial's hand, a falling gift), none for a curtain still leaving or a bar still fading
// out, which would take the next click.
constexpr double MIN_ALIKE = 0.97;

struct Report {
    bool ok = false;
    std::string message; // one line: what was found, and on failure what broke
    int alike = 0, blocks = 0;
};

// Checks the window at `window` (in the screen's pixels) in a grab of the whole screen.
Report CompareWindow(const Picture& screen, Box window, const Picture& reference);
// The same, and the window must also be nearer to the reference than to the picture of the step before:
// two steps apart may differ in a few blocks only (a scrolled strip, another column of thumbnails), fewer
// than any share could tell from an animation's.
Report CompareStep(const Picture& screen, Box window, const Picture& reference, const Picture& before);

} // namespace window_check
