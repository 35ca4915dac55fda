#pragma once
// The text form of the two store files: compact JSON, keys in record field order, numbers as JSON
// numbers, each item of a doll as {"instanceID":n}.
// Readers never fail: they keep every record they can read and report what they could not, so that
// bad stored data costs only the part that is bad.
//   - text that is not JSON, or whose root is not an object: nothing is read
//   - a record that is not an object or has no usable integer Id: skipped (its id cannot be trusted)
//   - a field of the wrong type or out of range: its default; an item element that is not
//     {"instanceID": 32-bit integer}: skipped
//   - SaveIds that do not list the records' ids in order: rebuilt from the records
#include <string>
#include <string_view>

#include "game/persistence/SaveRecords.h"

struct ReadReport {
    bool parsed = false;       // JSON with an object at its root
    std::string parseError;    // why not, when it is not
    bool listMissing = false;  // the root has no array under its list key
    bool rootHadOther = false; // ... while it held other keys (perhaps the records under a wrong name)
    bool idsRebuilt = false;
    int skippedRecords = 0;
    int skippedItems = 0;
    int resetFields = 0;

    bool Clean() const;
    // Something in the file was not read, so the file must not be overwritten without keeping a copy.
    bool LosesData() const;
    // One line for the log, naming the file.
    std::string Summary(std::string_view source) const;
};

std::string WritePlayerData(const PlayerData& data);
std::string WriteItemsCreated(const PlayerDataCreateInhome& data);

PlayerData ReadPlayerData(std::string_view text, ReadReport& report);
PlayerDataCreateInhome ReadItemsCreated(std::string_view text, ReadReport& report);
