/*
 * Notes the byte sizes of two service logs, then later reads back only what was appended past
 * them. FILES and _start share an index, so the names must keep the same count and order as the
 * offsets. Without a Mark the offsets are zero, and Since covers the entire files.
 */
#include "app/SentEvents.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/services/AnalyticsService.h"
#include "platform/services/AttributionService.h"
#include "platform/storage/Files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 2> FILES{platform::AnalyticsService::LOG_FILE,
                                                platform::AttributionService::LOG_FILE};

// No path, no regular file or a failed size query all count as 0, so a log that doesn't exist at
// Mark is later read from its first byte.
std::uintmax_t SizeOf(std::string_view file) {
    std::optional<fs::path> path = platform::Files::DataPath(file);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec)) return 0;
    std::uintmax_t size = fs::file_size(*path, ec);
    return ec ? 0 : size;
}

} // namespace

void SentEvents::Mark() {
    for (std::size_t i = 0; i < FILES.size(); ++i)
        _start[i] = SizeOf(FILES[i]);
}

std::vector<SentEvents::Event> SentEvents::Since() const {
    std::vector<Event> events;
    for (std::size_t i = 0; i < FILES.size(); ++i) {
        std::optional<fs::path> path = platform::Files::DataPath(FILES[i]);
        if (!path) continue;
        std::ifstream in(*path, std::ios::binary);
        if (!in) continue;
        // A file shorter than at the mark was replaced: all of it is new.
        if (SizeOf(FILES[i]) >= _start[i]) in.seekg(static_cast<std::streamoff>(_start[i]));
        for (std::string line; std::getline(in, line);) {
            // With exceptions off, a damaged line parses to a discarded value, which is_object
            // turns down, so reading goes on with the next line.
            nlohmann::json json = nlohmann::json::parse(line, nullptr, false);
            if (!json.is_object()) continue;
            auto event = json.find("event");
            if (event != json.end() && event->is_string())
                events.push_back({FILES[i], event->get<std::string>()});
        }
    }
    return events;
}
