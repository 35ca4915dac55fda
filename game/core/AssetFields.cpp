/*
 * Parses one JSON asset and hands out its fields through type-checked getters, so authored
 * mistakes become entries in a problems list instead of exceptions. Load is the entry: it keeps
 * the parsed object in shared Data, where each getter looks up its key, falling back when it is
 * absent and reporting when the shape is wrong. Objects makes child readers that write to the same
 * problems list and carry a longer prefix, so a nested fault is named by its full path.
 */
#include "game/core/AssetFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/Assets.h"

namespace Vestiary {

struct AssetFields::Data {
    nlohmann::json value;
};

namespace {

// The pointer refers into object, so it holds only while that JSON value lives unchanged. An
// explicit null in the file still counts as present: the pointer is non-null, and the typed
// getters then report the value.
const nlohmann::json* Field(const nlohmann::json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// All or nothing: one element that is not a number rejects the whole list. An empty array gives an
// empty vector, so callers must check the size before indexing.
std::optional<std::vector<float>> Numbers(const nlohmann::json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<float> numbers;
    for (const auto& n : value) {
        if (!n.is_number()) return std::nullopt;
        numbers.push_back(n.get<float>());
    }
    return numbers;
}

} // namespace

AssetFields::AssetFields(std::string asset, std::string prefix, std::shared_ptr<const Data> data,
                         AssetProblems* problems)
    : _asset(std::move(asset)), _prefix(std::move(prefix)), _data(std::move(data)), _problems(problems) {}

AssetFields::~AssetFields() = default;
AssetFields::AssetFields(AssetFields&&) noexcept = default;
AssetFields& AssetFields::operator=(AssetFields&&) noexcept = default;

std::optional<AssetFields> AssetFields::Load(std::string_view assetPath, AssetProblems& problems) {
    auto text = engine::Assets::ReadText(assetPath);
    if (!text) {
        problems.push_back({std::string(assetPath), "", "cannot be read"});
        return std::nullopt;
    }
    auto data = std::make_shared<Data>();
    // With exceptions switched off, malformed text gives a discarded value, which the next check
    // turns into a problem.
    data->value = nlohmann::json::parse(*text, nullptr, false);
    if (data->value.is_discarded() || !data->value.is_object()) {
        problems.push_back({std::string(assetPath), "", "is not a JSON object"});
        return std::nullopt;
    }
    return AssetFields(std::string(assetPath), "", std::move(data), &problems);
}

bool AssetFields::Has(std::string_view key) const {
    return Field(_data->value, key) != nullptr;
}

// Const because it only appends through the _problems pointer. With the prefix "_attachment[0]."
// the key "ItemData" is reported as "_attachment[0].ItemData".
void AssetFields::Report(std::string_view key, std::string message) const {
    _problems->push_back({_asset, _prefix + std::string(key), std::move(message)});
}

void AssetFields::ReportUnknown(std::initializer_list<std::string_view> known) const {
    // Looks at this object's own keys only; nested objects need the call on their own readers.
    for (const auto& [key, value] : _data->value.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) Report(key, "unknown field");
}

std::string AssetFields::String(std::string_view key, std::string fallback) const {
    const auto* value = Field(_data->value, key);
    if (!value) return fallback;
    if (!value->is_string()) {
        Report(key, "should be a text");
        return fallback;
    }
    return value->get<std::string>();
}

std::int32_t AssetFields::Int(std::string_view key, std::int32_t fallback) const {
    const auto* value = Field(_data->value, key);
    if (!value) return fallback;
    // The type test comes first because get would throw on a text. Reading as 64 bits lets
    // 3000000000 be reported instead of narrowed; 3.0 is a float to the parser and is refused too.
    if (!value->is_number_integer() || value->get<std::int64_t>() < INT32_MIN ||
        value->get<std::int64_t>() > INT32_MAX) {
        Report(key, "should be a 32-bit whole number");
        return fallback;
    }
    return value->get<std::int32_t>();
}

engine::Vector3 AssetFields::Vector(std::string_view key, engine::Vector3 fallback) const {
    const auto* value = Field(_data->value, key);
    if (!value) return fallback;
    auto numbers = Numbers(*value);
    if (!numbers || numbers->size() != 3) {
        Report(key, "should be three numbers [x, y, z]");
        return fallback;
    }
    return {(*numbers)[0], (*numbers)[1], (*numbers)[2]};
}

engine::Color AssetFields::Color(std::string_view key, engine::Color fallback) const {
    const auto* value = Field(_data->value, key);
    if (!value) return fallback;
    auto numbers = Numbers(*value);
    if (!numbers || numbers->size() < 3 || numbers->size() > 4) {
        Report(key, "should be a colour [r, g, b, a] with channels in 0..1");
        return fallback;
    }
    return {(*numbers)[0], (*numbers)[1], (*numbers)[2], numbers->size() == 4 ? (*numbers)[3] : 1.0f};
}

std::vector<std::string> AssetFields::Strings(std::string_view key) const {
    std::vector<std::string> texts;
    const auto* value = Field(_data->value, key);
    if (!value) return texts;
    if (!value->is_array()) {
        Report(key, "should be a list of texts");
        return texts;
    }
    // Faulty elements are dropped, so positions can shift: ["a", 5, "b"] gives two texts and one
    // problem on key[1].
    for (std::size_t i = 0; i < value->size(); ++i) {
        if ((*value)[i].is_string())
            texts.push_back((*value)[i].get<std::string>());
        else
            Report(std::string(key) + "[" + std::to_string(i) + "]", "should be a text");
    }
    return texts;
}

std::vector<AssetFields> AssetFields::Objects(std::string_view key) const {
    std::vector<AssetFields> objects;
    const auto* value = Field(_data->value, key);
    if (!value) return objects;
    if (!value->is_array()) {
        Report(key, "should be a list of objects");
        return objects;
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        std::string field = std::string(key) + "[" + std::to_string(i) + "]";
        if (!(*value)[i].is_object()) {
            Report(field, "should be an object");
            continue;
        }
        // The child gets its own copy of the element, so it stays valid after this reader is gone.
        auto data = std::make_shared<Data>();
        data->value = (*value)[i];
        objects.push_back(AssetFields(_asset, _prefix + field + ".", std::move(data), _problems));
    }
    return objects;
}

} // namespace Vestiary
