// The driver against the demo scene: real input, layout, scrolling and drawing, end to end.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include <gtest/gtest.h>

#include "ProgramRun.h"

namespace {

using Json = nlohmann::json;

// Compares the full path, not its ending as tap-name does, and returns a copy of the first match.
// A path that is not in the tree gives a null Json, so callers assert on is_null before they read
// fields.
Json ObjectNamed(const Json& tree, const std::string& path) {
    for (const Json& object : tree)
        if (object["path"] == path) return object;
    return nullptr;
}

TEST(DemoScene, HeadlessRunsWriteIdenticalScreenshots) {
    const char* script = "wait 0.3\n"
                         "tap-name DemoButton\n"
                         "drag 600 140 420 330 0.4\n"
                         "drag 300 1100 300 800 0.3\n" // a fling of the list, still moving at the shot
                         "frames 5\n"
                         "shot frame.png\n";
    ProgramRun first, second;
    ASSERT_EQ(first.RunScript(script, "--demo").status, 0) << first.Read("stderr.txt");
    ASSERT_EQ(second.RunScript(script, "--demo").status, 0) << second.Read("stderr.txt");
    std::string a = first.Read("frame.png"), b = second.Read("frame.png");
    // Read answers an empty string for a file that is not there, so a minimum size has to hold
    // before comparing contents means anything.
    ASSERT_GT(a.size(), 1000u);
    EXPECT_TRUE(a == b) << "two runs of one script drew different frames";
}

// --frame-log draws every frame, as a window does; what the game does, and so the shot, stays the same.
TEST(DemoScene, FrameLogTimesEveryFrameAndDrawingThemChangesNothing) {
    const char* script = "wait 0.3\n"
                         "drag 300 1100 300 800 0.3\n" // a fling of the list, still moving at the shot
                         "frames 5\n"
                         "shot frame.png\n";
    ProgramRun onDemand, everyFrame;
    ASSERT_EQ(onDemand.RunScript(script, "--demo").status, 0) << onDemand.Read("stderr.txt");
    ASSERT_EQ(everyFrame.RunScript(script, "--demo --frame-log frames.txt").status, 0)
        << everyFrame.Read("stderr.txt");
    EXPECT_TRUE(onDemand.Read("frame.png") == everyFrame.Read("frame.png"))
        << "drawing every frame changed what the game did";

    // Each line of the log holds three integers: the frame number, the update time and the render
    // time. Extraction stops before the newline, so getline must find nothing left on the line.
    // Frame numbers have to run 1, 2, 3 with no gap, because they are compared with the running
    // count.
    std::istringstream lines(everyFrame.Read("frames.txt"));
    long frame = 0, update = 0, render = 0, count = 0;
    std::string rest;
    while (lines >> frame >> update >> render) {
        std::getline(lines, rest);
        EXPECT_EQ(frame, ++count);
        EXPECT_TRUE(rest.empty()) << "line " << frame << " has more than three fields";
        EXPECT_GE(update, 0);
        EXPECT_GT(render, 0) << "frame " << frame << " was not drawn";
    }
    // The loop also ends on a token that is not a number, and then the stream is not at its end;
    // eof tells a finished log from a malformed one.
    EXPECT_TRUE(lines.eof()) << "a line that is not three numbers after frame " << count;
    // wait 0.3 s, then the drag's press, 18 moves and release, then 5 frames.
    EXPECT_EQ(count, 18 + 1 + 18 + 1 + 5);

    // A log that cannot be created is refused with the status of a bad command line.
    EXPECT_EQ(everyFrame.Run("--frame-log no/such/folder/frames.txt --demo").status, 2);
}

TEST(DemoScene, TapNameMatchesNamesAndWholePathEndings) {
    struct Case {
        const char* name;
        const char* expectText;
    };
    for (Case c : {Case{"DemoButton", "Taps: 1"}, Case{"Canvas/DemoButton", "Taps: 1"},
                   Case{"Text", "Taps: 1"}, // the first "Text" in scene order is the button's caption
                   Case{"Row17/Text", "Row 17 tapped"}, Case{"Viewport/Content/Row19", "Row 19 tapped"}}) {
        // A new process for each case starts the tap counter at zero, so "Taps: 1" also shows that
        // the button was hit exactly once.
        ProgramRun run;
        ProgramResult r = run.RunScript(
            std::string("wait 0.2\ntap-name ") + c.name + "\nexpect-text " + c.expectText + "\n", "--demo");
        EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
    }
    for (const char* partial : {"anvas/DemoButton", "Button", "Row1/Tex"}) {
        ProgramRun run;
        ProgramResult r = run.RunScript(std::string("wait 0.2\ntap-name ") + partial + "\n", "--demo");
        EXPECT_EQ(r.status, 1) << partial << " must not match part of a name";
        EXPECT_NE(r.err.find("line 2: tap-name found no active object"), std::string::npos) << r.err;
    }
}

TEST(DemoScene, DumpTreeShowsRectanglesTextsAndTheDraggedSprite) {
    ProgramRun run;
    ProgramResult r = run.RunScript("wait 0.2\n"
                                    "drag 600 140 300 320 0.5\n"
                                    "tap-name Row19\n"
                                    "dump-tree tree.json\n",
                                    "--demo");
    ASSERT_EQ(r.status, 0) << r.err;
    Json tree = Json::parse(run.Read("tree.json"));
    ASSERT_TRUE(tree.is_array());

    Json disc = ObjectNamed(tree, "Sprites/Disc");
    ASSERT_FALSE(disc.is_null());
    // A rect is left, top, width and height in screen pixels, measured from the top left corner.
    // An object without a text or a place on screen has null in that field.
    EXPECT_EQ(disc["rect"], Json::parse("[40, 80, 120, 120]"));
    EXPECT_TRUE(disc["text"].is_null());
    EXPECT_TRUE(ObjectNamed(tree, "Sprites")["rect"].is_null());

    Json title = ObjectNamed(tree, "Canvas/Title");
    EXPECT_EQ(title["text"], "Привет! Это демонстрация движка");
    EXPECT_EQ(title["rect"], Json::parse("[20, 270, 680, 60]"));

    Json star = ObjectNamed(tree, "Draggable");
    ASSERT_FALSE(star.is_null());
    // The rect gives the star's corner, while the drag ends at a point 60 pixels right of and
    // below it: a corner near (240, 260) matches the end at (300, 320). One pixel of slack is
    // allowed.
    EXPECT_NEAR(star["rect"][0].get<double>() + 60, 300, 1) << "the star follows the drag";
    EXPECT_NEAR(star["rect"][1].get<double>() + 60, 320, 1);

    // The list scrolled until its last row was wholly inside the viewport (660 to 1180 on screen).
    Json row = ObjectNamed(tree, "Canvas/List/Viewport/Content/Row19");
    // Row19 was brought into view by tap-name itself, as the script has no drag on the list. The
    // 0.01 absorbs rounding in the layout.
    double top = row["rect"][1].get<double>(), height = row["rect"][3].get<double>();
    EXPECT_GE(top, 660 - 0.01);
    EXPECT_LE(top + height, 1180 + 0.01);
}

} // namespace

namespace {

TEST(DemoScene, RestartStartsAFreshSceneOnTheSameData) {
    ProgramRun run;
    // The counter has to read 0 after the restart and then count again, so the new scene is both
    // fresh and live. A failing expect line would end the run with status 1.
    ProgramResult r = run.RunScript("wait 0.2\n"
                                    "tap-name DemoButton\n"
                                    "expect-text Taps: 1\n"
                                    "restart\n"
                                    "expect-text Taps: 0\n"
                                    "tap-name DemoButton\n"
                                    "expect-text Taps: 1\n"
                                    "expect-file vestiary.log\n",
                                    "--demo");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(DemoScene, TapNameFailsForAnObjectWithNoPlaceOnScreen) {
    ProgramRun run;
    // Sprites exists but has no rectangle, so the message differs from the one for a name that
    // matches nothing.
    ProgramResult r = run.RunScript("wait 0.1\ntap-name Sprites\n", "--demo");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("line 2: tap-name \"Sprites\" has no place on screen"), std::string::npos) << r.err;
}

} // namespace
