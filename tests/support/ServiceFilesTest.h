#pragma once
// GameDataTest with frames of the current scene and the lines of the files the simulated services write.
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/GameDataTest.h"

namespace testsupport {

class ServiceFilesTest : public GameDataTest {
protected:
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            scene->Loop().RunFrame();
    }
    // The lines of a file of the data directory; none when it is absent.
    std::vector<std::string> Lines(const std::string& fileName) const {
        std::vector<std::string> lines;
        std::ifstream in(dir / fileName);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

} // namespace testsupport
