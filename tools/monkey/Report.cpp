/*
 * Writes a run's figures as one JSON object and reads them back. Save and Load are tied by the key
 * names: Load insists on each key it reads, so one added there must be written by Save too.
 */
#include "tools/monkey/Report.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

namespace monkey {

using Json = nlohmann::json;

bool Report::Save(const std::filesystem::path& file) const {
    const Json json = {{"seed", seed},     {"events", events}, {"restarts", restarts},
                       {"frames", frames}, {"sights", sights}, {"looks", looks},
                       {"moves", moves},   {"logged", logged}, {"faults", faults}};
    // A logged line can hold bytes that are not valid UTF-8; the replace handler writes a
    // substitute character for them, where the default one would throw and lose the report.
    return platform::Files::WriteAtomic(file,
                                        json.dump(1, ' ', false, Json::error_handler_t::replace) + "\n");
}

std::optional<Report> Report::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = platform::Files::ReadAll(file);
    if (!text) return std::nullopt;
    // With exceptions off, broken text parses to a discarded value, which is no object, so a file
    // cut short is refused below.
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Report report;
    // A missing key and a wrong type both throw here, so a half-filled report is never returned.
    try {
        report.seed = json.at("seed").get<unsigned long long>();
        report.events = json.at("events").get<int>();
        report.restarts = json.at("restarts").get<int>();
        report.frames = json.at("frames").get<long long>();
        report.sights = json.at("sights").get<std::map<std::string, int>>();
        report.looks = json.at("looks").get<std::map<std::string, int>>();
        report.moves = json.at("moves").get<std::map<std::string, int>>();
        report.logged = json.at("logged").get<std::map<std::string, int>>();
        report.faults = json.at("faults").get<std::vector<std::string>>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
    return report;
}

} // namespace monkey
