/*
 * Feeds whole scripts to ParseScript as strings and checks the commands or the error that come
 * back. The accepted scripts cover how durations become frames, how arguments land in the
 * command's fields, and which bytes are tolerated around a line. The parameterized suite covers
 * rejection, where one bad line must yield a numbered error and no commands at all.
 */
#include <gtest/gtest.h>

#include "app/ScriptParser.h"

namespace {

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
    const char* script = "# a comment line\n"
                         "\n"
                         "wait 0.5   # half a second\n"
                         "frames 3\n"
                         "tap 10 20.5\n"
                         "drag 0 0 100 50 0.25\n"
                         "drag 1 2 3 4 0\n"
                         "tap-name Warning/OnClickOK\n"
                         "type Привет, мир # not a comment  \n"
                         "key backspace\n"
                         "focus lost\n"
                         "shot out/one shot.png\n"
                         "expect-pref Times_play 3\n"
                         "expect-pref userName Anna Maria\n"
                         "sim clock 2024-02-29T23:59:30\n"
                         "sim remote.inter_capping 30\n"
                         "restart\n"
                         "quit";
    ParsedScript parsed = ParseScript(script);
    // The assertion leaves the test on an error, and the message is read only in that case, when
    // the error is known to exist.
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    const auto& c = parsed.commands;
    // Eighteen lines less the comment and the blank one leave sixteen commands.
    ASSERT_EQ(c.size(), 16u);

    EXPECT_EQ(c[0].kind, CommandKind::Wait);
    EXPECT_EQ(c[0].line, 3);
    // Seconds turn into frames at 60 per second: 0.5 s gives 30 here, and the 0.25 s drag below
    // gives 15.
    EXPECT_EQ(c[0].frames, 30);
    EXPECT_EQ(c[1].frames, 3);
    EXPECT_EQ(c[2].kind, CommandKind::Tap);
    EXPECT_FLOAT_EQ(c[2].y, 20.5f);
    EXPECT_EQ(c[3].frames, 15);
    EXPECT_FLOAT_EQ(c[3].x2, 100);
    // A duration of 0 s would come to 0 frames, so the count is raised to 1.
    EXPECT_EQ(c[4].frames, 1) << "an instant drag still makes one move";
    EXPECT_EQ(c[5].text, "Warning/OnClickOK");
    // Free text runs to the end of the line: the # stays part of it, unlike after the wait above,
    // and only the trailing spaces go.
    EXPECT_EQ(c[6].text, "Привет, мир # not a comment");
    EXPECT_EQ(c[7].word, "backspace");
    EXPECT_EQ(c[8].word, "lost");
    EXPECT_EQ(c[9].text, "out/one shot.png");
    EXPECT_EQ(c[10].word, "Times_play");
    // The value stays a string even when it looks like a number, and it takes the rest of the
    // line, which is why "Anna Maria" below keeps its space.
    EXPECT_EQ(c[10].text, "3");
    EXPECT_EQ(c[11].text, "Anna Maria");
    EXPECT_EQ(c[12].word, "clock");
    EXPECT_EQ(c[13].word, "remote.inter_capping");
    EXPECT_EQ(c[14].kind, CommandKind::Restart);
    EXPECT_EQ(c[15].kind, CommandKind::Quit);
    EXPECT_EQ(c[15].line, 18);
}

TEST(ScriptParser, WindowsLineEndingsAndByteOrderMarkAreAccepted) {
    // A byte order mark left in place would make the first word something other than wait, and a
    // leftover carriage return would make the last text "Hello\r".
    ParsedScript parsed = ParseScript("\xEF\xBB\xBFwait 1\r\nexpect-text Hello\r\n");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[1].text, "Hello");
}

TEST(ScriptParser, ExpectPixelTakesAPointAColourAndATolerance) {
    ParsedScript parsed = ParseScript("expect-pixel 12 30 f2a0C2 8\n");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    const ScriptCommand& c = parsed.commands.at(0);
    EXPECT_EQ(c.kind, CommandKind::ExpectPixel);
    EXPECT_FLOAT_EQ(c.x, 12);
    EXPECT_FLOAT_EQ(c.y, 30);
    // The colour is kept exactly as typed, mixed case included.
    EXPECT_EQ(c.word, "f2a0C2");
    EXPECT_EQ(c.tolerance, 8);
}

// One rejected script, the 1-based line its error must name, and a fragment its message must
// contain. Matching a fragment lets the rest of the wording change freely.
struct BadLine {
    const char* script;
    int line;
    const char* messagePart;
};

class ScriptParserRejects : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserRejects, NamingTheLine) {
    ParsedScript parsed = ParseScript(GetParam().script);
    ASSERT_TRUE(parsed.error) << GetParam().script;
    EXPECT_EQ(parsed.error->line, GetParam().line);
    EXPECT_NE(parsed.error->message.find(GetParam().messagePart), std::string::npos) << parsed.error->message;
    // Valid lines before the bad one are dropped too: in the first case below, "wait 1" parses but
    // must not be returned.
    EXPECT_TRUE(parsed.commands.empty()) << "nothing may run from a script with a bad line";
}

// Several cases sit just past a limit: a tolerance of 256 against a maximum of 255, or 29 February
// in 2023, while the same day in 2024 is accepted above. Others read as numbers yet must fail,
// such as nan, 1e9 seconds or a fractional frame count. "Wait" shows that command names are
// case-sensitive.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptParserRejects,
    testing::Values(BadLine{"wait 1\njump 3\n", 2, "unknown command \"jump\""},
                    BadLine{"wait\n", 1, "usage: wait SECONDS"}, BadLine{"wait soon\n", 1, "number"},
                    BadLine{"wait -1\n", 1, "0 or more"}, BadLine{"wait 1e9\n", 1, "too long"},
                    BadLine{"wait nan\n", 1, "number"}, BadLine{"frames 2.5\n", 1, "whole number"},
                    BadLine{"tap 10\n", 1, "usage: tap X Y"},
                    BadLine{"tap 10 20 30\n", 1, "unexpected \"30\""},
                    BadLine{"tap 1e300 5\n", 1, "too far off the screen"},
                    BadLine{"drag 0 0 5 -2e6 1\n", 1, "too far off the screen"},
                    BadLine{"drag 1 2 3 4\n", 1, "usage: drag"}, BadLine{"key escape\n", 1, "back, enter"},
                    BadLine{"focus away\n", 1, "lost or gained"}, BadLine{"type   \n", 1, "usage: type TEXT"},
                    BadLine{"\n\nshot\n", 3, "usage: shot FILE"},
                    BadLine{"expect-pref Times_play\n", 1, "usage"},
                    BadLine{"restart now\n", 1, "unexpected"}, BadLine{"sim network maybe\n", 1, "on, off"},
                    BadLine{"sim weather rain\n", 1, "unknown sim key"},
                    BadLine{"sim clock 2024-13-01T00:00:00\n", 1, "YYYY-MM-DDTHH:MM:SS"},
                    BadLine{"sim clock 2024-02-30T00:00:00\n", 1, "YYYY-MM-DDTHH:MM:SS"},
                    BadLine{"sim clock 2023-02-29T12:00:00\n", 1, "YYYY-MM-DDTHH:MM:SS"},
                    BadLine{"sim disk-free lots\n", 1, "number"}, BadLine{"sim remote. 3\n", 1, "remote key"},
                    BadLine{"Wait 1\n", 1, "unknown command"},
                    BadLine{"expect-pixel 1.5 2 FFFFFF 3\n", 1, "needs a pixel"},
                    BadLine{"expect-pixel 1 -2 FFFFFF 3\n", 1, "needs a pixel"},
                    BadLine{"expect-pixel 1 2 FFF 3\n", 1, "colour RRGGBB, not \"FFF\""},
                    BadLine{"expect-pixel 1 2 FFFFFF 256\n", 1, "tolerance from 0 to 255"},
                    BadLine{"expect-pixel 1 2 FFFFFF\n", 1, "usage: expect-pixel X Y RRGGBB TOLERANCE"}));

} // namespace
