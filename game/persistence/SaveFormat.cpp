/*
 * Converts the two store files between JSON text and in-memory records. Reading goes through
 * ReadRoot, which parses the text, checks its frame and passes each usable record to a lambda that
 * pulls the fields out through a RecordReader. Whatever is dropped or reset on the way is tallied
 * in one ReadReport, from which the caller decides whether to log and whether to keep the original
 * file. Writing takes two routes: dolls go straight to text through CompactWriter, placed objects
 * are first built as a JSON tree.
 */
#include "game/persistence/SaveFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "game/persistence/CompactWriter.h"
#include "game/persistence/JsonInt.h"
#include "platform/storage/JsonFile.h"

using Json = nlohmann::ordered_json;

namespace {

// Positions are 32-bit floats: written through their shortest decimal form, 0.1f is stored as 0.1 and not
// as the 0.10000000149011612 of its double.
double ShortestDouble(float value) {
    // JSON has no NaN or infinity: nlohmann would write null, which Vector refuses on the next
    // read, resetting the whole position.
    if (!std::isfinite(value)) return 0;
    char text[32];
    // One character is held back for the terminator, which to_chars does not write and strtod
    // needs.
    auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    if (error != std::errc()) return value;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// Field readers: an absent key gives the default silently, a present one of the wrong form gives the
// default and is counted.
class RecordReader {
public:
    // Holds references only, so a reader must not outlive the parsed root or the report. The const
    // readers can still raise the report's counters through that reference.
    RecordReader(const Json& record, ReadReport& report) : _record(record), _report(report) {}

    const Json* Find(const char* key) const {
        auto it = _record.find(key);
        return it == _record.end() ? nullptr : &*it;
    }
    int Int(const char* key, int fallback = 0) const {
        const Json* value = Find(key);
        if (!value) return fallback;
        if (auto number = Vestiary::AsInt32(*value)) return *number;
        ++_report.resetFields;
        return fallback;
    }
    std::string String(const char* key) const {
        const Json* value = Find(key);
        if (!value) return {};
        if (value->is_string()) return value->get<std::string>();
        ++_report.resetFields;
        return {};
    }
    engine::Vector3 Vector(const char* key) const {
        const Json* value = Find(key);
        if (!value) return {};
        // All or nothing: one bad part, or a length other than 3, resets the whole vector to its
        // default and counts as a single reset field.
        if (value->is_array() && value->size() == 3) {
            float parts[3];
            bool ok = true;
            for (int i = 0; i < 3 && ok; ++i) {
                const Json& part = (*value)[static_cast<size_t>(i)];
                // A double beyond the float range has no float value at all.
                ok = part.is_number() && std::abs(part.get<double>()) <= std::numeric_limits<float>::max();
                if (ok) parts[i] = part.get<float>();
            }
            if (ok) return {parts[0], parts[1], parts[2]};
        }
        ++_report.resetFields;
        return {};
    }
    // Keeps the usable references in stored order, duplicates included. An element must be an
    // object with a usable "instanceID": {"instanceID":5} gives 5, while a bare 5 is counted as
    // skipped.
    std::vector<std::int32_t> ItemReferences(const char* key) const {
        std::vector<std::int32_t> items;
        const Json* value = Find(key);
        if (!value) return items;
        if (!value->is_array()) {
            ++_report.resetFields;
            return items;
        }
        items.reserve(value->size());
        for (const Json& element : *value) {
            std::optional<std::int32_t> id;
            if (element.is_object())
                if (auto it = element.find("instanceID"); it != element.end()) id = Vestiary::AsInt32(*it);
            if (id)
                items.push_back(*id);
            else
                ++_report.skippedItems;
        }
        return items;
    }

private:
    const Json& _record;
    ReadReport& _report;
};

// Starts from an explicit array, so that no ids give [] and not null.
Json IdArray(const std::vector<int>& ids) {
    Json array = Json::array();
    for (int id : ids)
        array.push_back(id);
    return array;
}

// The shared frame of both files: the root object, its list of records and SaveIds.
template <class Record, class ReadRecord>
std::vector<Record> ReadRoot(std::string_view text, const char* listKey, ReadReport& report,
                             ReadRecord readRecord) {
    // Cleared first, so a report used for an earlier read carries no counts over.
    report = {};
    std::vector<Record> records;
    std::optional<Json> root;
    // Caught here, not by a shared parser, so that the one log line about this file says everything.
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& error) {
        report.parseError = error.what();
        return records;
    }
    // Valid JSON may still be an array or a bare number, which has no keys to look up; it is
    // treated like a parse error.
    if (!root->is_object()) {
        report.parseError = std::string("the root is a ") + root->type_name() + ", not an object";
        return records;
    }
    report.parsed = true;

    auto list = root->find(listKey);
    if (list == root->end() || !list->is_array()) {
        report.listMissing = true;
        // Tells an empty {} from a root with other content, for example {"SaveIds":[1]}; LosesData
        // counts only the second as a loss.
        report.rootHadOther = !root->empty();
        return records;
    }
    records.reserve(list->size());
    for (const Json& element : *list) {
        if (!element.is_object()) {
            ++report.skippedRecords;
            continue;
        }
        RecordReader reader(element, report);
        const Json* id = reader.Find("Id");
        // Checked here and not left to reader.Int, whose fallback of 0 would give every record
        // without an Id the same id. The record is dropped whole and counted once.
        if (!id || !Vestiary::AsInt32(*id)) {
            ++report.skippedRecords;
            continue;
        }
        records.push_back(readRecord(reader));
    }

    // The records are the truth: SaveIds only mirrors them, so a mismatch is mended from the records.
    auto saveIds = root->find("SaveIds");
    // Compared with the records that survived, so a skipped record normally shows up here too:
    // three stored ids against two kept records differ in size. With equal sizes the ids are
    // compared in order; records 4, 7 against [4,8] fail at the second.
    bool match = saveIds != root->end() && saveIds->is_array() && saveIds->size() == records.size();
    for (size_t i = 0; match && i < records.size(); ++i) {
        auto stored = Vestiary::AsInt32((*saveIds)[i]);
        match = stored && *stored == records[i].Id;
    }
    // Only a flag: the callers always fill SaveIds from the records, whether or not the stored
    // list matched.
    report.idsRebuilt = !match;
    return records;
}

// Built with moves: a braced list of JSON values copies every value in it, and the whole list of records
// with it.
Json Root(const char* listKey, Json list, const std::vector<int>& saveIds) {
    Json root = Json::object();
    root[listKey] = std::move(list);
    root["SaveIds"] = IdArray(saveIds);
    return root;
}

} // namespace

// Stricter than LosesData: rebuilt ids or a missing list in an empty root make a read unclean,
// though nothing of the player's is lost.
bool ReadReport::Clean() const {
    return parsed && !listMissing && !idsRebuilt && skippedRecords == 0 && skippedItems == 0 &&
           resetFields == 0;
}

// True when rewriting the file from what was read would drop something it held. Rebuilt ids are
// left out because they follow from the records.
bool ReadReport::LosesData() const {
    return !parsed || (listMissing && rootHadOther) || skippedRecords > 0 || skippedItems > 0 ||
           resetFields > 0;
}

std::string ReadReport::Summary(std::string_view source) const {
    std::string line = std::string(source);
    // Has to come before the partial report: after a failed parse the counters are all zero and
    // only parseError says what happened.
    if (!parsed) return line + " could not be read (" + parseError + "); its store starts empty";
    if (Clean()) return line + " was read";
    line += " was read in part:";
    if (listMissing) line += " no list of records;";
    if (skippedRecords)
        line += " " + std::to_string(skippedRecords) + " records without a usable Id skipped;";
    if (skippedItems) line += " " + std::to_string(skippedItems) + " item references skipped;";
    if (resetFields) line += " " + std::to_string(resetFields) + " fields of the wrong type reset;";
    if (idsRebuilt) line += " SaveIds rebuilt from the records;";
    // Removes the last semicolon. At least one part was added, since each condition that makes a
    // parsed report unclean has its own line above.
    line.pop_back();
    return line;
}

std::string WritePlayerData(const PlayerData& data) {
    // Written straight to text: with thousands of dolls, building a JSON tree first cost several times the
    // text itself. The bytes are those the tree would give (CompactWriterTest holds them to it).
    CompactWriter out;
    // An estimate that saves regrowing the text, not a limit: 10 dolls with 10 ids reserve 2560 +
    // 80 + 32 = 2672 bytes, and longer text still fits.
    out.Reserve(data.ListData.size() * 256 + data.SaveIds.size() * 8 + 32);
    out.Raw(R"({"ListData":[)");
    bool firstDoll = true;
    for (const UserDataInGame& doll : data.ListData) {
        // The comma goes before every doll but the first, so none trails the last one; items and
        // SaveIds follow the same pattern.
        out.Raw(firstDoll ? R"({"PreviewPath":)" : R"(,{"PreviewPath":)");
        firstDoll = false;
        out.String(doll.PreviewPath);
        out.Raw(R"(,"Items":[)");
        bool firstItem = true;
        for (std::int32_t id : doll.Items) {
            out.Raw(firstItem ? R"({"instanceID":)" : R"(,{"instanceID":)");
            firstItem = false;
            // Ids are written as they are, without looking them up, so a reference whose item no
            // longer exists survives a rewrite.
            out.Int(id);
            out.Raw("}");
        }
        out.Raw(R"(],"Id":)");
        out.Int(doll.Id);
        out.Raw(R"(,"color":)");
        out.String(doll.color);
        out.Raw(R"(,"ColorSkin":)");
        out.String(doll.ColorSkin);
        out.Raw("}");
    }
    out.Raw(R"(],"SaveIds":[)");
    for (std::size_t i = 0; i < data.SaveIds.size(); ++i) {
        if (i) out.Raw(",");
        out.Int(data.SaveIds[i]);
    }
    out.Raw("]}");
    return out.Take();
}

std::string WriteItemsCreated(const PlayerDataCreateInhome& data) {
    Json list = Json::array();
    for (const ItemDataInHome& item : data.ListItemData) {
        // An ordered_json object keeps its keys in the order they are first assigned, so the order
        // of these lines is the order in the file.
        Json record = Json::object();
        record["Id"] = item.Id;
        record["PathImage"] = item.PathImage;
        record["Position"] = Json::array({ShortestDouble(item.Position.x), ShortestDouble(item.Position.y),
                                          ShortestDouble(item.Position.z)});
        record["Text"] = item.Text;
        record["IndexInList"] = item.IndexInList;
        record["CatalogID"] = item.CatalogID;
        record["IdDoll"] = item.IdDoll;
        list.push_back(std::move(record));
    }
    return platform::Json::Compact(Root("ListItemData", std::move(list), data.SaveIds));
}

// Text that cannot be parsed gives empty data, not an error; the report alone tells that apart
// from a file with no dolls.
PlayerData ReadPlayerData(std::string_view text, ReadReport& report) {
    PlayerData data;
    data.ListData = ReadRoot<UserDataInGame>(text, "ListData", report, [](const RecordReader& reader) {
        UserDataInGame doll;
        doll.PreviewPath = reader.String("PreviewPath");
        doll.Items = reader.ItemReferences("Items");
        // ReadRoot has already checked this Id, so the fallback is not reached here.
        doll.Id = reader.Int("Id");
        doll.color = reader.String("color");
        doll.ColorSkin = reader.String("ColorSkin");
        return doll;
    });
    // Derived from the records and not from the stored list, which keeps SaveIds parallel to
    // ListData as the manager's lookups by index need.
    for (const UserDataInGame& doll : data.ListData)
        data.SaveIds.push_back(doll.Id);
    return data;
}

PlayerDataCreateInhome ReadItemsCreated(std::string_view text, ReadReport& report) {
    PlayerDataCreateInhome data;
    data.ListItemData =
        ReadRoot<ItemDataInHome>(text, "ListItemData", report, [](const RecordReader& reader) {
            ItemDataInHome item;
            item.Id = reader.Int("Id");
            item.PathImage = reader.String("PathImage");
            item.Position = reader.Vector("Position");
            item.Text = reader.String("Text");
            item.IndexInList = reader.Int("IndexInList");
            item.CatalogID = reader.Int("CatalogID");
            item.IdDoll = reader.Int("IdDoll");
            return item;
        });
    // As for the dolls, one id per kept record, in the same order.
    for (const ItemDataInHome& item : data.ListItemData)
        data.SaveIds.push_back(item.Id);
    return data;
}
