#pragma once
// The figures of one seed's run, written by the run when it ends and read by the monkey's summary: how
// many events, restarts and frames it played, which screens, popups and covers came up how often, the
// moves it made, the warning and error lines the game logged, and the faults it found.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace monkey {

struct Report {
    unsigned long long seed = 0;
    int events = 0;   // random input events, the checks' own lines left out
    int restarts = 0; // the last one, before the final check, included
    long long frames = 0;
    std::map<std::string, int> sights; // times each came up (Sights() names)
    std::map<std::string, int> looks;  // events chosen while each showed
    std::map<std::string, int> moves;  // by kind
    std::map<std::string, int> logged; // "warning: TEXT" / "error: TEXT", times logged
    std::vector<std::string> faults;

    bool Save(const std::filesystem::path& file) const;
    static std::optional<Report> Load(const std::filesystem::path& file);
};

} // namespace monkey
