/*
 * Judges whether a window in a screen grab shows a reference picture, fitted and letterboxed.
 * FitGame gives the scale and offsets, from which CompareWindow splits the window into bars and
 * game area. It counts lit bar pixels, distinct colours and blocks of like mean colour, then turns
 * those counts into one verdict. CompareStep runs that comparison against two pictures and weighs
 * their unlike blocks.
 */
#include "tools/window_check/Likeness.h"

#include <algorithm>
#include <bitset>
#include <cmath>

namespace window_check {

namespace {

// Screen pixels next to the game's edge that may blend the edge with the bar when the window scales.
constexpr double EDGE_MARGIN = 2;
// A bar pixel is black when none of its channels is above this.
constexpr int BLACK_MAX = 8;
// Fewer distinct colours than this (at 16 levels a channel) in the game's area is a blank window.
constexpr std::size_t MIN_COLOURS = 8;

struct Mean {
    double r = 0, g = 0, b = 0;
};

// Does no bounds check, so callers must pass coordinates inside the picture. The cast comes first
// so that the offset is computed in size_t, not int.
const std::uint8_t* PixelAt(const Picture& picture, int x, int y) {
    return picture.rgba.data() + (static_cast<std::size_t>(y) * picture.width + x) * 4;
}

// The mean colour of the pixels x0 <= x < x1, y0 <= y < y1.
Mean MeanOf(const Picture& picture, int x0, int y0, int x1, int y1) {
    Mean mean;
    double count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = PixelAt(picture, x, y);
            mean.r += p[0];
            mean.g += p[1];
            mean.b += p[2];
            ++count;
        }
    // An empty range keeps the zero mean instead of dividing by zero.
    if (count > 0) mean = {mean.r / count, mean.g / count, mean.b / count};
    return mean;
}

// The screen pixels whose centres lie in [from + margin, to - margin), at least the one at the middle.
void PixelSpan(double from, double to, double margin, int& first, int& end) {
    // Pixel x has its centre at x + 0.5, hence the 0.5 taken off. From 10 to 20 with margin 2
    // gives first 12 and end 18, so pixels 12 to 17.
    first = static_cast<int>(std::ceil(from + margin - 0.5));
    end = static_cast<int>(std::ceil(to - margin - 0.5));
    // A span narrower than its margins would be empty: from 10 to 12 with margin 1 gives 11 and
    // 11. The middle pixel is taken instead, so a small block still has a colour to compare.
    if (end <= first) {
        first = static_cast<int>(std::floor((from + to) / 2));
        end = first + 1;
    }
}

} // namespace

Fit FitGame(int windowWidth, int windowHeight, int gameWidth, int gameHeight) {
    // The smaller ratio is the one at which both sides fit. A 720x1280 game in a 1000x1280 window
    // gets scale 1 and offsets 140 and 0. Both game sides must be non-zero.
    const double scale = std::min(static_cast<double>(windowWidth) / gameWidth,
                                  static_cast<double>(windowHeight) / gameHeight);
    return {scale, (windowWidth - gameWidth * scale) / 2, (windowHeight - gameHeight * scale) / 2};
}

void WindowPoint(const Fit& fit, double x, double y, int& windowX, int& windowY) {
    // Floor picks the pixel that contains the point, also for negative results, where a plain cast
    // would round towards zero.
    windowX = static_cast<int>(std::floor(fit.offsetX + x * fit.scale));
    windowY = static_cast<int>(std::floor(fit.offsetY + y * fit.scale));
}

Report CompareWindow(const Picture& screen, Box window, const Picture& reference) {
    Report report;
    // Must come before FitGame, which divides by these sizes. Both early returns leave ok false
    // and blocks at 0.
    if (reference.width <= 0 || reference.height <= 0) {
        report.message = "the reference picture is empty";
        return report;
    }
    // Keeps the PixelAt reads below inside the screen's buffer.
    if (window.width <= 0 || window.height <= 0 || window.x < 0 || window.y < 0 ||
        window.x + window.width > screen.width || window.y + window.height > screen.height) {
        report.message = "the window is not wholly on the screen";
        return report;
    }
    const Fit fit = FitGame(window.width, window.height, reference.width, reference.height);
    const double left = window.x + fit.offsetX, top = window.y + fit.offsetY;
    const double right = left + reference.width * fit.scale, bottom = top + reference.height * fit.scale;

    // The bars: every window pixel wholly outside the game's area, past the blended edge.
    long barPixels = 0, litBarPixels = 0;
    for (int y = window.y; y < window.y + window.height; ++y)
        for (int x = window.x; x < window.x + window.width; ++x) {
            // A pixel covers x to x + 1, so its far edge is tested on the left and top. With left
            // at 140, pixels up to 137 count as bar, while 138 and 139 are skipped as possibly
            // blended.
            const bool outside = x + 1 <= left - EDGE_MARGIN || x >= right + EDGE_MARGIN ||
                                 y + 1 <= top - EDGE_MARGIN || y >= bottom + EDGE_MARGIN;
            if (!outside) continue;
            ++barPixels;
            const std::uint8_t* p = PixelAt(screen, x, y);
            if (p[0] > BLACK_MAX || p[1] > BLACK_MAX || p[2] > BLACK_MAX) ++litBarPixels;
        }

    int areaX0 = 0, areaX1 = 0, areaY0 = 0, areaY1 = 0;
    PixelSpan(left, right, EDGE_MARGIN, areaX0, areaX1);
    PixelSpan(top, bottom, EDGE_MARGIN, areaY0, areaY1);
    std::bitset<4096> colours;
    for (int y = areaY0; y < areaY1; ++y)
        for (int x = areaX0; x < areaX1; ++x) {
            const std::uint8_t* p = PixelAt(screen, x, y);
            // The top four bits of each channel form a 12-bit index, which is why the set has 4096
            // bits: (255, 128, 0) sets bit 3968.
            colours.set((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | p[2] >> 4);
        }

    int firstUnlikeX = -1, firstUnlikeY = -1;
    // Blocks are laid out in reference pixels, and the last column or row may be cut short. A
    // 720x1280 reference gives 18 by 32, or 576 blocks.
    for (int by = 0; by * BLOCK < reference.height; ++by)
        for (int bx = 0; bx * BLOCK < reference.width; ++bx) {
            const int gx0 = bx * BLOCK, gy0 = by * BLOCK;
            const int gx1 = std::min(gx0 + BLOCK, reference.width),
                      gy1 = std::min(gy0 + BLOCK, reference.height);
            const Mean want = MeanOf(reference, gx0, gy0, gx1, gy1);
            int sx0 = 0, sx1 = 0, sy0 = 0, sy1 = 0;
            // The same block in screen pixels, drawn in by one pixel a side so that scaling does
            // not mix in its neighbours' colours.
            PixelSpan(left + gx0 * fit.scale, left + gx1 * fit.scale, 1, sx0, sx1);
            PixelSpan(top + gy0 * fit.scale, top + gy1 * fit.scale, 1, sy0, sy1);
            const Mean got = MeanOf(screen, sx0, sy0, sx1, sy1);
            const double worst =
                std::max({std::fabs(want.r - got.r), std::fabs(want.g - got.g), std::fabs(want.b - got.b)});
            ++report.blocks;
            if (worst <= BLOCK_TOLERANCE) {
                // Only the first unlike block in row order is kept for the message, by its
                // top-left corner in reference pixels; -1 means none so far.
                ++report.alike;
            } else if (firstUnlikeX < 0) {
                firstUnlikeX = gx0;
                firstUnlikeY = gy0;
            }
        }

    // Rounded up, so the share is never undercut: 576 blocks need 559 alike, leaving room for 17
    // unlike.
    const int need = static_cast<int>(std::ceil(report.blocks * MIN_ALIKE));
    std::string found = std::to_string(report.alike) + " of " + std::to_string(report.blocks) +
                        " blocks alike (" + std::to_string(need) + " needed)";
    if (firstUnlikeX >= 0)
        found += ", the first unlike at (" + std::to_string(firstUnlikeX) + ", " +
                 std::to_string(firstUnlikeY) + ")";
    found += barPixels > 0 ? ", " + std::to_string(barPixels) + " bar pixels" : ", no bars";

    // The first failed check decides the message, and the block counts follow it in each case. A
    // window without bars passes the first check, as nothing was counted there.
    if (litBarPixels > 0)
        report.message = "the bars are not black: " + std::to_string(litBarPixels) + " of " +
                         std::to_string(barPixels) + " pixels lit; " + found;
    else if (colours.count() < MIN_COLOURS)
        report.message =
            "the game's area is blank (" + std::to_string(colours.count()) + " colours); " + found;
    else if (report.alike < need)
        report.message = "not like the reference: " + found;
    else
        report.ok = true;
    if (report.ok) report.message = found;
    return report;
}

Report CompareStep(const Picture& screen, Box window, const Picture& reference, const Picture& before) {
    Report report = CompareWindow(screen, window, reference);
    if (!report.ok) return report;
    // Only the counts of this second comparison are used; its own verdict does not matter.
    const Report last = CompareWindow(screen, window, before);
    const int unlike = report.blocks - report.alike, unlikeBefore = last.blocks - last.alike;
    const std::string counts = "unlike blocks " + std::to_string(unlike) + " against " +
                               std::to_string(unlikeBefore) + " for the step before";
    // A tie fails too: 3 unlike against 5 passes, 3 against 3 does not. An empty picture of the
    // step before has no blocks, so its count is 0 and the check fails.
    if (unlike >= unlikeBefore) {
        report.ok = false;
        report.message = "still nearer the step before (" + counts + "); " + report.message;
    } else {
        report.message += ", " + counts;
    }
    return report;
}

} // namespace window_check
