#pragma once
// Runs the real program headless in a fresh work folder, the way play scripts and outside checks do.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

struct ProgramResult {
    int status = -1;
    std::string err;
};

class ProgramRun {
public:
    ProgramRun() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two test runs at once (two build trees) out of each other's folders.
        _work = std::filesystem::temp_directory_path() / ("vestiary_app_" + std::to_string(::getpid()) + "_" +
                                                          test->test_suite_name() + "_" + test->name());
        std::filesystem::remove_all(_work);
        std::filesystem::create_directories(_work);
    }
    ~ProgramRun() { std::filesystem::remove_all(_work); }

    const std::filesystem::path& Work() const { return _work; }
    std::filesystem::path Data() const { return _work / "data"; }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(_work / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(_work / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Runs "vestiary --headless --data-dir <work>/data <args>" in the work folder, behind launcher (for
    // example "timeout 5") when one is given.
    ProgramResult Run(const std::string& args, const std::string& launcher = {}) const {
        std::string command = "cd '" + _work.string() + "' && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " +
                              launcher + " '" + VESTIARY_BINARY + "' --headless --data-dir data " + args +
                              " >stdout.txt 2>stderr.txt";
        int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read("stderr.txt")};
    }
    // Writes the script and runs it.
    ProgramResult RunScript(const std::string& script, const std::string& extraArgs = {}) const {
        Write("test.play", script);
        return Run(extraArgs + " --script test.play");
    }

private:
    std::filesystem::path _work;
};
