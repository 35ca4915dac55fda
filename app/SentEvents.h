#pragma once
// The events the simulated services recorded during one script run: the lines that "analytics.jsonl" and
// "attribution.jsonl" of the data directory gained since Mark. The files only grow (across restarts too),
// so a run's lines are the ones past the sizes the files had when it was marked.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SentEvents {
public:
    struct Event {
        std::string_view file; // the file it was recorded in
        std::string name;
    };

    // Remembers where each file ends now.
    void Mark();
    // Every line with an "event" recorded since Mark, file by file in recording order. A line that is not
    // a JSON object with a text "event" (ad revenue, or a damaged line) is skipped.
    std::vector<Event> Since() const;

private:
    std::array<std::uintmax_t, 2> _start{};
};
