// The window test's judgement of a screen grab: a window that shows the game as the game fits it passes,
// and each way a real window could be wrong (black, blank, shifted, stretched, lit bars) fails.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/window_check/Likeness.h"

namespace {

using namespace window_check;

constexpr int GAME_W = 180, GAME_H = 320; // 5 x 8 blocks
constexpr int SCREEN_SIDE = 420;

void Put(Picture& picture, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::uint8_t* p = picture.rgba.data() + (static_cast<std::size_t>(y) * picture.width + x) * 4;
    p[0] = r;
    p[1] = g;
    p[2] = b;
    p[3] = 255;
}

Picture Filled(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Put(picture, x, y, r, g, b);
    return picture;
}

// A game screen with something in every block: bands of colour that change every few pixels both ways.
Picture GameScreen() {
    Picture game = Filled(GAME_W, GAME_H, 0, 0, 0);
    for (int y = 0; y < GAME_H; ++y)
        for (int x = 0; x < GAME_W; ++x)
            Put(game, x, y, static_cast<std::uint8_t>(40 + (x / 6) * 17 % 200),
                static_cast<std::uint8_t>(30 + (y / 9) * 23 % 210),
                static_cast<std::uint8_t>((x + y) / 8 * 29 % 255));
    return game;
}

// A white screen with the window at box: black, with the game drawn into it at the given scale and
// offset (nearest pixel), as a window shows it.
Picture ScreenWith(const Picture& game, Box box, double scale, double offsetX, double offsetY) {
    Picture screen = Filled(SCREEN_SIDE, SCREEN_SIDE, 255, 255, 255);
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            const int gx = static_cast<int>(std::floor((x - box.x + 0.5 - offsetX) / scale));
            const int gy = static_cast<int>(std::floor((y - box.y + 0.5 - offsetY) / scale));
            if (gx < 0 || gy < 0 || gx >= game.width || gy >= game.height) {
                Put(screen, x, y, 0, 0, 0);
                continue;
            }
            const std::uint8_t* p = game.rgba.data() + (static_cast<std::size_t>(gy) * game.width + gx) * 4;
            Put(screen, x, y, p[0], p[1], p[2]);
        }
    return screen;
}

Picture Fitted(const Picture& game, Box box) {
    const Fit fit = FitGame(box.width, box.height, game.width, game.height);
    return ScreenWith(game, box, fit.scale, fit.offsetX, fit.offsetY);
}

TEST(WindowFitTest, CentresTheGameAtTheLargestScaleThatKeepsItsAspect) {
    struct Case {
        int windowW, windowH;
        double scale, offsetX, offsetY;
    } cases[] = {
        {405, 720, 0.5625, 0, 0},          // the game's own aspect: no bars
        {900, 700, 0.546875, 253.125, 0},  // wider: bars left and right
        {400, 790, 400.0 / 720, 0, 39.44}, // narrower: bars above and below
    };
    for (const Case& c : cases) {
        const Fit fit = FitGame(c.windowW, c.windowH, 720, 1280);
        EXPECT_NEAR(fit.scale, c.scale, 1e-6) << c.windowW << "x" << c.windowH;
        EXPECT_NEAR(fit.offsetX, c.offsetX, 0.01) << c.windowW << "x" << c.windowH;
        EXPECT_NEAR(fit.offsetY, c.offsetY, 0.01) << c.windowW << "x" << c.windowH;
    }
    int x = 0, y = 0;
    WindowPoint(FitGame(900, 700, 720, 1280), 360, 960, x, y);
    EXPECT_EQ(x, 450); // the game's point maps back within a pixel: (450 - 253.125) / 0.546875 = 360
    EXPECT_EQ(y, 525);
}

TEST(WindowLikenessTest, AWindowShowingTheGameFittedPasses) {
    const Picture game = GameScreen();
    for (Box box : {Box{10, 20, 180, 320}, Box{10, 40, 400, 250}, Box{5, 5, 150, 410}}) {
        Report report = CompareWindow(Fitted(game, box), box, game);
        EXPECT_TRUE(report.ok) << report.message;
        EXPECT_EQ(report.alike, report.blocks) << report.message;
    }
}

TEST(WindowLikenessTest, EachWayAWindowCanBeWrongFails) {
    const Picture game = GameScreen();
    const Box box{10, 40, 400, 250};
    const Fit fit = FitGame(box.width, box.height, GAME_W, GAME_H);
    struct Case {
        const char* what;
        Picture screen;
        const char* says;
    } cases[] = {
        {"black window",
         ScreenWith(Filled(GAME_W, GAME_H, 0, 0, 0), box, fit.scale, fit.offsetX, fit.offsetY), "blank"},
        {"one colour",
         ScreenWith(Filled(GAME_W, GAME_H, 200, 150, 220), box, fit.scale, fit.offsetX, fit.offsetY),
         "blank"},
        {"shifted by a quarter of the game's width",
         ScreenWith(game, box, fit.scale, fit.offsetX + GAME_W * fit.scale / 4, fit.offsetY),
         "bars are not black"},
        {"shifted down by a tenth",
         ScreenWith(game, box, fit.scale, fit.offsetX, fit.offsetY + 12 * fit.scale), "not like"},
        {"stretched over the whole window", ScreenWith(game, box, box.height / double(GAME_H), 0, 0), "bars"},
        {"the window not drawn at all", Filled(SCREEN_SIDE, SCREEN_SIDE, 255, 255, 255),
         "bars are not black"},
        {"another screen", Fitted(Filled(GAME_W, GAME_H, 10, 10, 10), box), "blank"},
    };
    for (Case& c : cases) {
        Report report = CompareWindow(c.screen, box, game);
        EXPECT_FALSE(report.ok) << c.what << ": " << report.message;
        EXPECT_NE(report.message.find(c.says), std::string::npos) << c.what << ": " << report.message;
    }
    // Another screen of the same kind: the same bands, in other colours.
    Picture other = GameScreen();
    for (std::size_t i = 0; i < other.rgba.size(); i += 4)
        std::swap(other.rgba[i], other.rgba[i + 2]);
    Report report = CompareWindow(Fitted(other, box), box, game);
    EXPECT_FALSE(report.ok) << report.message;
    EXPECT_NE(report.message.find("not like"), std::string::npos) << report.message;
}

TEST(WindowLikenessTest, AWindowOffTheScreenOrAnEmptyReferenceIsRefused) {
    const Picture game = GameScreen();
    const Picture screen = Fitted(game, {10, 10, 180, 320});
    EXPECT_FALSE(CompareWindow(screen, {250, 250, 180, 320}, game).ok);
    EXPECT_FALSE(CompareWindow(screen, {10, 10, 0, 320}, game).ok);
    EXPECT_FALSE(CompareWindow(screen, {10, 10, 180, 320}, Picture{}).ok);
}

// Two steps that differ in one block (a tab strip scrolled, say): the window shows a step only when it is
// nearer that step's picture than the one before, though both are alike by share.
TEST(WindowLikenessTest, AStepShowsOnlyWhenTheWindowIsNearerItThanTheStepBefore) {
    const Picture after = GameScreen();
    Picture before = after;
    for (int y = 280; y < 320; ++y)
        for (int x = 40; x < 80; ++x)
            Put(before, x, y, 250, 250, 250);
    const Box box{10, 40, 400, 250};
    Report shown = CompareStep(Fitted(after, box), box, after, before);
    EXPECT_TRUE(shown.ok) << shown.message;
    Report stillBefore = CompareStep(Fitted(before, box), box, after, before);
    EXPECT_TRUE(CompareWindow(Fitted(before, box), box, after).ok);
    EXPECT_FALSE(stillBefore.ok) << stillBefore.message;
    EXPECT_NE(stillBefore.message.find("still nearer the step before"), std::string::npos)
        << stillBefore.message;
}

} // namespace
