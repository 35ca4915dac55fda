#pragma once
// What the simulated vendor services record: one JSON object a line, appended to a file of the data
// directory ("analytics.jsonl", "attribution.jsonl"). Lines read like hand-written JSON, with ": " after a
// key and ", " between members, and keep members in the order they are given.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ServiceLog {

// JSON texts for the parts of a line.
std::string Text(std::string_view text); // a quoted, escaped string (invalid UTF-8 replaced)
std::string Number(double value);        // shortest form that reads back the same; null when not finite
std::string Number(std::int64_t value);
// {"a": 1, "b": "x"} from names and values that are already JSON texts.
std::string Object(const std::vector<std::pair<std::string, std::string>>& members);

// Appends line and a line break in one write, so lines of a run that ends abruptly stay whole. The file
// is created when missing and grows across runs; the last few files written are kept open between lines
// (one removed or replaced meanwhile is opened again). False, with an error line, when it cannot be
// written.
bool AppendLine(std::string_view fileName, std::string_view line);

} // namespace platform::ServiceLog
