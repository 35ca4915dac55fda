/*
 * Holds the simulated settings as text in one process-wide State and tells listeners about each
 * Set. LoadFile runs a JSON text through FlatObjectReader, which gathers entries or a reason for
 * refusal, and only then passes the entries to Set one by one. Listeners run inside Set and may
 * call back into this class, so Set works on copies while it notifies them.
 */
#include "platform/device/SimSettings.h"

#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/ProcessState.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

struct State {
    // The transparent comparator lets Get search by string_view without building a string.
    std::map<std::string, std::string, std::less<>> values;
    std::vector<std::pair<int, SimSettings::Listener>> listeners;
    // Ids only count up and are not reused after a removal, so an id names one listener at most.
    int nextId = 1;
};

// Built on first use, so code running during static initialisation can reach it whatever the order
// of the source files.
State& Settings() {
    static State state;
    return state;
}

// Reads a flat object of strings and numbers, keeping each number's own text, which a parsed double loses.
class FlatObjectReader : public nlohmann::json_sax<nlohmann::json> {
public:
    std::vector<std::pair<std::string, std::string>> entries;
    std::string error;

    bool null() override { return Refuse("null"); }
    bool boolean(bool) override { return Refuse("true or false"); }
    bool number_integer(number_integer_t value) override { return Keep(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Keep(std::to_string(value)); }
    // The parser's number text is kept in place of the double. An integer too large for 64 bits
    // also arrives here and keeps its digits.
    bool number_float(number_float_t, const string_t& text) override { return Keep(text); }
    bool string(string_t& value) override { return Keep(value); }
    bool binary(binary_t&) override { return Refuse("binary data"); }
    bool start_object(std::size_t) override {
        // Only the outermost object, met at depth 0, is accepted; one inside it is refused under
        // the key that holds it.
        if (_depth++ == 0) return true;
        return Refuse("an object");
    }
    bool key(string_t& name) override {
        _key = name;
        return true;
    }
    bool end_object() override {
        --_depth;
        return true;
    }
    bool start_array(std::size_t) override {
        if (_depth == 0) return Fail("the file must hold one object of settings, not an array");
        return Refuse("an array");
    }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) override {
        return Fail(ex.what());
    }

private:
    bool Keep(std::string value) {
        if (_depth == 0) return Fail("the file must hold one object of settings");
        entries.emplace_back(_key, std::move(value));
        return true;
    }
    bool Refuse(const char* what) {
        if (_depth == 0) return Fail("the file must hold one object of settings");
        return Fail("\"" + _key + "\" is " + what + "; a setting must be a string or a number");
    }
    // Returning false stops the parse, and the first reason is the one kept.
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    // 0 outside the settings object and 1 inside it; a value met at 0 means the file holds a bare
    // value.
    int _depth = 0;
    std::string _key;
};

} // namespace

void SimSettings::Set(std::string_view key, std::string_view value) {
    State& state = Settings();
    auto [entry, added] = state.values.insert_or_assign(std::string(key), std::string(value));
    // Copied because a listener may call Set or Clear, which would change or free the map entry
    // during the walk.
    const std::string keyCopy = entry->first, valueCopy = entry->second;
    // A listener may add or remove listeners, so walk a copy of the ids and look each one up.
    std::vector<int> ids;
    for (const auto& listener : state.listeners)
        ids.push_back(listener.first);
    for (int id : ids) {
        for (const auto& [listenerId, listener] : state.listeners) {
            if (listenerId != id) continue;
            // Called through a copy, since a listener that removes itself destroys the stored
            // function while it runs.
            Listener call = listener;
            call(keyCopy, valueCopy);
            // Needed for more than speed: the call may have changed the vector, leaving this
            // loop's iterators invalid. A listener removed by an earlier one is simply not found
            // and is skipped.
            break;
        }
    }
}

std::optional<std::string> SimSettings::Get(std::string_view key) {
    const State& state = Settings();
    auto found = state.values.find(key);
    if (found == state.values.end()) return std::nullopt;
    return found->second;
}

std::string SimSettings::Get(std::string_view key, std::string_view defaultValue) {
    // The default serves only a missing key; a stored empty string is returned as it is.
    return Get(key).value_or(std::string(defaultValue));
}

void SimSettings::Clear() {
    Settings().values.clear();
}

namespace {
[[maybe_unused]] const bool g_resetRegistered =
    engine::ProcessState::Register(engine::ResetStage::SimSettings, &SimSettings::Clear);
} // namespace

int SimSettings::AddListener(Listener listener) {
    State& state = Settings();
    state.listeners.emplace_back(state.nextId, std::move(listener));
    return state.nextId++;
}

void SimSettings::RemoveListener(int id) {
    auto& listeners = Settings().listeners;
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

SimSettings::LoadResult SimSettings::LoadFile(const std::filesystem::path& file) {
    std::optional<std::string> text = Files::ReadAll(file);
    if (!text) return {false, "cannot read the settings file " + file.string()};
    FlatObjectReader reader;
    // The reader has not touched the settings yet, so a refusal here, even after several good
    // entries, changes nothing and calls no listener.
    if (!nlohmann::json::sax_parse(*text, &reader) || !reader.error.empty())
        return {false, file.string() + ": " + (reader.error.empty() ? "not valid JSON" : reader.error)};
    // A key given twice is set twice, in file order: listeners hear both values and the last one
    // stays.
    for (const auto& [key, value] : reader.entries)
        Set(key, value);
    return {true, {}};
}

} // namespace platform
