/*
 * Launches the real program through ProgramRun and judges it from outside, by its exit status, its
 * stderr and the files it leaves. Status 0 is a script that passed, 1 a script line that failed
 * while running, and 2 input refused before the game runs. The work folder lasts as long as its
 * ProgramRun, so launches made through one object share the data directory, and several tests rely
 * on that to prepare or inspect saved state. Tests that need a clean start for each case create
 * the object inside their loop.
 */
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramRun.h"
#include "platform/storage/Prefs.h"

namespace {

TEST(Program, BadCommandLineExits2) {
    ProgramRun run;
    // Run adds only redirections after these arguments, so "--script" really is the last word and
    // lacks its file. The last entry pairs two options that are refused together.
    for (const char* args :
         {"--size 100", "--fullscreen", "--script", "--sim missing.json", "--tour shots --script x.play"}) {
        ProgramResult r = run.Run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("vestiary:"), std::string::npos) << args << ": " << r.err;
    }
}

TEST(Program, MalformedScriptExits2NamingTheLineWithoutRunningAnything) {
    ProgramRun run;
    ProgramResult r = run.RunScript("shot before.png\nwait 1\ntap 10\nshot after.png\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("test.play line 3: usage: tap X Y"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(run.Work() / "before.png"));
    EXPECT_FALSE(std::filesystem::exists(run.Data())) << "a refused script must leave no trace";
}

TEST(Program, BadSimFileExits2) {
    ProgramRun run;
    // In order: a value the key does not accept, an unknown key, an array where an object is
    // needed, and JSON that is cut off. The script itself is valid, so status 2 can come only from
    // the sim file.
    for (const char* sim : {R"({"network": "maybe"})", R"({"weather": "rain"})", R"(["network"])", "{"}) {
        run.Write("sim.json", sim);
        ProgramResult r = run.RunScript("wait 0.1\n", "--sim sim.json");
        EXPECT_EQ(r.status, 2) << sim;
        EXPECT_NE(r.err.find("--sim"), std::string::npos) << sim << ": " << r.err;
    }
}

TEST(Program, PassingScriptExits0) {
    ProgramRun run;
    run.Write("sim.json", R"({"network": "off", "disk-free": 20})");
    ProgramResult r = run.RunScript("sim clock 2024-05-01T10:00:00\n"
                                    "wait 0.5\n"
                                    "expect-pref NoSuchKey absent\n"
                                    "expect-file vestiary.log\n"
                                    "expect-no-file /CaptureImage/CameraScreenShot1.png\n"
                                    "expect-hidden NoSuchObject\n"
                                    "restart\n"
                                    "focus lost\nfocus gained\n"
                                    "frames 2\n"
                                    "shot shots/end.png\n",
                                    "--sim sim.json");
    EXPECT_EQ(r.status, 0) << r.err;
    // Nothing in the test creates the shots folder, so the shot command has to make it.
    EXPECT_TRUE(std::filesystem::exists(run.Work() / "shots/end.png"));
    EXPECT_TRUE(std::filesystem::exists(run.Data() / "prefs.db"));
}

TEST(Program, TourWritesEveryStepsShotInOrder) {
    ProgramRun run;
    // The folder name contains a space, so it is quoted for the shell that Run goes through.
    ProgramResult r = run.Run("--tour 'tour shots'");
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(run.Work() / "tour shots"))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no particular order, and the check below pairs each name with its
    // position.
    std::sort(names.begin(), names.end());
    ASSERT_FALSE(names.empty());
    for (std::size_t i = 0; i < names.size(); ++i) {
        char prefix[24]; // formatted, not summed: GCC 12 at -O3 takes a chain of string sums for an overlap
        // Index 0 must carry "01-", index 1 "02-" and so on, so a missing or doubled number fails.
        // With "07-photo.png" as the last name the tour has exactly seven shots.
        std::snprintf(prefix, sizeof prefix, "%02zu-", i + 1);
        EXPECT_TRUE(names[i].starts_with(prefix) && names[i].ends_with(".png")) << names[i];
    }
    EXPECT_EQ(names.back(), "07-photo.png");
    // The photo the tour takes lands in its own data, never in the player's pictures.
    EXPECT_TRUE(std::filesystem::exists(run.Data() / "gallery"));
}

TEST(Program, FailedExpectExits1NamingTheLineAndStops) {
    struct Case {
        const char* expect;
        const char* found;
    };
    // Each expect line is false at that moment, and found is the part of the message that tells
    // the reader what was there instead. On a screen 720 wide the last column is 719, so x = 720
    // is the first one outside.
    for (Case c : {Case{"expect-pref Times_play 3", "Times_play: expected 3, found -1"},
                   Case{"expect-file playerData.json", "playerData.json does not exist"},
                   Case{"expect-no-file vestiary.log", "vestiary.log exists"},
                   Case{"expect-text Hello", "\"Hello\": no active text shows it"},
                   Case{"expect-visible Nowhere", "found no active object named \"Nowhere\""},
                   Case{"tap-name Nowhere", "found no active object named \"Nowhere\""},
                   // The title's pale backdrop fills the corner.
                   Case{"expect-pixel 10 10 000000 3", "(10, 10): expected 000000 within 3, found "},
                   Case{"expect-pixel 720 10 FFFFFF 0", "(720, 10) lies outside the 720x1280 screen"}}) {
        ProgramRun run;
        ProgramResult r =
            run.RunScript(std::string("wait 0.1\n# comment\n") + c.expect + "\nshot after.png\n");
        EXPECT_EQ(r.status, 1) << c.expect;
        EXPECT_NE(r.err.find("test.play line 3: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.found), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(run.Work() / "after.png"))
            << "the run stops at the first failure";
    }
}

TEST(Program, SimLinesBeforeTheFirstFrameActBeforeTheGameIsBuilt) {
    ProgramRun run;
    // "days" is written from the clock's minute while the game is built.
    ProgramResult r = run.RunScript("expect-hidden Nothing\n"
                                    "sim clock 2024-03-05T14:37:09\n"
                                    "frames 1\n"
                                    "expect-pref days 37\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(Program, ScriptCutShortByASignalDoesNotPass) {
    ProgramRun run;
    // Far more frames than any build runs in the three seconds before the signal.
    std::string script;
    // 100 waits of 150000 s make 15 million seconds of game time, or 900 million frames at 60 a
    // second.
    for (int i = 0; i < 100; ++i)
        script += "wait 150000\n";
    run.Write("long.play", script + "expect-text never checked\n");
    // With --preserve-status, timeout passes on the program's own status instead of its usual 124.
    // A death by SIGTERM is reported as 128 + 15 = 143, and the message on stderr shows that the
    // program noticed the signal and did not just vanish.
    ProgramResult r = run.Run("--script long.play", "timeout --preserve-status -s TERM 3");
    EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
    EXPECT_NE(r.err.find("long.play was interrupted before its end"), std::string::npos) << r.err;
}

TEST(Program, DumpPrefsKeepsTypesAndExpectPrefComparesThem) {
    ProgramRun run;
    // ProgramRun creates only the work folder, so the data folder has to exist before the store is
    // opened in it.
    std::filesystem::create_directories(run.Data());
    ASSERT_TRUE(platform::Prefs::Open(run.Data() / "prefs.db"));
    platform::Prefs::SetInt("Times_play", 3);
    platform::Prefs::SetFloat("volume", 0.1f);
    platform::Prefs::SetString("userName", "Anna Maria");
    platform::Prefs::SetString("digits", "42");
    // The literal is split because a hex escape takes every hex digit that follows, and the b
    // would become part of it.
    platform::Prefs::SetString("badBytes", "a\xff"
                                           "b"); // saved data that is not UTF-8
    // The store must be closed before the program starts: it expects to be the only writer, and
    // closing moves the rest of the log into the database file.
    platform::Prefs::Close();

    // The stored float widens to about 0.1000000015, yet it has to match the 0.1 typed here. The
    // string "42" matches as plain text.
    ProgramResult r = run.RunScript("dump-prefs out/prefs.json\n"
                                    "expect-pref Times_play 3\n"
                                    "expect-pref volume 0.1\n"
                                    "expect-pref userName Anna Maria\n"
                                    "expect-pref digits 42\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::string dump = run.Read("out/prefs.json");
    EXPECT_NE(dump.find("\"Times_play\": 3"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"volume\": 0.1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"userName\": \"Anna Maria\""), std::string::npos) << dump;
    // The quotes are the point: a string of digits stays a string in the dump, while Times_play
    // above is a bare number.
    EXPECT_NE(dump.find("\"digits\": \"42\""), std::string::npos) << dump;
    // The invalid byte is dumped as U+FFFD, the replacement character, whose UTF-8 form is EF BF
    // BD. JSON text has to be valid UTF-8, so the raw byte could not be written as it is.
    EXPECT_NE(dump.find("\"badBytes\": \"a\xef\xbf\xbd"
                        "b\""),
              std::string::npos)
        << dump;

    r = run.RunScript("expect-pref Times_play 3.0\n");
    EXPECT_EQ(r.status, 1) << "an integer key holds integers only";
    r = run.RunScript("expect-pref volume 0.2\n");
    EXPECT_NE(r.err.find("volume: expected 0.2, found 0.1"), std::string::npos) << r.err;
    r = run.RunScript("expect-pref badBytes ab\n");
    EXPECT_EQ(r.status, 1) << r.err;
    // The word absent asks for a missing key, so a key that exists fails and its value is shown.
    r = run.RunScript("expect-pref userName absent\n");
    EXPECT_NE(r.err.find("expected no key, found \"Anna Maria\""), std::string::npos) << r.err;
}

} // namespace

namespace {

TEST(Program, HelpVersionAndStandardInput) {
    ProgramRun run;
    EXPECT_EQ(run.Run("--help").status, 0);
    // Each launch overwrites stdout.txt, so it is read before the next one.
    EXPECT_NE(run.Read("stdout.txt").find("--script FILE"), std::string::npos);
    EXPECT_EQ(run.Run("--version").status, 0);
    EXPECT_NE(run.Read("stdout.txt").find("vestiary "), std::string::npos);

    run.Write("in.play", "frames 2\nexpect-file vestiary.log\nexpect-text Nothing\n");
    // The redirection is part of the shell command, which runs inside the work folder, so in.play
    // is found there. A script from standard input has no file name, and messages call it <stdin>.
    ProgramResult r = run.Run("--script - < in.play");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("<stdin> line 3: expect-text"), std::string::npos) << r.err;
}

} // namespace

namespace {

TEST(Program, StderrShowsDebugLinesOnlyWhenVerboseWhileTheLogKeepsThemAll) {
    ProgramRun run;
    ProgramResult quiet = run.RunScript("frames 3\n");
    ASSERT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("[Debug]"), std::string::npos) << quiet.err;
    const std::string log = run.Read("data/vestiary.log");
    // The opening line repeats the arguments that Run and RunScript put together, so a change to
    // the options they pass must be made here too.
    EXPECT_NE(log.find("==== vestiary " VESTIARY_VERSION " started with: --headless --data-dir data --script "
                       "test.play\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("[Debug] "), std::string::npos) << log;

    // This launch uses the same data folder and so the same log. RunScript puts the extra
    // arguments ahead of --script, which is why --verbose directly follows the data directory in
    // the line looked for below.
    ProgramResult verbose = run.RunScript("frames 3\n", "--verbose");
    ASSERT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("[Debug] "), std::string::npos) << verbose.err;
    const std::string both = run.Read("data/vestiary.log");
    EXPECT_NE(both.find(" started with: --headless --data-dir data --verbose"), std::string::npos)
        << "each launch opens with its own line:\n"
        << both;
}

TEST(Program, AssetsFolderWithoutTheGamesDataExits2NamingIt) {
    ProgramRun run;
    std::filesystem::create_directories(run.Work() / "empty");
    // One folder exists without any content and the other does not exist; both must give the same
    // single line that names the folder.
    for (const char* folder : {"empty", "missing"}) {
        ProgramResult r = run.RunScript("frames 1\n", std::string("--assets ") + folder);
        EXPECT_EQ(r.status, 2) << folder;
        EXPECT_NE(r.err.find(std::string("assets folders searched: ") + folder + "\n"), std::string::npos)
            << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(run.Data())) << "nothing runs without the game's data";
}

} // namespace

namespace {

TEST(Program, ExpectEventSeesOnlyTheEventsSentDuringThisRun) {
    ProgramRun run;
    // An earlier run on the same data directory sent the start-up events already.
    ASSERT_EQ(run.RunScript("frames 12\nexpect-event Init_analytics_successfully\n").status, 0);

    // The first expect runs before any frame, when the event is on disk from the earlier run but
    // not yet sent by this one. After the restart the event must still be found, so a restart does
    // not make the run lose sight of its events.
    ProgramResult r = run.RunScript("expect-no-event Init_analytics_successfully\n"
                                    "frames 12\n"
                                    "restart\n"
                                    "frames 12\n"
                                    "expect-event Init_analytics_successfully\n"
                                    "expect-event af_rewarded_api_called\n" // attribution.jsonl
                                    "expect-no-event Shuffle_free\n");
    EXPECT_EQ(r.status, 0) << r.err;

    struct Case {
        const char* expect;
        const char* found;
    };
    // "Init_analytics" is only the beginning of an event that was sent: it must not count as a
    // match, but the message offers the full name as a near one.
    for (Case c : {Case{"expect-event Init_analytics",
                        "expect-event \"Init_analytics\": not sent during this run; near: "
                        "\"Init_analytics_successfully\"; sent: "},
                   Case{"expect-no-event Init_analytics_successfully",
                        "expect-no-event \"Init_analytics_successfully\" was sent during this run "
                        "(analytics.jsonl)"}}) {
        r = run.RunScript(std::string("frames 12\n") + c.expect + "\n");
        EXPECT_EQ(r.status, 1) << c.expect;
        EXPECT_NE(r.err.find(std::string("test.play line 2: ") + c.found), std::string::npos) << r.err;
    }
    // Without a frame there is nothing to list, so the message takes its other form.
    r = run.RunScript("expect-event Init_analytics_successfully\n");
    EXPECT_EQ(r.status, 1) << "nothing is sent before the first frame";
    EXPECT_NE(r.err.find("not sent during this run; no event was sent"), std::string::npos) << r.err;
}

// Every script and --sim file of the bad-input corpus: exit 2 at once, one line on stderr naming the
// file, nothing run (no data directory written). Under timeout, so a hang fails rather than waits.
TEST(Program, BadScriptsAndSimFilesOfTheCorpusExit2WithOneLine) {
    const std::filesystem::path corpus = std::filesystem::path(VESTIARY_TEST_DATA) / "bad";
    for (const char* kind : {"script", "sim"}) {
        for (const auto& entry : std::filesystem::directory_iterator(corpus / kind)) {
            SCOPED_TRACE(entry.path().filename().string());
            // A new object for each corpus file, so that prefs.db found below can only come from
            // this launch.
            ProgramRun run;
            const std::string option = std::string(kind) == "sim" ? "--sim '" : "--script '";
            // A run that hangs is ended after 20 s with timeout's status 124, which the check for
            // 2 rejects.
            ProgramResult result = run.Run(option + entry.path().string() + "'", "timeout 20");
            EXPECT_EQ(result.status, 2);
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
            EXPECT_NE(result.err.find(entry.path().filename().string()), std::string::npos) << result.err;
            EXPECT_FALSE(std::filesystem::exists(run.Data() / "prefs.db"));
        }
    }
}

// A writer killed between its temporary and its rename leaves one behind, whichever file it was
// writing; the next start removes them all.
TEST(Program, AStartSweepsTheTemporariesOfKilledWriters) {
    ProgramRun run;
    std::filesystem::create_directories(run.Data() / "CaptureImage");
    // A child that exits at once supplies the id of a process that is no longer running. waitpid
    // is needed because an unreaped child still holds its id, and _exit keeps the child from
    // running the test program's exit handlers.
    const pid_t dead = fork();
    if (dead == 0) _exit(0);
    waitpid(dead, nullptr, 0);
    // For process 4321 the first name becomes "remote_config.json.tmp-4321-0". One of the names
    // lies in a subfolder, so the sweep has to reach below the data directory itself.
    const std::string tag = ".tmp-" + std::to_string(dead) + "-0";
    const std::vector<std::string> left = {"remote_config.json" + tag, "install-id" + tag,
                                           "playerData.json" + tag,
                                           "CaptureImage/CameraScreenShot0.png" + tag};
    for (const std::string& name : left)
        std::ofstream(run.Data() / name) << "half";
    ASSERT_EQ(run.RunScript("frames 1\n").status, 0);
    for (const std::string& name : left)
        EXPECT_FALSE(std::filesystem::exists(run.Data() / name)) << name;
}

} // namespace
