/*
 * Feeds argument lists to ParseCommandLine and checks which of the result's two halves is filled:
 * options for an accepted line, an error text for a refused one. The three tests cover a line with
 * many options, an empty one with its defaults, and a table of refused ones.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ReadsEveryOption) {
    CommandLineResult r = ParseCommandLine({"--data-dir", "/tmp/d", "--gallery-dir", "/tmp/g", "--headless",
                                            "--size", "360x640", "--script", "-", "--sim", "s.json",
                                            "--assets", "a", "--demo", "--verbose", "--frame-log", "f.txt"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->dataDir, "/tmp/d");
    EXPECT_EQ(r.options->galleryDir, "/tmp/g");
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(r.options->width, 360);
    EXPECT_EQ(r.options->height, 640);
    EXPECT_EQ(r.options->script, "-");
    EXPECT_EQ(r.options->simFile, "s.json");
    EXPECT_EQ(r.options->assetsDir, "a");
    EXPECT_TRUE(r.options->demo);
    EXPECT_TRUE(r.options->verbose);
    EXPECT_EQ(r.options->frameLog, "f.txt");
}

TEST(CommandLine, DefaultsToAPortraitWindow) {
    CommandLineResult r = ParseCommandLine({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    EXPECT_EQ(r.options->width, 720);
    EXPECT_EQ(r.options->height, 1280);
    EXPECT_FALSE(r.options->dataDir);
    EXPECT_FALSE(r.options->verbose);
}

TEST(CommandLine, RejectsBadCommandLines) {
    // Each inner list is one whole command line. The sizes fail for different reasons: "720" has
    // no height, "0x100" a zero width, "9x-1" a negative height and "9x99999" a huge one.
    const std::vector<std::vector<std::string>> bad = {
        {"--fullscreen"},   {"--size"},         {"--size", "720"},     {"--size", "0x100"},
        {"--size", "x"},    {"--size", "9x-1"}, {"--size", "9x99999"}, {"--script"},
        {"--data-dir", ""}, {"headless"},
    };
    for (const auto& args : bad) {
        CommandLineResult r = ParseCommandLine(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty()) << args[0];
    }
}

} // namespace
