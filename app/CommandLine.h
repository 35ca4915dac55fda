#pragma once
// The program's command line. Parse never exits or prints: it answers the options, or a message for
// a bad command line (the caller prints it and exits 2), or a request for --help / --version.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    std::optional<std::filesystem::path> dataDir;    // --data-dir; else the XDG data home
    std::optional<std::filesystem::path> galleryDir; // --gallery-dir; else the XDG pictures folder
    std::optional<std::filesystem::path> assetsDir;  // --assets; else the installed or in-tree folder
    std::optional<std::filesystem::path> simFile;    // --sim
    std::optional<std::string> script;               // --script FILE, "-" for standard input
    std::optional<std::filesystem::path> tour;       // --tour DIR: the built-in tour, its shots into DIR
    std::optional<std::filesystem::path> frameLog;   // --frame-log: draw every frame and time it
    bool headless = false;
    bool demo = false;    // --demo: the engine demo scene instead of the game
    bool verbose = false; // --verbose: debug lines on stderr too
    int width = 720, height = 1280;
    bool showHelp = false, showVersion = false;
};

struct CommandLineResult {
    std::optional<AppOptions> options; // set when the command line is good
    std::string error;                 // otherwise, what is wrong with it
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args); // args without the program name

// The --help text.
std::string CommandLineUsage();
